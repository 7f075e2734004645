#include "support/playing_level1.h"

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

} // namespace
} // namespace quillaby
