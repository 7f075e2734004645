#pragma once

#include "platform/draw_list.h"
#include "platform/native/surface.h"

namespace quillaby {

// An image at one size in pixels, with its filters.
struct BitmapRecipe {
    const Image* image = nullptr;
    int width = 1;
    int height = 1;
    int spread = 0; // of the blur, in pixels; the bitmap is larger by this on every side
    bool mirrored = false;
    std::optional<ColorMatrix> colors;

    auto operator<=>(const BitmapRecipe&) const = default;
};

// An image that cannot be decoded gives a clear bitmap. Safe to call from several threads.
Surface makeBitmap(const BitmapRecipe& recipe);

} // namespace quillaby
