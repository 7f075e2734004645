/*
 * Turns a target on the stage into a move that can be carried out with a touch. Taps and drops
 * share one search for a point and differ in what they accept there, while a rub needs no search.
 * Choices among equals are drawn from the seed without any stored state.
 */
#include "drive/player/move.h"

#include "stage/pack_file.h"
#include "stage/picking.h"
#include "stage/stage.h"

namespace quillaby::drive {
namespace {

// The first point of a grid over the target, from its middle outwards, whose touched element is welcome.
// Points are whole numbers, so that they survive being written down.
Move aimAt(const Ref& target, const std::function<bool(const Ref& touched)>& isWelcome) {
    if (!target)
        return {};
    Stage& stage = target->stage();
    const Rect bounds = target->bounds();
    // Only the part on the stage can be touched. A target wholly outside it leaves an empty
    // rectangle, and the move waits.
    const Rect seen =
        bounds.intersected({0, 0, static_cast<float>(stage.size().width), static_cast<float>(stage.size().height)});
    // Four rings make a grid of 9 by 9. On a target 90 wide the columns lie 10 apart, from -40 to
    // 40 about the middle, so they stay inside its edges.
    constexpr int rings = 4;
    for (int ring = 0; ring <= rings && !seen.empty(); ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // The top and bottom rows of a ring are walked in full, the rows between only at both
            // ends. Ring 0 counts as a full row, which keeps its step from being 0.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                const Point at{std::round(seen.center().x + column * seen.width / (2 * rings + 1)),
                               std::round(seen.center().y + row * seen.height / (2 * rings + 1))};
                if (isWelcome(pick(stage.root(), at)))
                    return {Move::Kind::tap, at, std::string(target->name()), bounds};
            }
        }
    }
    return {};
}

} // namespace

Move tap(const Ref& target) {
    return aimAt(target, [&](Ref touched) {
        while (touched && touched != target)
            touched = touched->parent();
        return static_cast<bool>(touched);
    });
}

Move dropOn(const Ref& target) {
    return aimAt(target, [](const Ref& touched) { return touched && !touched->buttonMode(); });
}

Move rub(const Ref& target) {
    if (!target)
        return {};
    const Point middle = target->bounds().center();
    // With the middle at 100, a pointer at 88 goes to 112, and the next rub brings it back to 88.
    const float stroke = target->stage().pointer().position().x < middle.x ? 12 : -12;
    return {Move::Kind::move, {std::round(middle.x + stroke), std::round(middle.y)}, {}, {}};
}

int choose(const Clip& anywhere, std::string_view topic, int count) {
    const std::string question = std::to_string(anywhere.stage().platform().randomSeed()) + std::string(topic);
    // The result lies between 0 and count - 1, so the count must not be 0.
    return static_cast<int>((checksum(Bytes(question.begin(), question.end())) >> 16) % count);
}

} // namespace quillaby::drive
