#pragma once

#include "platform/draw_list.h"

#include <span>

namespace quillaby {

// An image at one size in pixels, with its filters.
struct BitmapRecipe {
    const Image* image = nullptr;
    int width = 1;
    int height = 1;
    int spread = 0; // of the blur, in pixels; the bitmap is larger by this on every side
    bool mirrored = false;
    std::optional<ColorMatrix> colors;

    Size bitmapSize() const { return {width + 2 * spread, height + 2 * spread}; }
    BitmapRecipe unfiltered() const { return {image, width, height, 0, false, std::nullopt}; }

    // Mirrors, blurs and recolours a bitmap of premultiplied ARGB, which has the decoded image in its middle.
    // It may be larger than `bitmapSize` by a clear margin on every side.
    void filter(std::span<std::uint32_t> pixels, int margin = 0) const;

    auto operator<=>(const BitmapRecipe&) const = default;
};

} // namespace quillaby
