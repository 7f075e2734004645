/*
 * Checks the ways out of level 2: the wand brought to her, the clock running out, and a replay
 * from the end panel. The tests take the wand first and then count single frames, since the panel
 * opens a fixed number of frames after she gets it, or sooner if the last second ends.
 */
#include "levels/level2/wardrobe.h"

namespace quillaby {
namespace {

constexpr int framesToPanel = 14; // two for the bar to fill, and twelve more

struct Level2Ending : testing::Test, Wardrobe {
    void takeTheWand() {
        ASSERT_TRUE(playToDemand("h_pimsywand"));
        tapOn(part("wand"));
    }

    void waitForTheLastSecond() {
        ASSERT_TRUE(waitUntil([&] { return level().levelTime == 1; }));
    }
};

TEST_F(Level2Ending, ThePanelFollowsTheWandAndCannotBePausedAway) {
    takeTheWand();
    tapAt("pimsy2.hitpimsy");
    tapAt("btnPause");
    EXPECT_FALSE(globals().Paused);
    // Both calls of tapAt have ticked once, so these 11 frames make 13, and the next tick is the
    // fourteenth.
    tick(framesToPanel - 3);
    EXPECT_FALSE(globals().levelup);
    tick();
    EXPECT_TRUE(globals().levelup);
    EXPECT_EQ(globals().star, 3);
}

struct Level2LastMoment : Level2Ending, testing::WithParamInterface<int> {};

TEST_P(Level2LastMoment, OpensThePanelOnceWithOneStarAndNoBonus) {
    const int framesLeft = GetParam();
    takeTheWand();
    waitForTheLastSecond();
    const int stars = globals().starCount;
    tick(ticksPerSecond - framesLeft);
    tapAt("pimsy2.hitpimsy");
    // The tap used one frame, so this stops one frame before the second is over. With 14 left, the
    // panel's own delay ends on that same frame; with 2 left, the clock cuts the delay short.
    tick(framesLeft - 2);
    EXPECT_FALSE(globals().levelup);
    tick();
    EXPECT_TRUE(globals().levelup);

    ASSERT_TRUE(playTo("intro3"));
    EXPECT_EQ(globals().starCount, stars + 1);
    // The clock stands at zero, so the 2400 points of the story get nothing on top.
    EXPECT_EQ(globals().totalScore2, 2400);
}

INSTANTIATE_TEST_SUITE_P(FramesLeft, Level2LastMoment, testing::Values(2, framesToPanel));

TEST_F(Level2Ending, TimeRunsOutWithTheWandInHand) {
    takeTheWand();
    waitForTheLastSecond();
    tick(ticksPerSecond);
    EXPECT_EQ(screen(), "lose");
    EXPECT_EQ(globals().totalScore2, 2300);
}

TEST_F(Level2Ending, ReplayForgetsTheDressAndLetsHerChooseItAgain) {
    ASSERT_TRUE(playUntil([] { return globals().clickLevelup; }));
    tapOn(level().levelUp()->child("scoreBox.btnReplay"));
    EXPECT_EQ(screen(), "hall2");
    EXPECT_FALSE(globals().isDress || globals().isColor);

    ASSERT_TRUE(playTo("panel2"));
    // The same total as after a single run shows that the points of the first run are not carried
    // over.
    EXPECT_EQ(score(), 2400);
}

} // namespace
} // namespace quillaby
