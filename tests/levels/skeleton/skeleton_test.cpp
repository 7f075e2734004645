/*
 * Checks on a running level 1 what the hosts' frame step and pointer-down step do: clock, hint,
 * idle moods, carrying, final pose and the ways out. Most tests count frame steps exactly, so a
 * step already taken before the counting starts is added to the result. The last tests put a small
 * level of their own on the stage and call its steps directly, to see that a step goes no further
 * once the level has been left.
 */
#include "stage/stage.h"
#include "support/playing_level1.h"

// The skeleton that all hosts share, as level 1 shows it.

namespace quillaby {
namespace {

// Ticks from one idle mood to the next.
constexpr int idleStep = 70;

// The tap that starts the level is followed by its first frame step.
constexpr int stepsAtStart = 1;

TEST(Clock, ItCountsSecondsDownAndStandsStillInAPause) {
    PlayingLevel1 game;
    const Ref clock = game.part("txtTime");
    EXPECT_EQ(clock->text(), "04:00");
    // A second is 25 frame steps, the first of which came with the tap that started the level.
    EXPECT_EQ(stepsAtStart + game.ticksUntil([&] { return clock->text() == "03:59"; }), 25);

    game.tapOn(game.part("btnPause"));
    // Long enough for 28 seconds and ten changes of mood, had the pause not held both.
    game.tick(10 * idleStep);
    EXPECT_EQ(clock->text(), "03:59");
    EXPECT_EQ(game.pose(), "normal");
    game.tapOn(game.root()->pauseScreen->child("btnPlay"));
    game.tick(50 * 25);
    EXPECT_EQ(clock->text(), "03:09");
}

TEST(Clock, LeftAloneTheLevelIsLostAfterFourMinutes) {
    PlayingLevel1 game;
    // 240 seconds of 25 steps each; the level is lost in the very step in which the clock reaches
    // zero.
    EXPECT_EQ(stepsAtStart + game.ticksUntil([&] { return game.screen() == "lose"; }), 6000);
    EXPECT_FALSE(game.hears("SOUND_SOB"));
}

TEST(Clock, ATimeOutOnTheDoorstepKeepsTheScoreWithoutABonus) {
    PlayingLevel1 game;
    ASSERT_TRUE(game.playToCarrying("h_pimsy2"));
    // Nobody plays on, so the load stays on the finger and its last 100 of the level's 2000 points
    // are not earned.
    ASSERT_TRUE(game.waitUntil([&] { return game.screen() == "lose"; }));
    EXPECT_EQ(globals().totalScore1, 1900);
    EXPECT_FALSE(game.hears("SOUND_FOUNTAIN"));
}

TEST(HintBubble, ItPopsAfterItsDelayAndThenTheHandPoints) {
    PlayingLevel1 game;
    const Step1_Quillaby& level = game.level();
    ASSERT_TRUE(game.playUntil([&] { return level.demand() == "h_mbook"; }));
    // The bubble shows in the fourth step of the demand, counting the one that raised it; the hand
    // follows a step later.
    EXPECT_EQ(1 + game.ticksUntil([&] { return level.hint()->visible(); }), 4);
    EXPECT_EQ(level.hand()->frame(), 1);
    game.tick();
    EXPECT_EQ(level.hand()->label(), "hand_mbook");
    EXPECT_EQ(level.hint()->position().x, 559);
    EXPECT_EQ(level.hint()->scaleX(), -1);
}

TEST(IdleReaction, OnceHintedSheGrowsTenseAndSobsUntilSheIsHelped) {
    const std::pair<std::string_view, std::string_view> moods[] = {
        {"watch", "SOUND_WATCH"},  {"tense", "SOUND_TENSED"}, {"sobbing", "SOUND_SOB"},
        {"tense", "SOUND_TENSED"}, {"sobbing", "SOUND_SOB"},
    };
    PlayingLevel1 game;
    for (const auto& [pose, voice] : moods) {
        // The pose is captured once, before the waiting starts, so the count runs to the first
        // change and must be exactly one idle step.
        EXPECT_EQ(game.ticksUntil([&, before = game.pose()] { return game.pose() != before; }), idleStep);
        EXPECT_EQ(game.pose(), pose);
        EXPECT_TRUE(game.hears(voice));
        // A voice that went on under the next one would make three.
        EXPECT_EQ(game.sounds().size(), 2u) << "the music and one voice";
    }
    ASSERT_TRUE(game.playUntil([&] { return game.level().gameScore == 100; }));
    EXPECT_FALSE(game.hears("SOUND_SOB"));
}

TEST(IdleReaction, SheStaysCalmOverADemandThatOnlyTheHandShows) {
    const std::pair<std::string_view, std::set<std::string>> waits[] = {
        {"h_read", {"Expnormalbook"}},
        {"h_lion", {"normal", "watch"}},
        {"h_statue", {"normal", "watch"}},
    };
    PlayingLevel1 game;
    for (const auto& [demand, wanted] : waits) {
        ASSERT_TRUE(game.playToDemand(demand));
        std::set<std::string> poses;
        // Four idle steps would be time enough to watch, tense and sob, so the set shows that she
        // goes no further than watching.
        for (int step = 0; step < 4; ++step) {
            game.tick(idleStep);
            poses.insert(game.pose());
        }
        EXPECT_EQ(poses, wanted) << demand;
    }
}

TEST(Carrying, TheLoadFollowsTheFingerAndOnlyItsTargetTakesIt) {
    PlayingLevel1 game;
    const Step1_Quillaby& level = game.level();
    ASSERT_TRUE(game.playToCarrying("h_piano"));
    const Ref load = level.dragObject;
    game.touch(Touch::Phase::move, {600, 200});
    EXPECT_EQ(load->position().x, 600);

    // While something is carried, a tap is only an attempt to deliver it: neither the pause button
    // nor the car reacts, and the load stays on the finger.
    game.tapMiddleOf("btnPause");
    game.tapMiddleOf("car");
    EXPECT_FALSE(globals().Paused);
    EXPECT_EQ(game.part("car")->frame(), 1);
    EXPECT_EQ(level.dragObject, load);

    game.tapMiddleOf("pimsy1");
    EXPECT_FALSE(level.dragObject);
    // The delivered load is not removed but put far off to the left.
    EXPECT_EQ(load->position().x, -700);
    EXPECT_EQ(game.part("scoreText")->text(), "100");
    // The bar starts at frame 1, and 100 points move it by 5.
    EXPECT_EQ(level.gameBar()->frame(), 1 + 5);
    game.tapMiddleOf("btnPause");
    EXPECT_TRUE(globals().Paused);
}

TEST(FinalPose, ItFillsTheBarRefusesThePauseAndOpensThePanelOnce) {
    PlayingLevel1 game;
    ASSERT_TRUE(game.playUntil([&] { return game.pose() == "end"; }));
    game.tapMiddleOf("btnPause");
    EXPECT_FALSE(globals().Paused);
    EXPECT_EQ(game.level().gameBar()->label(), "endFrame");
    // Two steps have gone by before the counting starts; the panel opens in the sixth.
    EXPECT_EQ(2 + game.ticksUntil([] { return globals().levelup; }), 6);

    const int seconds = game.level().levelTime;
    game.tick(100);
    EXPECT_EQ(game.level().levelTime, seconds);
    // Stars add up, so a panel opened a second time within these 100 ticks would have left more
    // than three.
    EXPECT_EQ(globals().starCount, 3);
}

// A level with a second on its clock, which counts how often its task script is run.
class ShortLevel final : public Step_Quillaby {
public:
    // With won false the clock runs out and the level is lost; with won true it stands at its
    // final pose at once and goes on to the panel.
    ShortLevel(Stage& stage, bool won) : Step_Quillaby(stage, level1Rules), won_(won) {}

