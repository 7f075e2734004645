#pragma once

#include "platform/render/bitmap_recipe.h"

namespace quillaby {

// A draw item in pixels.
struct Sprite {
    BitmapRecipe recipe; // without an image: a white unit square
    Matrix matrix;       // from the bitmap to the screen
    Rect covers;         // nothing is drawn outside it
    float alpha = 1;
};

struct FramePlan {
    std::vector<Sprite> sprites; // back to front
    std::vector<Rect> changed;   // the areas to draw again; they do not overlap
};

// Works out which bitmaps a frame needs, where they go, and what differs from the frame before.
class FramePlanner {
public:
    // Stretches `stage` over `screen`.
    FramePlan plan(const DrawList& list, Size stage, Size screen);

private:
    DrawList shown_;
    Size shownStage_;
    Size shownScreen_;
};

} // namespace quillaby
