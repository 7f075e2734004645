#pragma once

#include "platform/render/bitmap_recipe.h"

namespace quillaby {

// A draw item in pixels.
struct Sprite {
    BitmapRecipe recipe; // without an image: a white unit square
    Matrix matrix;       // from the bitmap to the screen; it can be inverted
    Rect covers;         // whole pixels of the screen; nothing is drawn outside them
    float alpha = 1;

    bool operator==(const Sprite&) const = default;
};

// What can be seen of a frame when `stage` is stretched over `screen`, back to front.
std::vector<Sprite> spritesOf(const DrawList& list, Size stage, Size screen);

// The sprite drawn from another bitmap of its picture, at another size and with its own margin of blur, in its place.
Sprite standingIn(const Sprite& sprite, const BitmapRecipe& standIn);

} // namespace quillaby
