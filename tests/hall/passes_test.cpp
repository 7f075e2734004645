/*
 * Runs the same checks on the halls before levels 2, 3 and 4, then on two short cuts that need no
 * star. A Pass holds what one hall should ask, open and score, and the HallPass fixture plays to
 * that hall before each test body. The tests follow the pass to its end by the door, by time-out,
 * through a deactivation and under random taps, and compare what the next screen takes over.
 */
#include "hall/in_the_hall.h"

#include <random>

namespace quillaby {
namespace {

using testing::ElementsAreArray;

// One hall and its expected course. The walk is her pose on the way through the door, and
// barFrames is how far the bar has moved on from frame 1: 800 points before level 2 give 32 steps,
// so frame 33.
struct Pass {
    int level;
    std::vector<std::string> demands;
    std::string door, walk;
    int score, barFrames;
    std::vector<bool> starsInLocks;
};

// GoogleTest also builds the test names from this text, so it may hold only letters, digits and
// underscores, as in BeforeLevel2.
void PrintTo(const Pass& pass, std::ostream* out) {
    *out << "BeforeLevel" << pass.level;
}

class HallPass : public testing::TestWithParam<Pass> {
protected:
    // Must stay above the two members below: members are initialised in the order of their
    // declaration, and both read it.
    const Pass& pass = GetParam();
    const std::string level = "level" + std::to_string(pass.level);
    InTheHall game{pass.level};
};

INSTANTIATE_TEST_SUITE_P(
    Hall, HallPass,
    testing::Values(
        Pass{2, {"h_updoor", "h_pimsy21", "h_pimsy1", "h_star"}, "door", "ddoor", 800, 32, {false, false, false}},
        Pass{3, {"h_pimsyclick", "h_pimsy2", "h_star2"}, "door2", "mdoor", 300, 12, {true, false, false}},
        Pass{4, {"h_pimsy4", "h_star3"}, "door3", "jdoor", 300, 6, {true, true, false}}),
    testing::PrintToStringParamName());

TEST_P(HallPass, LeadsThroughItsDoorAndHandsOverToTheLevel) {
    EXPECT_EQ(game["txtTime"]->text(), "05:00");
    EXPECT_THAT(pass.starsInLocks,
                testing::ElementsAre(game["doorStar"]->visible(), game["doorStar1"]->visible(), false));
    EXPECT_EQ(game["star1"]->visible(), pass.level == 2);

    std::vector<std::string> demands;
    ASSERT_TRUE(game.playUntil([&] {
        const std::string demand(game.hall().demand());
        // Takes a demand down once for as long as it stands and skips the blanks between. A demand
        // that came back after another one would be listed again and fail the comparison.
        if (demand != "blank" && (demands.empty() || demands.back() != demand))
            demands.push_back(demand);
        return game.hall().currentBaby->label() == pass.walk;
    }));
    EXPECT_THAT(demands, ElementsAreArray(pass.demands));

    game.tick(10);
    // Ten ticks into the walk both leaves of her own door have moved to frame 2, while the other
    // two doors stay shut at frame 1.
    for (std::string door : {"door", "door2", "door3"})
        for (const char* leaf : {".leftd", ".rightd"})
            EXPECT_EQ(game[door + leaf]->frame(), door == pass.door ? 2 : 1) << door << leaf;
    game.tap(game["btnPause"]->bounds().center());
    EXPECT_FALSE(globals().Paused);

    int secondsLeft = 0;
    ASSERT_TRUE(game.waitUntil([&] {
        // Keeps the last time read in the hall, because the level must go on with the seconds left
        // and not with a fresh clock.
        if (game.screen() != level)
            secondsLeft = game.hall().levelTime;
        return game.screen() == level;
    }));
    EXPECT_EQ(game.host()->gameScore, pass.score);
    EXPECT_EQ(game.host()->gameBar()->frame(), 1 + pass.barFrames);
    EXPECT_EQ(game.host()->levelTime, secondsLeft);
    EXPECT_FALSE(game.hears("SOUND_AAG2"));
}

TEST_P(HallPass, TimesOutWithItsScore) {
    ASSERT_TRUE(game.playUntil([&] { return game.hall().gameScore == 100; }));
    const int ticksLeft = game.hall().levelTime * ticksPerSecond;
    // Stops one second short of the end: with 290 seconds left, 289 pass here and the clock shows
    // 00:01.
    game.tick(ticksLeft - ticksPerSecond);
    EXPECT_EQ(game["txtTime"]->text(), "00:01");

    game.tick(ticksPerSecond);
    EXPECT_EQ(game.screen(), "lose");
    EXPECT_EQ(globals().totalScoreOf(pass.level), 100);
    EXPECT_FALSE(game.hears("SOUND_AAG1") || game.hears("SOUND_AAG2"));
}

TEST_P(HallPass, ResumesAfterADeactivationInTheDoorWalk) {
    ASSERT_TRUE(game.playToPose(pass.walk));
    game.tick(20);
    game.deactivate();
    game.activate();
    ASSERT_TRUE(game.waitUntil([&] { return game.screen() == level; }));

    const int seconds = game.host()->levelTime;
    // The level opens paused after the deactivation, so its clock stands still and its sounds are
    // there at volume 0.
    game.tick(100);
    EXPECT_EQ(game.host()->levelTime, seconds);
    for (const auto& sound : game.sounds())
        EXPECT_EQ(sound.volume, 0) << sound.name;

    // In a paused level this resumes play: one second later the clock has gone down by one and the
    // music is heard again.
    game.back();
    game.tick(ticksPerSecond);
    EXPECT_EQ(game.host()->levelTime, seconds - 1);
    EXPECT_GT(game.volumeOf("MUSIC_INGAME" + std::to_string(pass.level)).value_or(0), 0);
}

TEST_P(HallPass, ScoresTheSameUnderWildTapping) {
    // A fixed seed for each pass makes a failing run repeat with the same taps.
    std::mt19937 random(pass.level);
    ASSERT_TRUE(game.playUntil([&] {
        // Up to two taps before each move of the play. The screen is asked before each tap so that
        // none lands in the level and changes the score compared below; y starts at 70 to keep off
        // the HUD.
        for (int taps = random() % 3; taps > 0 && game.screen() != level; --taps)
            game.tap({static_cast<float>(random() % 800), static_cast<float>(70 + random() % 410)});
        return game.screen() == level;
    }));
    EXPECT_EQ(game.host()->gameScore, pass.score);
}

TEST(HallShortCut, TakesHerThroughTheMakeupDoorWithoutAStar) {
    InTheHall game(3);
    // Putting her in this pose by hand starts the short cut, so the demand becomes h_mpimsy
    // instead of one from the table above.
    game["pimsy2"]->gotoAndStop("laughwand");
    ASSERT_TRUE(game.playToDemand("h_mpimsy"));
    ASSERT_TRUE(game.playToPose("mdoor"));
    EXPECT_EQ(game.hall().currentBaby, game["pimsy"]);
    game.tick(10);
    EXPECT_EQ(game["door2.leftd"]->frame(), 2);

    ASSERT_TRUE(game.playTo("hall4"));
    // The star was never taken: it still hangs in the next hall, its lock is empty, and the pass
    // brought 100 instead of 300.
    EXPECT_TRUE(game["star2"]->visible());
    EXPECT_FALSE(game["doorStar1"]->visible());
    EXPECT_EQ(globals().score3, 100);
}

TEST(HallShortCut, TakesHerThroughTheJewelleryDoorWithoutAStar) {
    InTheHall game(4);
    game["pimsy1"]->gotoAndStop("laugh");
    ASSERT_TRUE(game.waitUntil([&] { return game.hall().demand() == "h_jpimsy"; }));
    ASSERT_TRUE(game.playTo("level4"));
    EXPECT_EQ(game.host()->gameScore, 100);
    // 300 points move the bar 6 frames in this hall, so 100 move it 2, from frame 1 to 3.
    EXPECT_EQ(game.host()->gameBar()->frame(), 3);
    EXPECT_FALSE(globals().isStar3);
}

} // namespace
} // namespace quillaby
