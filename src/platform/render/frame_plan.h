#pragma once

#include "platform/render/sprite.h"

namespace quillaby {

struct FramePlan {
    std::vector<Sprite> sprites; // back to front
    std::vector<Rect> changed;   // the areas to draw again; they do not overlap
};

// Works out which bitmaps a frame needs, where they go, and what differs from the frame before.
class FramePlanner {
public:
    // Stretches `stage` over `screen`.
    FramePlan plan(const DrawList& list, Size stage, Size screen);

    // The same for sprites that are already worked out, which may have been given other bitmaps.
    FramePlan plan(std::vector<Sprite> sprites, Size screen);

private:
    std::vector<Sprite> shown_;
    Size shownScreen_;
};

} // namespace quillaby
