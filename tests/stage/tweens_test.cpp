/*
 * Checks the course and the end of tweens, tick by tick, on empty clips. Completions are counted
 * or made to fail the test, which tells a finished tween from a replaced or removed one.
 */
#include "support/small_stage.h"

namespace quillaby {
namespace {

using Tweening = SmallStage;

TEST_F(Tweening, ABackEaseOvershootsSettlesOnTimeAndCompletesOnce) {
    const Ref clip = show("");
    int completions = 0;
    stage.tweens().start(
        clip, {.to = {100, 0}, .alpha = 0, .seconds = 0.6f, .ease = Ease::back, .onComplete = [&] { ++completions; }});
    tick(10);
    EXPECT_GT(clip->position().x, 105);
    // Past its target the ease would take alpha below 0, so it is held there.
    EXPECT_EQ(clip->alpha(), 0);
    // The 0.6 seconds are 15 ticks: still running after 14, done at the next.
    tick(4);
    EXPECT_EQ(completions, 0);
    tick();
    EXPECT_EQ(completions, 1);
    tick(20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(clip->position(), (Point{100, 0}));
}

TEST_F(Tweening, ANewTweenReplacesTheOldAndACompletionMayStartAndEndOthers) {
    const Ref first = show(""), second = show("");
    const auto never = [] { ADD_FAILURE(); };
    const auto goOn = [&] {
        // Both tweens have the same length, so the second is due in this very tick. Removing its
        // clip must keep its completion from running.
        second->removeFromParent();
        stage.tweens().start(first, {.to = {0, 50}});
    };
    stage.tweens().start(first, {.to = {900, 900}, .onComplete = never});
    stage.tweens().start(first, {.to = {10, 0}, .onComplete = goOn});
    stage.tweens().start(second, {.to = {10, 0}, .onComplete = never});
    tick(2 * ticksPerSecond);
    EXPECT_EQ(first->position(), (Point{0, 50}));
    EXPECT_FALSE(stage.tweens().isMoving(first));
}

} // namespace
} // namespace quillaby
