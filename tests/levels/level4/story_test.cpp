#include "levels/level4/in_treasury.h"

namespace quillaby {
namespace {

using testing::ElementsAre;

class Level4Story : public InTreasury {
protected:
    // Her poses, with nobody playing, until this holds.
    std::vector<std::string> posesUntil(const std::function<bool()>& holds) {
        std::vector<std::string> poses;
        EXPECT_TRUE(waitUntil([&] {
            if (poses.empty() || poses.back() != pose())
                poses.emplace_back(pose());
            return holds();
        }));
        return poses;
    }

    std::vector<std::string> posesUntilGlow() {
        return posesUntil([&] { return !level().glowArr.empty(); });
    }

    std::vector<std::string> posesFor(int frames) {
        return posesUntil([&] { return frames-- <= 0; });
    }

    static constexpr int laugh = 18; // frame steps of her last laugh before the panel

    // With one jewel worn, Show is pressed so that her last laugh begins a second before the clock runs out, and ends
    // as it strikes zero. True once she laughs.
    [[nodiscard]] bool laughPastTheClock() {
        if (!playToGlow("h_wear"))
            return false;
        carry(part("statue.crownstatue"), "hitBaby");
        if (!waitUntil([&] { return level().levelTime == 1; }))
            return false;
        constexpr int statuesLeave = 3;
        tick(ticksPerSecond - statuesLeave - laugh + 1);
        tapOn(part("statue.btnShow"));
        return waitUntil([&] { return pose() == "end_laugh"; }, statuesLeave + 1);
    }
};

TEST_F(Level4Story, TwoTapsAndTheRightKeyBringTheStatues) {
    const int start = globals().score4;
    EXPECT_EQ(level().gameScore, start);
    EXPECT_EQ(level().levelTime, globals().time4);
    const auto wantsATap = [&] { return level().wantsATap(); };

    tapOn(part("pimsy")); // too early
    EXPECT_THAT(posesUntil(wantsATap), ElementsAre("normal_wand", "look_here_there", "normal_wand"));
    EXPECT_FALSE(level().hint()->visible());
    EXPECT_EQ(level().hand()->label(), "pimsy");

    tapOn(part("pimsy"));
    EXPECT_THAT(posesUntil(wantsATap),
                ElementsAre("move_wand", "upset_wand", "upset", "think_genie", "look", "normal"));
    EXPECT_TRUE(level().hint()->visible());
    EXPECT_EQ(part("hint.hint.dress")->label(), globals().dressType);
    EXPECT_TRUE(part("wand")->visible());

    tapOn(part("key3")); // it does not glow yet
    EXPECT_FALSE(level().dragObject);
    tapOn(part("pimsy"));
    EXPECT_THAT(posesUntilGlow(), ElementsAre("try_openBox", "sad", "look_key", "help_me", "normal"));
    EXPECT_FALSE(hears("SOUND_TALK") || hears("SOUND_TENSED"));

    carry(part("key1"), "pimsy"); // a miss: the key stays on the finger, and forbids a pause
    tapOn(part("btnPause"));
    EXPECT_FALSE(globals().Paused);
    EXPECT_EQ(level().dragObject->label(), "key1");
    tapOn(part("box.hitbox"));
    EXPECT_THAT(posesUntilGlow(), ElementsAre("look_box", "no", "sad_key"));
    EXPECT_THAT(level().glowArr, ElementsAre(part("key2"), part("key3")));

    carry(part("key3"), "box.hitbox");
    EXPECT_THAT(posesUntilGlow(), ElementsAre("look_box", "wow", "laugh", "look_statue", "cancomplete", "normal"));
    EXPECT_EQ(level().glowArr.size(), 4);
    EXPECT_FALSE(part("dust")->visible());
    EXPECT_EQ(level().box()->label(), "blank");
    EXPECT_EQ(level().gameScore, start + 400);
}

TEST_F(Level4Story, SheGrowsImpatientOnlyOverHerSecondWish) {
    ASSERT_TRUE(playUntil([&] { return level().nextAction == "h_baby2" && level().wantsATap(); }));
    EXPECT_THAT(posesFor(220), ElementsAre("normal", "watch", "tense", "sob"));
    EXPECT_TRUE(hears("SOUND_SOB"));
    EXPECT_FALSE(hears("SOUND_WATCH") || hears("SOUND_TENSED"));
    // Her sob is quieted before she tenses, so that the two voices never sound together.
    ASSERT_TRUE(waitUntil([&] { return pose() == "tense"; }, 70));
    EXPECT_FALSE(hears("SOUND_SOB"));
    EXPECT_TRUE(hears("SOUND_TENSED"));

    ASSERT_TRUE(playToGlow("h_keys"));
    EXPECT_THAT(posesFor(220), ElementsAre("normal", "watch", "normal", "watch"));
}

TEST_F(Level4Story, ShowEndsTheWearingEarlyAndReplayTakesTheJewelsBack) {
    ASSERT_TRUE(playToGlow("h_wear"));
    EXPECT_FALSE(part("statue.btnShow")->visible());
    carry(part("statue.crownstatue"), "hitBaby");
    tapOn(part("statue.btnShow")); // not while she curtsies
    ASSERT_TRUE(waitForGlow());
    EXPECT_TRUE(part("pimsy.inbaby.face.crown")->visible());
    EXPECT_FALSE(part("pimsy.inbaby.dress.necklace")->visible());

    tapOn(part("statue.btnShow"));
    ASSERT_TRUE(waitUntil([&] { return globals().clickLevelup; }, 200));
    const Globals& state = globals();
    EXPECT_TRUE(state.dropCrown && !state.dropNecklace && !state.dropRing && !state.dropBracelet);
    EXPECT_EQ(level().gameBar()->label(), "endFrame");
    EXPECT_EQ(state.totalScore4, level().gameScore + 10 * level().levelTime);

    tapOn(part("levelUp.scoreBox.btnReplay"));
    EXPECT_EQ(screen(), "hall4");
    EXPECT_FALSE(state.dropCrown);
    EXPECT_EQ(state.jewelSlots, bareJewelSlots());
    EXPECT_TRUE(playTo("win"));
}

// The clock strikes zero in the very frame step that would bring the panel.
TEST_F(Level4Story, TimeRunningOutInTheLastLaughLosesWithoutAPanel) {
    const int stars = globals().starCount;
    ASSERT_TRUE(laughPastTheClock());
    const int score = level().gameScore;
    int laughed = 1;
    for (tick(); screen() == "level4" && laughed < 100; tick())
        laughed += pose() == "end_laugh";

    ASSERT_EQ(laughed, laugh - 1);
    EXPECT_EQ(screen(), "lose");
    EXPECT_EQ(globals().starCount, stars);
    EXPECT_EQ(globals().totalScore4, score);
    EXPECT_FALSE(hears("SOUND_LEVELUP") || hears("SOUND_LAUGH"));
    EXPECT_TRUE(root()->youLose->child("pimsy.inbaby.face.crown")->visible());
}

// Where the time-out cannot leave the level, the level still ends with it, and raises no panel later.
TEST_F(Level4Story, TheTimeOutEndsTheFrameStepEvenWhereTheLevelCannotBeLeft) {
    const int stars = globals().starCount;
    ASSERT_TRUE(laughPastTheClock());
    const std::unique_ptr<Clip> offTheRoot = shell().stage().make();
    auto& lost = dynamic_cast<Step4_Quillaby&>(*offTheRoot->addChild(level().takeFromParent()));
    tick(2 * laugh); // its container still runs its frame step

    EXPECT_EQ(lost.levelTime, 0);
    EXPECT_EQ(globals().starCount, stars);
    EXPECT_EQ(lost.levelUp()->frame(), 1);
}

} // namespace
} // namespace quillaby
