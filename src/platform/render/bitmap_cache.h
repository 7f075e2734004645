#pragma once

#include "platform/render/bitmap_recipe.h"

#include <algorithm>
#include <map>

namespace quillaby {

// Keeps the bitmaps of this frame, and of the frames before as far as they fit a screen. Of those that wait, the
// first to go are those that would cost least to make again for the room they take, and of those alike the ones
// that have waited longest: each use gives a bitmap its cost per pixel as credit, on top of the credit of the last
// one to go, so that what was used long ago loses against what was used lately.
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
        std::size_t newPixels = 0;
        for (const BitmapRecipe& recipe : recipes) {
            const auto [entry, isNew] = entries_.try_emplace(recipe);
            use(*entry);
            if (isNew) {
                orders.push_back({&entry->first, &entry->second.bitmap});
                newPixels += pixelsOf(recipe.bitmapSize());
            }
        }
        if (!orders.empty())
            trimTo(cachedScreens * pixelsOf(screen), recipes, newPixels);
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
    // smaller, which may stand in for `recipe` while that is made. It counts as used in this frame. A blurred one
    // may stand in for another blurred one only if `blurs` says so.
    std::optional<BitmapRecipe> standInFor(const BitmapRecipe& recipe, bool blurs = false) {
        const auto distance = [&](const BitmapRecipe& other) {
            const float ratio = static_cast<float>(other.width) / recipe.width;
            return ratio >= 1 ? ratio : 2 / ratio;
        };
        return nearest(recipe, distance, [&](const BitmapRecipe& other) {
            const bool blurred = other.spread > 0 && recipe.spread > 0 && blurs;
            return (blurred || (other.spread == 0 && recipe.spread == 0)) && other != recipe &&
                   other.mirrored == recipe.mirrored && other.colors == recipe.colors;
        });
    }

    // Gives up a bitmap that was set aside and has not been made.
    void forget(const BitmapRecipe& recipe) {
        if (const auto entry = entries_.find(recipe); entry != entries_.end() && !entry->second.bitmap)
            entries_.erase(entry);
    }

    // A ready bitmap of the same picture without filters, as large as `recipe` or larger, the nearest, from which
    // it may be made without decoding the picture again. It counts as used in this frame.
    std::optional<BitmapRecipe> sourceFor(const BitmapRecipe& recipe) {
        const auto distance = [&](const BitmapRecipe& other) { return static_cast<float>(other.width) / recipe.width; };
        return nearest(recipe, distance, [&](const BitmapRecipe& other) {
            return other != recipe && other == other.unfiltered() && other.width >= recipe.width &&
                   other.height >= recipe.height;
        });
    }

    // Lets go of the bitmaps that the last frame did not use and that wait for no other thread, which are kept only in
    // case they are wanted again; how many went.
    std::size_t forgetUnused() {
        return std::erase_if(
            entries_, [&](const auto& entry) { return entry.second.lastUsed != frame_ && !entry.second.isAside; });
    }

private:
    static constexpr std::size_t cachedScreens = 1; // besides those in use

    struct Entry {
        std::optional<Bitmap> bitmap;
        std::uint64_t lastUsed = 0;
        double credit = 0;
        bool isAside = false;
    };

    using Entries = std::map<BitmapRecipe, Entry>;

    static std::size_t pixelsOf(Size size) { return static_cast<std::size_t>(size.width) * size.height; }

    // Making a bitmap decodes the whole picture, whatever the size of the bitmap, and then fills the bitmap.
    static double costPerPixel(const BitmapRecipe& recipe) {
        return 1 + static_cast<double>(pixelsOf(recipe.image->size)) / pixelsOf(recipe.bitmapSize());
    }

    void use(typename Entries::value_type& entry) {
        entry.second.lastUsed = frame_;
        entry.second.credit = lowestCredit_ + costPerPixel(entry.first);
    }

    std::optional<BitmapRecipe> nearest(const BitmapRecipe& recipe, const auto& distance, const auto& fits) {
        typename Entries::value_type* best = nullptr;
        for (auto entry = entries_.lower_bound({recipe.image, 0, 0, 0, false, std::nullopt});
             entry != entries_.end() && entry->first.image == recipe.image; ++entry) {
            if (entry->second.bitmap && fits(entry->first) && (!best || distance(entry->first) < distance(best->first)))
                best = &*entry;
        }
        if (!best)
            return std::nullopt;
        use(*best);
        return best->first;
    }

    // The last frame's bitmaps of pictures in this frame may stand in for them at another size. The rest of the last
    // frame's wait a frame more, as a picture is often hidden for a frame, unless this frame brings more new bitmaps
    // than a screen, as a new scene does.
    void trimTo(std::size_t budget, const std::vector<BitmapRecipe>& recipes, std::size_t newPixels) {
        std::vector<const Image*> shown;
        for (const BitmapRecipe& recipe : recipes)
            shown.push_back(recipe.image);
        std::ranges::sort(shown);
        const auto isKept = [&](const auto& entry) {
            return entry.second.lastUsed == frame_ || entry.second.isAside ||
                   (entry.second.lastUsed + 1 == frame_ &&
                    (newPixels <= budget || std::ranges::binary_search(shown, entry.first.image)));
        };
        std::vector<typename Entries::iterator> idle;
        std::size_t idlePixels = 0;
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (!isKept(*entry)) {
                idle.push_back(entry);
                idlePixels += pixelsOf(entry->first.bitmapSize());
            }
        }
        std::ranges::sort(idle, {}, [](auto entry) { return std::pair(entry->second.credit, entry->second.lastUsed); });
        for (auto entry : idle) {
            if (idlePixels <= budget)
                break;
            idlePixels -= pixelsOf(entry->first.bitmapSize());
            lowestCredit_ = std::max(lowestCredit_, entry->second.credit);
            entries_.erase(entry);
        }
    }

    Entries entries_;
    std::uint64_t frame_ = 0;
    double lowestCredit_ = 0; // of the last bitmap to go
};

} // namespace quillaby
