/*
 * Plays the game to its menu, sets the results of a run and opens the win or lose screen on them,
 * then checks what the screen shows, sounds and resets. The results travel through globals(),
 * which the screens read and also change, so endRun must come before a screen is created.
 */
#include "screens/end_screens.h"
#include "support/playing.h"

namespace quillaby {
namespace {

// A run that ends with these totals and stars.
class EndScreens : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.playTo("menu")); }

    void endRun(int starCount) {
        Globals& state = globals();
        state.totalScore1 = 300;
        state.totalScore2 = 250;
        state.totalScore3 = 200;
        state.totalScore4 = 150;
        state.starCount = starCount;
        // Any level but 1 would do, so that the screen's return to level 1 can be seen.
        state.currentLevel = 5;
        // Cleared so that a wait for the flag sees this rating end, and not an earlier one.
        state.starFlag = false;
    }

    Ref rating() const { return game.root()->youWin->child("mySmiley"); }

    Playing game;
};

TEST_F(EndScreens, TheWinScreenRatesTheRunToTheNearestWholeStar) {
    struct Case {
        int starCount, stars;
    };
    // The rating is a quarter of the count, with halves rounded up, kept within 1 and 3: 6 gives
    // 1.5 and so 2, 9 gives 2.25 and so 2, 10 gives 2.5 and so 3, while 0 still gets 1 and 16 no
    // more than 3.
    constexpr Case cases[] = {{0, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 3}, {12, 3}, {16, 3}};
    for (const auto& [starCount, stars] : cases) {
        SCOPED_TRACE(testing::Message() << starCount << " stars in the run");
        endRun(starCount);
        game.root()->createYouWin();
        EXPECT_EQ(game.screen(), "win");
        EXPECT_EQ(game.root()->youWin->child("finalScore")->text(), "900");
        EXPECT_EQ(globals().currentLevel, 1);
        EXPECT_DOUBLE_EQ(globals().star, starCount / 4.0);

        ASSERT_TRUE(game.waitUntil([&] { return globals().starFlag; }, 30));
        // Some ticks more, to show that the rating has come to rest on its last frame and does not
        // run on.
        game.tick(10);
        constexpr int lastFrames[] = {7, 12, 18};
        EXPECT_EQ(rating()->frame(), lastFrames[stars - 1]);
        game.root()->youWin.as<YouWin_Quillaby>()->remove();
    }
}

TEST_F(EndScreens, PlayAgainOnTheWinScreenWaitsForTheRatingAndSilencesItsStar) {
    endRun(12);
    game.root()->createYouWin();
    game.tick();
    game.tapOn(game.root()->youWin->child("BtnPlayAgain"));
    EXPECT_EQ(game.screen(), "win") << "the rating still plays";
    EXPECT_TRUE(game.hears("SOUND_STAR1"));

    globals().starFlag = true; // as every level-up panel of a run leaves it
    game.tapOn(game.root()->youWin->child("BtnPlayAgain"));
    EXPECT_EQ(game.screen(), "menu");
    EXPECT_FALSE(game.hears("SOUND_STAR1") || game.hears("SOUND_STAR2") || game.hears("SOUND_STAR3"));
    EXPECT_TRUE(game.hears("SOUND_CLICK"));
}

TEST_F(EndScreens, TheLoseScreenCountsWhatWasPlayedAndPaintsTheLookSoFar) {
    endRun(0);
    // Two levels count nothing, which leaves 300 + 250 = 550.
    globals().totalScore3 = globals().totalScore4 = 0;
    // The look is set before the screen is created: the type picks the label of the dress, and the
    // colour that of the clip inside it.
    globals().isDress = globals().isColor = true;
    globals().dressType = "d2";
    globals().dressColor = "blue";
    game.root()->createYouLose();
    game.tick();
    const Ref lose = game.root()->youLose;
    EXPECT_EQ(lose->child("finalScore")->text(), "550");
    EXPECT_EQ(globals().currentLevel, 1);
    EXPECT_EQ(lose->child("pimsy.inbaby.dress")->label(), "d2");
    EXPECT_EQ(lose->child("pimsy.inbaby.dress.dress")->label(), "blue");
    EXPECT_TRUE(game.hears("MUSIC_GAMEOVER"));

    game.tapOn(lose->child("BtnPlayAgain"));
    EXPECT_EQ(game.screen(), "menu");
}

TEST_F(EndScreens, TheirTogglePicturesAndMoreGamesLieOutOfSight) {
    endRun(8);
    for (bool won : {true, false}) {
        won ? game.root()->createYouWin() : game.root()->createYouLose();
        game.tick();
        const Ref screen = won ? game.root()->youWin : game.root()->youLose;
        // The area is 600 high, the taller of the stage's two heights, so the buttons are out of
        // sight on either.
        for (std::string_view name : {"BtnMoreGame", "soundBn", "soundBnEffects"})
            EXPECT_FALSE(screen->child(name)->bounds().overlaps({0, 0, 800, 600})) << name;
    }
}

} // namespace
} // namespace quillaby
