#include "support/playing_level1.h"

#include <cmath>

// The rooms are laid out around the places where the hint bubble pops.

namespace quillaby {
namespace {

// How much of a thing the bubble hides, from 0 to 1. Bounds are boxes, so round edges count a little.
float hiddenPart(const Rect& bubble, const Rect& thing) {
    const Rect common = bubble.intersected(thing);
    return common.width * common.height / (thing.width * thing.height);
}

// The cloud and its beads, without the shimmer that some bubbles lay on Pimsy.
Rect bubbleOf(const Step1_Quillaby& level) {
    for (const auto& part : level.hint()->child("hint")->children())
        if (part->symbolName() == "thought_bubble")
            return part->bounds();
    return level.hint()->bounds();
}

TEST(Level1Layout, NoBubbleHidesWhatCanBeTapped) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        PlayingLevel1 game(seed);
        std::set<std::string> checked;
        ASSERT_TRUE(game.playUntil([&] {
            const Step1_Quillaby& level = game.level();
            if (!level.bubbleHasPopped() || level.demand() == "blank" || level.dragObject ||
                !checked.emplace(level.demand()).second)
                return game.screen() == "panel1";
            std::vector<std::string> things = {"clock", "butterfly1", "butterfly2", "butterfly3"};
            if (const level1::Errand* errand = level.openErrand(); errand && !errand->take.ends_with("hitpimsy"))
                things.emplace_back(errand->take);
            for (const std::string& thing : things) {
                const Ref part = level.find(thing);
                if (part && part->visible()) {
                    EXPECT_LT(hiddenPart(bubbleOf(level), part->bounds()), 0.25f)
                        << thing << " under the bubble of " << level.demand();
                }
            }
            return game.screen() == "panel1";
        }));
        EXPECT_EQ(checked.size(), 15u) << "every demand whose bubble pops";
    }
}

// Whether a round thing, given by its bounds, lies over a face, taken as the ellipse within its bounds: its middle or
// a point of its rim inside the ellipse.
bool liesOver(const Rect& round, const Rect& face) {
    const Point middle = round.center(), f = face.center();
    const float radius = std::min(round.width, round.height) / 2;
    const auto inside = [&](Point p) {
        const float dx = (p.x - f.x) / (face.width / 2), dy = (p.y - f.y) / (face.height / 2);
        return dx * dx + dy * dy < 1;
    };
    if (inside(middle))
        return true;
    for (int step = 0; step < 72; ++step) {
        const float angle = static_cast<float>(step) * 3.14159265f / 36;
        if (inside({middle.x + radius * std::cos(angle), middle.y + radius * std::sin(angle)}))
            return true;
    }
    return false;
}

// The bubble of a thing just picked up marks the thing, wherever it was taken from: never her face, not even when
// she hands it over herself.
TEST(Level1Layout, WhatIsPickedUpFloatsClearOfHerFace) {
    PlayingLevel1 game(2);
    std::set<std::string> picked;
    ASSERT_TRUE(game.playUntil([&] {
        const Step1_Quillaby& level = game.level();
        if (level.isCarrying("Dobject") && picked.emplace(level.dragObject->label()).second) {
            for (const char* holder : {"pimsy", "pimsy1", "pimsy2", "pimsy4"}) {
                const Ref pose = level.child(holder);
                for (const auto& part : pose->children()) {
                    const Ref face = part->find("face");
                    if (pose->visible() && face && face->visible()) {
                        EXPECT_FALSE(liesOver(level.dragObject->bounds(), face->bounds()))
                            << level.dragObject->label() << " over the face of " << holder;
                    }
                }
            }
        }
        return game.screen() == "panel1";
    }));
    EXPECT_EQ(picked.size(), 8u) << "every thing that is carried";
}

} // namespace
} // namespace quillaby
