#include "platform/render/frame_plan.h"

namespace quillaby {
namespace {

Rect snapped(const Rect& rect) {
    return Rect::between(std::round(rect.x), std::round(rect.y), std::round(rect.right()), std::round(rect.bottom()));
}

Rect coverOf(const DrawItem& item, const Matrix& toScreen) {
    const Rect ink = toScreen(item.matrix(Rect{0, 0, 1, 1}).grown(item.blur * 1.5f));
    return snapped(ink.grown(3)).intersected(snapped(toScreen(item.window)));
}

// What moves is kept at a few sizes only, each at least as large as it is shown.
int steppedSize(float shown, int stored) {
    const float step = std::max(1.0f / 16, std::exp2(std::ceil(2 * std::log2(shown / stored) - 0.1f) / 2));
    return std::clamp(static_cast<int>(std::lround(stored * step)), 1, stored);
}

Sprite spriteOf(const DrawItem& item, const Matrix& toScreen, Size screen) {
    const Matrix placed = toScreen * item.matrix;
    Sprite sprite{{}, placed, coverOf(item, toScreen), item.alpha};
    if (!item.image)
        return sprite;

    BitmapRecipe& recipe = sprite.recipe;
    recipe.image = item.image;
    recipe.colors = item.colors;
    const Rect box = snapped(placed(Rect{0, 0, 1, 1}));
    const bool upright = placed.b == 0 && placed.c == 0 && placed.d > 0;
    const bool fits = !box.empty() && box.width * box.height < 2.0f * screen.width * screen.height;
    if (item.still && upright && fits && item.blur == 0) {
        // Copied pixel for pixel.
        recipe.width = static_cast<int>(box.width);
        recipe.height = static_cast<int>(box.height);
        recipe.mirrored = placed.a < 0;
        sprite.matrix = Matrix::translation(box.x, box.y);
        return sprite;
    }

    // A blur needs little detail.
    const float detail = item.blur > 2 ? 0.5f : 1;
    const float zoom =
        std::max(placed.stretchX() / item.image->size.width, placed.stretchY() / item.image->size.height);
    recipe.width = steppedSize(zoom * detail * item.image->size.width, item.image->size.width);
    recipe.height = steppedSize(zoom * detail * item.image->size.height, item.image->size.height);
    recipe.spread = static_cast<int>(std::min(64.0f, std::round(item.blur * recipe.width / item.matrix.stretchX())));
    sprite.matrix = placed * Matrix::scaling(1.0f / recipe.width, 1.0f / recipe.height) *
                    Matrix::translation(-recipe.spread, -recipe.spread);
    return sprite;
}

// Keeps the areas apart, so that no pixel is drawn twice.
void addArea(std::vector<Rect>& areas, Rect area) {
    if (area.empty())
        return;
    for (auto other = areas.begin(); other != areas.end();) {
        if (other->overlaps(area)) {
            area = area.united(*other);
            areas.erase(other);
            other = areas.begin();
        } else {
            ++other;
        }
    }
    areas.push_back(area);
}

// Items that both lists hold in the same order need no redrawing; all others do.
std::vector<Rect> changesBetween(const DrawList& before, const DrawList& after, const Matrix& toScreen) {
    std::vector<Rect> areas;
    auto unmatched = before.begin();
    for (const DrawItem& item : after) {
        const auto same = std::find(unmatched, before.end(), item);
        if (same == before.end()) {
            addArea(areas, coverOf(item, toScreen));
            continue;
        }
        for (; unmatched != same; ++unmatched)
            addArea(areas, coverOf(*unmatched, toScreen));
        ++unmatched;
    }
    for (; unmatched != before.end(); ++unmatched)
        addArea(areas, coverOf(*unmatched, toScreen));
    return areas;
}

} // namespace

FramePlan FramePlanner::plan(const DrawList& list, Size stage, Size screen) {
    const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const Matrix toScreen = Matrix::scaling(whole.width / stage.width, whole.height / stage.height);

    FramePlan plan;
    const bool sameFit = stage == shownStage_ && screen == shownScreen_;
    for (const Rect& area : sameFit ? changesBetween(shown_, list, toScreen) : std::vector{whole})
        if (area.overlaps(whole))
            plan.changed.push_back(area.intersected(whole));
    shown_ = list;
    shownStage_ = stage;
    shownScreen_ = screen;

    for (const DrawItem& item : list) {
        // Anything thinner than this is unseen, and its matrix could not be inverted.
        const Matrix placed = toScreen * item.matrix;
        if (std::abs(placed.determinant()) > 0.2f * std::max(placed.stretchX(), placed.stretchY()))
            plan.sprites.push_back(spriteOf(item, toScreen, screen));
    }
    return plan;
}

} // namespace quillaby
