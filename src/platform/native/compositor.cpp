#include "platform/native/compositor.h"

#include "platform/native/bitmap.h"
#include "platform/native/parallel.h"

namespace quillaby {
namespace {

void paint(cairo_t* brush, const Sprite& sprite, const Surface* bitmap, const Rect& area) {
    const Matrix& m = sprite.matrix;
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_save(brush);
    cairo_rectangle(brush, area.x, area.y, area.width, area.height);
    cairo_clip(brush);
    cairo_set_matrix(brush, &matrix);
    if (bitmap) {
        cairo_set_source_surface(brush, *bitmap, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(brush), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(brush, sprite.alpha);
    } else {
        cairo_set_source_rgba(brush, 1, 1, 1, sprite.alpha);
        cairo_rectangle(brush, 0, 0, 1, 1);
        cairo_fill(brush);
    }
    cairo_restore(brush);
}

} // namespace

std::vector<Rect> Compositor::draw(const DrawList& list, Size stage) {
    const FramePlan plan = planner_.plan(list, stage, screen_.size());
    makeBitmaps(plan.sprites);

    const Brush brush(screen_);
    for (const Rect& area : plan.changed) {
        cairo_set_source_rgb(brush, (backdrop_ >> 16) / 255.0, (backdrop_ >> 8 & 255) / 255.0,
                             (backdrop_ & 255) / 255.0);
        cairo_rectangle(brush, area.x, area.y, area.width, area.height);
        cairo_fill(brush);
        for (const Sprite& sprite : plan.sprites)
            if (const Rect part = sprite.covers.intersected(area); !part.empty())
                paint(brush, sprite, sprite.recipe.image ? &bitmaps_[sprite.recipe] : nullptr, part);
    }
    return plan.changed;
}

// Side by side, the largest first.
void Compositor::makeBitmaps(const std::vector<Sprite>& sprites) {
    std::vector<BitmapRecipe> recipes;
    for (const Sprite& sprite : sprites)
        if (sprite.recipe.image)
            recipes.push_back(sprite.recipe);
    auto orders = bitmaps_.beginFrame(recipes, screen_.size());
    if (orders.empty())
        return;
    std::ranges::sort(orders, std::greater(), [](auto order) { return order.recipe->width * order.recipe->height; });
    inParallel(orders.size(), [&](std::size_t index) { *orders[index].bitmap = makeBitmap(*orders[index].recipe); });
}

} // namespace quillaby
