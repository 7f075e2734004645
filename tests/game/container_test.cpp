/*
 * Puts a small test level into a container and checks that the container starts it, passes it
 * pointer and frame events, and shuts it down when its listeners are removed. The fixture makes
 * and initialises the container before the root receives it, and drives both through the stage's
 * touches and ticks.
 */
#include "game/little_level.h"

namespace quillaby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Touch::Phase;

class Containing : public SmallStage {
protected:
    Containing() {
        globals() = {};
        scripts = littleLevelScripts(toyFrames);
        load(littleLevelArt);
    }

    LittleLevel& level() const { return *container->step.as<LittleLevel>(); }

    // Made and initialised as the root does it, then placed.
    void start() {
        auto made = stage.make<Container_Quillaby>(makeLittleLevel);
        // Initialising comes before placing, so the level finds no flow above it and
        // initialisedUnderRoot stays false.
        made->init();
        container = made.get();
        stage.root().addChild(std::move(made));
    }

    void touch(Touch::Phase phase, Point at) {
        stage.touch({phase, at});
        stage.tidyUp();
    }

    std::vector<int> toyFrames;
    Container_Quillaby* container = nullptr;
};

TEST_F(Containing, TheLevelStartsOnItsFirstFrameBeforeTheContainerIsPlaced) {
    start();
    ASSERT_TRUE(container->step);
    EXPECT_EQ(container->children().size(), 1u);
    EXPECT_EQ(level().frame(), 1);
    EXPECT_FALSE(level().isPlaying());
    EXPECT_EQ(level().initialised, 1);
    EXPECT_FALSE(level().initialisedUnderRoot);
}

TEST_F(Containing, ItHandsEveryPointerAndFrameEventToTheLevel) {
    start();
    touch(down, {110, 110}); // the toy's wheel
    touch(move, {710, 30});  // onto the pause button
    tick();
    touch(up, {710, 30}); // no level listens for it
    EXPECT_THAT(level().heard,
                ElementsAre("roll ", "over wheel", "down wheel", "out wheel", "over btnPause", "move btnPause"));
    tick(4);
    // One tick between the touches and four here.
    EXPECT_EQ(level().steps, 5);
}

TEST_F(Containing, RemovalStopsEveryClipOfTheLevelAndEndsTheForwarding) {
    start();
    tick(3);
    // Frame 1 is entered on placing, then one frame for each tick.
    ASSERT_THAT(toyFrames, ElementsAre(1, 2, 3, 4));
    // A removed clip lives on until the event is over.
    const Clip* toy = level().child("toy").get();
    const Clip* wheel = level().child("toy.wheel").get();
    container->removeListeners();
    EXPECT_FALSE(toy->isPlaying() || wheel->isPlaying());
    EXPECT_EQ(toy->frame(), 4);
    // The wheel has five frames, so after three ticks it has not wrapped round.
    EXPECT_EQ(wheel->frame(), 4);
    stage.tidyUp();
    EXPECT_FALSE(container->step);
    EXPECT_THAT(container->children(), IsEmpty());

    // Emptied so that a single frame entered after the removal would show.
    toyFrames.clear();
    touch(down, {110, 110});
    tick(5);
    EXPECT_THAT(toyFrames, IsEmpty());
}

TEST_F(Containing, TheGameMakesNoLevelForANumberOutsideOneToFour) {
    // 0 and 5 are the nearest numbers outside the range.
    for (int number : {0, 5, -1}) {
        EXPECT_EQ(makeGameLevel(stage, number), nullptr) << number;
        globals().currentLevel = number;
        auto made = stage.make<Container_Quillaby>();
        made->init();
        EXPECT_FALSE(made->step) << number;
        EXPECT_THAT(made->children(), IsEmpty()) << number;
    }
}

} // namespace
} // namespace quillaby