    static ShortLevel& addTo(PlayingLevel1& game, bool won) {
        auto& level = *game.root()->container->addChild(game.shell().stage().make<ShortLevel>(won)).as<ShortLevel>();
        level.init();
        return level;
    }

    void init() override { start(1, 1, 0); }

    // Both are counted in the hooks for the level's own script, so they show whether a step got
    // that far.
    int frameSteps = 0, clickSteps = 0;

private:
    bool isAtFinalPose() const override { return won_; }
    void babyReaction() override { ++frameSteps; }
    void clickActivity(std::string_view) override { ++clickSteps; }

    bool won_;
};

TEST(LevelThatIsGone, TheFrameStepEndsAtTheTimeOut) {
    PlayingLevel1 game;
    ShortLevel& level = ShortLevel::addTo(game, false);
    for (int step = 0; step < 25; ++step)
        level.onEnter();
    EXPECT_EQ(game.screen(), "lose");
    // The first 24 steps reach the script. The 25th runs the clock out and leaves the level, and
    // must not call the script afterwards.
    EXPECT_EQ(level.frameSteps, 24);
}

TEST(LevelThatIsGone, ThePointerDownStepEndsAtAPanelButton) {
    for (const char* button : {"btnNext", "btnReplay", "btnHome"}) {
        PlayingLevel1 game;
        ShortLevel& level = ShortLevel::addTo(game, true);
        // Steps the level by hand until the panel is up; the game's own ticks then bring the
        // stars, after which the buttons respond.
        while (!globals().levelup)
            level.onEnter();
        ASSERT_TRUE(game.waitUntil([] { return globals().clickLevelup; }));
        // The button is given by name alone, straight to the level. It takes the level off the
        // stage, and the rest of the same step must not reach clickActivity.
        level.onDown({.target = {}, .name = button, .at = {}});
        EXPECT_TRUE(level.isRemoved()) << button;
        EXPECT_EQ(level.clickSteps, 0) << button;
    }
}

} // namespace
} // namespace quillaby
