#pragma once

#include "platform/native/surface.h"
#include "platform/render/bitmap_cache.h"
#include "platform/render/frame_plan.h"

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
    void makeBitmaps(const std::vector<Sprite>& sprites);

    std::uint32_t backdrop_ = 0xffffff;
    Surface screen_;
    FramePlanner planner_;
    BitmapCache<Surface> bitmaps_;
};

} // namespace quillaby
