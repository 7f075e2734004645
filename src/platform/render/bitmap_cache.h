#pragma once

#include "platform/render/bitmap_recipe.h"

#include <algorithm>
#include <map>

namespace quillaby {

// Keeps the bitmaps of this frame, and of the frames before as far as they fit a screen. Those of a scene that has
// left make room for the next, the oldest first.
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
            if (isNew)
                orders.push_back({&entry->first, &entry->second.bitmap});
        }
        if (!orders.empty())
            trimTo(cachedScreens * pixelsOf(screen), recipes);
        return orders;
    }

    // One of this frame's bitmaps.
    const Bitmap& operator[](const BitmapRecipe& recipe) const { return *entries_.at(recipe).bitmap; }

    bool isReady(const BitmapRecipe& recipe) const { return entries_.at(recipe).bitmap.has_value(); }

    // A bitmap of this frame that another thread makes. It is kept till then.
    void setAside(const BitmapRecipe& recipe) { entries_.at(recipe).isAside = true; }

    void fill(const BitmapRecipe& recipe, Bitmap&& bitmap) {
        if (const auto entry = entries_.find(recipe); entry != entries_.end()) {
            entry->second.bitmap.emplace(std::move(bitmap));
            entry->second.isAside = false;
        }
    }

    // A ready bitmap of the same picture with the same filters at another size, the nearest, larger rather than
    // smaller, which may stand in for `recipe` while that is made. It counts as used in this frame.
    std::optional<BitmapRecipe> standInFor(const BitmapRecipe& recipe) {
        const auto distance = [&](const BitmapRecipe& other) {
            const float ratio = static_cast<float>(other.width) / recipe.width;
            return ratio >= 1 ? ratio : 2 / ratio;
        };
        const BitmapRecipe* best = nullptr;
        Entry* used = nullptr;
        for (auto entry = entries_.lower_bound({recipe.image, 0, 0, 0, false, std::nullopt});
             entry != entries_.end() && entry->first.image == recipe.image; ++entry) {
            const BitmapRecipe& other = entry->first;
            if (entry->second.bitmap && other.spread == 0 && recipe.spread == 0 && other.mirrored == recipe.mirrored &&
                other.colors == recipe.colors && (!best || distance(other) < distance(*best))) {
                best = &other;
                used = &entry->second;
            }
        }
        if (!best)
            return std::nullopt;
        used->lastUsed = frame_;
        return *best;
    }

private:
    static constexpr std::size_t cachedScreens = 1; // besides those in use

    struct Entry {
        std::optional<Bitmap> bitmap;
        std::uint64_t lastUsed = 0;
        bool isAside = false;
    };

    static std::size_t pixelsOf(Size size) { return static_cast<std::size_t>(size.width) * size.height; }

    // The last frame's bitmaps of pictures in this frame may stand in for them at another size.
    void trimTo(std::size_t budget, const std::vector<BitmapRecipe>& recipes) {
        std::vector<const Image*> shown;
        for (const BitmapRecipe& recipe : recipes)
            shown.push_back(recipe.image);
        std::ranges::sort(shown);
        const auto isKept = [&](const auto& entry) {
            return entry.second.lastUsed == frame_ || entry.second.isAside ||
                   (entry.second.lastUsed + 1 == frame_ && std::ranges::binary_search(shown, entry.first.image));
        };
        std::vector<typename decltype(entries_)::iterator> idle;
        std::size_t idlePixels = 0;
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (!isKept(*entry)) {
                idle.push_back(entry);
                idlePixels += pixelsOf(entry->first.bitmapSize());
            }
        }
        std::ranges::sort(idle, {}, [](auto entry) { return entry->second.lastUsed; });
        for (auto entry : idle) {
            if (idlePixels <= budget)
                break;
            idlePixels -= pixelsOf(entry->first.bitmapSize());
            entries_.erase(entry);
        }
    }

    std::map<BitmapRecipe, Entry> entries_;
    std::uint64_t frame_ = 0;
};

} // namespace quillaby
