#pragma once

#include "platform/native/bitmap.h"

#include <map>

namespace quillaby {

// Keeps the bitmaps of the last frames. Those of a scene that has left make room for the next.
class BitmapCache {
public:
    // The bitmaps of one frame, valid until the next call. Those not at hand are made side by side.
    std::vector<const Surface*> fetch(const std::vector<BitmapRecipe>& recipes, std::size_t budget);

private:
    struct Entry {
        std::optional<Surface> bitmap;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };

    void trimTo(std::size_t budget);

    std::map<BitmapRecipe, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace quillaby
