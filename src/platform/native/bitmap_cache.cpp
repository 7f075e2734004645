/*
 * Serves a frame's bitmaps from a map keyed by recipe, and makes the missing ones in parallel once
 * the longest unused have made room. Entries are stamped with the frame number, so trimming spares
 * those of the current frame, even if they alone exceed the budget.
 */
#include "platform/native/bitmap_cache.h"

#include "platform/native/parallel.h"

namespace quillaby {

std::vector<const Surface*> BitmapCache::fetch(const std::vector<BitmapRecipe>& recipes, std::size_t budget) {
    ++frame_;
    std::vector<Entry*> wanted;
    std::vector<decltype(entries_)::iterator> missing;
    for (const BitmapRecipe& recipe : recipes) {
        // A recipe listed twice shares one entry and is made once. Map nodes stay put, so the
        // pointers and iterators collected here outlast later insertions and the trimming.
        const auto [entry, isNew] = entries_.try_emplace(recipe);
        if (isNew) {
            entry->second.bytes =
                std::size_t{4} * (recipe.width + 2 * recipe.spread) * (recipe.height + 2 * recipe.spread);
            bytes_ += entry->second.bytes;
            missing.push_back(entry);
        }
        entry->second.lastUsed = frame_;
        wanted.push_back(&entry->second);
    }

    if (!missing.empty()) {
        // `bytes_` already counts the new bitmaps, so old ones are freed before the new take up
        // memory.
        trimTo(budget);
        std::ranges::sort(missing, std::greater(), [](auto entry) { return entry->second.bytes; });
        inParallel(missing.size(),
                   [&](std::size_t index) { missing[index]->second.bitmap = makeBitmap(missing[index]->first); });
    }

    std::vector<const Surface*> bitmaps;
    for (const Entry* entry : wanted)
        bitmaps.push_back(&*entry->bitmap);
    return bitmaps;
}

void BitmapCache::trimTo(std::size_t budget) {
    if (bytes_ <= budget)
        return;
    std::vector<decltype(entries_)::iterator> idle;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
        if (entry->second.lastUsed != frame_)
            idle.push_back(entry);
    std::ranges::sort(idle, {}, [](auto entry) { return entry->second.lastUsed; });
    for (auto entry : idle) {
        if (bytes_ <= budget)
            break;
        bytes_ -= entry->second.bytes;
        entries_.erase(entry);
    }
}

} // namespace quillaby
