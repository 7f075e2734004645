#pragma once

#include "platform/native/bitmap.h"
#include "platform/render/sprite.h"

namespace quillaby {

// A small piece of the screen while it is drawn, so that all its layers meet in the processor's nearest cache.
struct Tile {
    static constexpr int width = 64;
    static constexpr int height = 16;

    Rect area;
    Pixel pixels[height][width];
};

// A sprite with its bitmap, ready to be drawn.
class Layer {
public:
    // Without a bitmap it is a white square.
    Layer(const Sprite& sprite, const Bitmap* bitmap);

    Cover coverOf(const Rect& area) const;
    void drawOn(Tile& tile) const;

private:
    const Bitmap* bitmap_;
    Matrix toBitmap_; // from the screen
    Rect covers_;
    int alpha_;    // 256 for all
    bool aligned_; // its pixels lie on those of the screen
};

} // namespace quillaby
