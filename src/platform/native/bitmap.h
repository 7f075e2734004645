#pragma once

#include "platform/native/surface.h"
#include "platform/render/bitmap_recipe.h"

namespace quillaby {

// An image that cannot be decoded gives a clear bitmap. Safe to call from several threads.
Surface makeBitmap(const BitmapRecipe& recipe);

} // namespace quillaby
