/*
 * Compares each frame's sprites with those of the frame before and gives the areas that must be
 * drawn again. Both ways of planning end in the same comparison and replace the remembered
 * sprites, so the areas are right only if every plan is drawn, in order.
 */
#include "platform/render/frame_plan.h"

namespace quillaby {
namespace {

// Keeps the areas apart, so that no pixel is drawn twice.
void addArea(std::vector<Rect>& areas, Rect area) {
    for (auto other = areas.begin(); other != areas.end();) {
        if (other->overlaps(area)) {
            area = area.united(*other);
            areas.erase(other);
            // The grown area may now overlap one that was passed before, so the search starts
            // over. Each restart has one area fewer, so it ends.
            other = areas.begin();
        } else {
            ++other;
        }
    }
    areas.push_back(area);
}

// Sprites that both lists hold in the same order need no redrawing; all others do.
std::vector<Rect> changesBetween(const std::vector<Sprite>& before, const std::vector<Sprite>& after) {
    std::vector<Rect> areas;
    auto unmatched = before.begin();
    for (const Sprite& sprite : after) {
        // The search only goes forward. If A, B becomes B, A, then B matches, A is skipped, and
        // only A's areas are drawn again.
        const auto same = std::find(unmatched, before.end(), sprite);
        if (same == before.end()) {
            addArea(areas, sprite.covers);
            continue;
        }
        for (; unmatched != same; ++unmatched)
            addArea(areas, unmatched->covers);
        ++unmatched;
    }
    for (; unmatched != before.end(); ++unmatched)
        addArea(areas, unmatched->covers);
    return areas;
}

} // namespace

FramePlan FramePlanner::plan(const DrawList& list, Size stage, Size screen) {
    return plan(spritesOf(list, stage, screen), screen);
}

FramePlan FramePlanner::plan(std::vector<Sprite> sprites, Size screen) {
    FramePlan plan{std::move(sprites), {rectOf(screen)}};
    // On a screen of another size nothing can be kept, and the whole screen stays marked as
    // changed.
    if (screen == shownScreen_)
        plan.changed = changesBetween(shown_, plan.sprites);
    shown_ = plan.sprites;
    shownScreen_ = screen;
    return plan;
}

} // namespace quillaby
