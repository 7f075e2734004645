#pragma once

#include "platform/native/bitmap_cache.h"

namespace quillaby {

// Turns draw lists into the pixels of a screen, redrawing only what differs from the frame before.
class Compositor {
public:
    explicit Compositor(Size screen) : screen_(screen, Surface::Format::opaque) {}

    // Stretches `stage` over the screen. Returns the areas of the screen that changed.
    std::vector<Rect> draw(const DrawList& list, Size stage);

    const Surface& screen() const { return screen_; }

    // The colour beneath everything, from the first frame on.
    void setBackdrop(std::uint32_t color) { backdrop_ = color; }

private:
    std::uint32_t backdrop_ = 0xffffff;
    Surface screen_;
    BitmapCache bitmaps_;
    DrawList shown_;
    Size shownStage_;
};

} // namespace quillaby
