/*
 * Finishes level 1 with a chosen time left and checks the panel that follows: bonus, stars,
 * buttons and the totals kept in the globals. Control passes from the auto player, which ends the
 * level, to the wait for the stars, after which clickLevelup tells that the buttons work. Each
 * game starts from fresh globals, on which the star counts rely.
 */
#include "support/playing_level1.h"

namespace quillaby {
namespace {

Ref onPanel(const PlayingLevel1& game, std::string_view name) {
    return game.part("levelUp.scoreBox")->child(name);
}

// Pimsy is held before the open door until the panel will open with this many seconds left.
void finishWith(PlayingLevel1& game, int seconds) {
    // A failed assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    ASSERT_TRUE(game.playToCarrying("h_pimsy2"));
    ASSERT_TRUE(game.waitUntil([&] { return game.level().levelTime == seconds + 1; }));
    game.tick(ticksPerSecond - 3); // the clock ticks once more while she walks in
    ASSERT_TRUE(game.playUntil([] { return globals().levelup; }));
    ASSERT_EQ(game.screen(), "level1");
}

TEST(LevelUpPanel, TheTimeLeftGivesTheBonusAndTheStars) {
    // The times lie on both sides of each limit: three stars from 31 seconds, two from 16, one
    // below that, even with none left.
    for (const auto& [seconds, stars] : {std::pair{31, 3}, {30, 2}, {16, 2}, {15, 1}, {0, 1}}) {
        SCOPED_TRACE(seconds);
        PlayingLevel1 game;
        ASSERT_NO_FATAL_FAILURE(finishWith(game, seconds));
        EXPECT_EQ(onPanel(game, "levelScore")->text(), "2000");
        EXPECT_EQ(onPanel(game, "bonusScore")->text(), std::to_string(7 * seconds));
        EXPECT_FALSE(game.hears("SOUND_FOUNTAIN"));

        // The chimes sound one after another, so they are gathered over the whole wait; a set
        // counts each once, however many ticks it is heard.
        std::set<std::string_view> chimes;
        ASSERT_TRUE(game.waitUntil([&] {
            for (std::string_view chime : {"SOUND_STAR1", "SOUND_STAR2", "SOUND_STAR3"})
                if (game.hears(chime))
                    chimes.insert(chime);
            return globals().clickLevelup;
        }));
        EXPECT_EQ(std::ssize(chimes), stars);
        EXPECT_EQ(globals().starCount, stars);
        EXPECT_EQ(onPanel(game, "lvluppimsy.inlivlpimsy")->label(), "normal");

        game.tapOn(onPanel(game, "btnNext"));
        EXPECT_EQ(game.screen(), "intro2");
        EXPECT_EQ(globals().totalScore1, 2000 + 7 * seconds);
    }
}

TEST(LevelUpPanel, ABonusAboveTheScoreIsCapped) {
    PlayingLevel1 game;
    ASSERT_TRUE(game.playUntil([&] { return game.pose() == "end"; }));
    // Set after the last points are earned and before the panel adds up. At 7 points a second no
    // plain bonus comes to 520, so that number can only be the cap.
    game.level().gameScore = 600; // level 1's own score is always above its bonus
    ASSERT_TRUE(game.playTo("intro2"));
    EXPECT_EQ(globals().totalScore1, 600 + 520);
}

TEST(LevelUpPanel, TheButtonsWaitForTheStarsAndHomeLeadsToTheMenu) {
    PlayingLevel1 game;
    ASSERT_TRUE(game.playTo("panel1"));
    for (const char* button : {"btnNext", "btnReplay", "btnHome"}) {
        game.tapOn(onPanel(game, button));
        // Asserted, because a button that did leave the panel would make the next tap meaningless.
        ASSERT_EQ(game.screen(), "panel1") << button;
    }
    ASSERT_TRUE(game.playToPanelButtons());
    game.tapOn(onPanel(game, "btnHome"));
    EXPECT_EQ(game.screen(), "menu");
    EXPECT_FALSE(globals().clickLevelup || game.hears("SOUND_LEVELUP"));
}

TEST(LevelUpPanel, ReplayStartsLevel1AtOnceAndKeepsItsStars) {
    PlayingLevel1 game;
    ASSERT_TRUE(game.playToPanelButtons());
    game.tapOn(onPanel(game, "btnReplay"));
    ASSERT_EQ(game.screen(), "level1");
    EXPECT_EQ(game.part("txtTime")->text(), "04:00");
    EXPECT_EQ(game.part("scoreText")->text(), "0");
    EXPECT_EQ(globals().totalScore1, 0);
    EXPECT_TRUE(game.hears("MUSIC_INGAME1"));

    ASSERT_TRUE(game.playTo("intro2"));
    // Three stars from each of the two runs: Replay clears the level's total but not the stars.
    EXPECT_EQ(globals().starCount, 6);
}

} // namespace
} // namespace quillaby
