#pragma once

#include "platform/render/bitmap_recipe.h"

#include <map>

namespace quillaby {

// Keeps the bitmaps of the last frames. Those of a scene that has left make room for the next.
template <class Bitmap>
class BitmapCache {
public:
    struct Order {
        const BitmapRecipe* recipe;
        std::optional<Bitmap>* bitmap;
    };

    // Keeps a place for each bitmap of a frame. The caller fills those that come back, in the order of `recipes`.
    std::vector<Order> beginFrame(const std::vector<BitmapRecipe>& recipes, Size screen) {
        ++frame_;
        std::vector<Order> orders;
        for (const BitmapRecipe& recipe : recipes) {
            const auto [entry, isNew] = entries_.try_emplace(recipe);
            entry->second.lastUsed = frame_;
            if (isNew) {
                pixels_ += pixelsOf(recipe.bitmapSize());
                orders.push_back({&entry->first, &entry->second.bitmap});
            }
        }
        if (!orders.empty())
            trimTo(cachedScreens * pixelsOf(screen));
        return orders;
    }

    // One of this frame's bitmaps.
    const Bitmap& operator[](const BitmapRecipe& recipe) const { return *entries_.at(recipe).bitmap; }

private:
    static constexpr std::size_t cachedScreens = 4;

    struct Entry {
        std::optional<Bitmap> bitmap;
        std::uint64_t lastUsed = 0;
    };

    static std::size_t pixelsOf(Size size) { return static_cast<std::size_t>(size.width) * size.height; }

    void trimTo(std::size_t budget) {
        if (pixels_ <= budget)
            return;
        std::vector<typename decltype(entries_)::iterator> idle;
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
            if (entry->second.lastUsed != frame_)
                idle.push_back(entry);
        std::ranges::sort(idle, {}, [](auto entry) { return entry->second.lastUsed; });
        for (auto entry : idle) {
            if (pixels_ <= budget)
                break;
            pixels_ -= pixelsOf(entry->first.bitmapSize());
            entries_.erase(entry);
        }
    }

    std::map<BitmapRecipe, Entry> entries_;
    std::size_t pixels_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace quillaby
