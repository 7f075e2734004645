/*
 * Turns draw items in stage units into sprites in screen pixels, choosing for each the bitmap size
 * to make and the matrix that puts it in place. Still, upright items get an exact bitmap; the
 * others share a few sizes, so that a small change of scale can reuse a bitmap. Items too thin to
 * see or wholly outside their window or the screen are dropped. A sprite can later be switched to
 * another bitmap of its picture without moving.
 */
#include "platform/render/sprite.h"

namespace quillaby {
namespace {

constexpr Rect unitSquare{0, 0, 1, 1};
constexpr float widestSpread = 64;

// Rounds the edges, not the size, so that rectangles that share an edge still meet. From 10.4 to
// 15.6 becomes 10 to 16.
Rect snapped(const Rect& rect) {
    return Rect::between(std::rint(rect.x), std::rint(rect.y), std::rint(rect.right()), std::rint(rect.bottom()));
}

// What stands still gets a bitmap of its exact size, which is copied pixel for pixel.
std::optional<Sprite> exactSprite(const DrawItem& item, const Matrix& placed, Size screen) {
    const Rect box = snapped(placed(unitSquare));
    // A negative `a` alone is allowed: it is a mirror image, which the recipe can make itself.
    const bool upright = placed.b == 0 && placed.c == 0 && placed.d > 0;
    const bool fits = !box.empty() && box.width * box.height < 2.0f * screen.width * screen.height;
    if (!item.still || !upright || !fits || item.blur != 0)
        return std::nullopt;
    const BitmapRecipe recipe{item.image, static_cast<int>(box.width), static_cast<int>(box.height), 0, placed.a < 0,
                              item.colors};
    return Sprite{recipe, Matrix::translation(box.x, box.y), box, item.alpha};
}

// What moves is kept at a few sizes only, each about as large as it is shown, or larger.
Sprite steppedSprite(const DrawItem& item, const Matrix& placed) {
    const Size stored = item.image->size;
    const float detail = item.blur > 2 ? 0.5f : 1; // a blur needs little
    const float zoom = detail * std::max(placed.stretchX() / stored.width, placed.stretchY() / stored.height);
    // Sizes go in steps of the square root of two. A zoom of 0.6 gives ceil(-1.57) = -1, so the
    // step is 0.71. The 0.1 lets a zoom up to about 3.5% above a step keep that step, and no
    // bitmap is made larger than the stored picture.
    const float step = std::clamp(std::exp2(std::ceil(2 * std::log2(zoom) - 0.1f) / 2), 1.0f / 16, 1.0f);
    const auto stepped = [step](int side) { return std::max(1, static_cast<int>(side * step + 0.5f)); };

    BitmapRecipe recipe{item.image, stepped(stored.width), stepped(stored.height), 0, false, item.colors};
    // Turns the blur from stage units into pixels of this bitmap: 4 units on a picture 200 wide,
    // kept 100 pixels wide, give a spread of 2.
    if (item.blur > 0)
        recipe.spread =
            static_cast<int>(std::min(widestSpread, item.blur * recipe.width / item.matrix.stretchX() + 0.5f));
    // Read from the right: takes off the blur's margin, shrinks the picture to the unit square,
    // then places that square, so the margin falls outside the item's own box.
    const Matrix matrix = placed * Matrix::scaling(1.0f / recipe.width, 1.0f / recipe.height) *
                          Matrix::translation(-recipe.spread, -recipe.spread);
    return {recipe, matrix, snapped(matrix(rectOf(recipe.bitmapSize()).grown(0.5f))), item.alpha};
}

Sprite spriteOf(const DrawItem& item, const Matrix& placed, Size screen) {
    if (!item.image)
        return {{}, placed, snapped(placed(unitSquare).grown(1)), item.alpha};
    const auto exact = exactSprite(item, placed, screen);
    return exact ? *exact : steppedSprite(item, placed);
}

} // namespace

std::vector<Sprite> spritesOf(const DrawList& list, Size stage, Size screen) {
    const Rect whole = rectOf(screen);
    const Matrix toScreen = Matrix::scaling(whole.width / stage.width, whole.height / stage.height);
    std::vector<Sprite> sprites;
    for (const DrawItem& item : list) {
        const Matrix placed = toScreen * item.matrix;
        // The area divided by the longer side: 100 by 0.1 pixels gives 0.1 and is dropped. The
        // negated test below also drops the NaN of an item without any extent.
        const float thickness = std::abs(placed.determinant()) / std::max(placed.stretchX(), placed.stretchY());
        if (!(thickness > 0.2f))
            continue;
        Sprite sprite = spriteOf(item, placed, screen);
        sprite.covers = sprite.covers.intersected(snapped(toScreen(item.window))).intersected(whole);
        if (!sprite.covers.empty() && sprite.matrix.inverse())
            sprites.push_back(sprite);
    }
    return sprites;
}

Sprite standingIn(const Sprite& sprite, const BitmapRecipe& standIn) {
    const BitmapRecipe& wanted = sprite.recipe;
    Sprite shown = sprite;
    shown.recipe = standIn;
    shown.matrix = sprite.matrix * Matrix::translation(wanted.spread, wanted.spread) *
                   Matrix::scaling(1.0f * wanted.width / standIn.width, 1.0f * wanted.height / standIn.height) *
                   Matrix::translation(-standIn.spread, -standIn.spread);
    return shown;
}

} // namespace quillaby
