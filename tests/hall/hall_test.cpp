/*
 * Plays the hall before a level by taps and checks its rules one at a time: lamps, fire, trapdoor,
 * stars, her sobbing, her look and the ways out. InTheHall plays up to the hall asked for, so the
 * globals and the clips come from real play and not from a prepared state. A test then taps clips
 * found by their paths, lets ticks pass and reads score, frames, labels and sounds.
 */
#include "hall/in_the_hall.h"

namespace quillaby {
namespace {

using testing::DoubleNear;
using testing::Optional;

TEST(Hall, LampsLightOnceAndOnlyWhenTheyGlow) {
    InTheHall game(2);
    const Point lamp = game["hitlamp3"]->bounds().center();
    game.tap(lamp);
    EXPECT_EQ(game.hall().gameScore, 0);

    ASSERT_TRUE(game.waitUntil([&] { return game.hall().lampGlows(3); }, 7));
    // Three taps on one glowing lamp, two in a row and one after ten ticks, must give 100 and not
    // 300.
    game.tap(lamp);
    game.tap(lamp);
    game.tick(10);
    game.tap(lamp);
    EXPECT_EQ(game.hall().gameScore, 100);
    EXPECT_EQ(game["lamp3"]->frame(), 6);
}

TEST(Hall, TheFireGrowsWithTheLastLampAndIsSilentInAPause) {
    InTheHall game(2);
    ASSERT_TRUE(game.playUntil([&] { return game.hall().gameScore == 300; }));
    EXPECT_THAT(game.volumeOf("SOUND_AAG1"), Optional(DoubleNear(0.4, 0.001)));
    EXPECT_FALSE(game.hears("SOUND_AAG2"));

    // The score reaches 300 one tick before the fire changes its sound, so the small fire is
    // checked before this tick and the big one after it.
    game.playOneTick();
    EXPECT_FALSE(game.hears("SOUND_AAG1"));
    EXPECT_THAT(game.volumeOf("SOUND_AAG2"), Optional(DoubleNear(0.96, 0.001)));

    game.tapOn(game["btnPause"]);
    // Optional(0) wants a sound that is still there but muted; a sound that had been stopped would
    // fail here.
    EXPECT_THAT(game.volumeOf("SOUND_AAG2"), Optional(0));
    game.back();
    game.tick();
    EXPECT_THAT(game.volumeOf("SOUND_AAG2"), Optional(DoubleNear(0.96, 0.001)));
}

TEST(Hall, AQuickTapOnTheTrapdoorLeavesNoBubbleBehind) {
    InTheHall game(2);
    ASSERT_TRUE(game.playUntil([&] { return game.hall().demand() == "h_updoor"; }));
    ASSERT_FALSE(game.hall().bubbleHasPopped());
    game.tapOn(game["hitupdoor"]);

    // The wait is meant to run out: if the hint shows even once, the bubble came up although its
    // demand was already answered.
    EXPECT_FALSE(game.waitUntil([&] { return game["hint"]->visible(); }, 50));
    EXPECT_EQ(game["hand"]->label(), "hand_pimsy21");
}

TEST(Hall, OnlyTheWantedStarIsTakenAndOnlyItsDoorTakesIt) {
    InTheHall game(2);
    ASSERT_TRUE(game.playToDemand("h_star"));
    // The second star is not wanted yet, so it only shakes: frame 2, then back to 1, with nothing
    // in the hand.
    game.tapOn(game["star2"]);
    EXPECT_TRUE(game.hears("SOUND_SHAKE"));
    EXPECT_EQ(game["star2"]->frame(), 2);
    EXPECT_FALSE(game.hall().dragObject);
    EXPECT_TRUE(game.waitUntil([&] { return game["star2"]->frame() == 1; }, 12));

    game.tapOn(game["star1"]);
    EXPECT_TRUE(globals().isStar1);
    game.tap(game["door2"]->bounds().center());
    EXPECT_TRUE(game.hall().isCarrying("Dstar"));
    game.tap(game["door"]->bounds().center());
    EXPECT_FALSE(game.hall().dragObject);
    EXPECT_TRUE(game["doorStar"]->visible());
}

TEST(Hall, SheSobsWhileSheWaitsAndStopsWhenSheIsHelped) {
    InTheHall game(3);
    for (std::string_view demand : {"h_pimsy2", "h_star2"}) {
        ASSERT_TRUE(game.playToDemand(demand));
        ASSERT_TRUE(game.waitUntil([&] { return game.hears("SOUND_SOB"); }, 150)) << demand;
        // Read while she sobs, so that the play stops at the first gain after it, which is the
        // help she waited for.
        const int score = game.hall().gameScore;
        ASSERT_TRUE(game.playUntil([&] { return game.hall().gameScore > score; }));
        EXPECT_FALSE(game.hears("SOUND_SOB")) << demand;
    }
}

// Every picture of her within this clip: posed, carried, walking or in the bubble.
void collectPictures(Clip& clip, std::vector<Ref>& pictures) {
    // The search goes on below a match, so a picture inside another picture is found too.
    if (clip.find("dress") && clip.find("face"))
        pictures.push_back(clip);
    for (const auto& child : clip.children())
        collectPictures(*child, pictures);
}

TEST(Hall, SheWearsHerLookOnEveryFrame) {
    InTheHall game(4);
    ASSERT_TRUE(globals().isDress && globals().isComb);
    ASSERT_TRUE(game.playUntil([&] {
        // This must come first: at level 4 the host is no longer the hall, and the places below
        // are looked up in the hall.
        if (game.screen() == "level4")
            return true;
        std::vector<Ref> pictures;
        for (const Ref& place : {game.hall().currentBaby, game["hint"], game["DpimsyWand"]})
            collectPictures(*place, pictures);
        // Without this check the loop below would pass when it found no picture at all.
        EXPECT_GE(pictures.size(), 2u);
        for (const Ref& picture : pictures) {
            EXPECT_EQ(picture->child("dress")->label(), globals().dressType) << picture->symbolName();
            EXPECT_EQ(picture->child("face")->label(), globals().hairType) << picture->symbolName();
        }
        return false;
    }));
}

TEST(Hall, OnceLeftItNeverTicksAgain) {
    for (bool byHomeButton : {false, true}) {
        InTheHall game(3);
        if (byHomeButton) {
            game.tapOn(game["btnPause"]);
            game.tapOn(game.root()->pauseScreen->child("BtnHome"));
        } else {
            game.back();
        }
        // The hall starts at 05:00, which is 300 seconds. One second more would bring the lose
        // screen if the hall still ran behind the menu.
        game.tick(301 * ticksPerSecond);
        EXPECT_EQ(game.screen(), "menu");
        EXPECT_FALSE(globals().levelup);
        EXPECT_FALSE(game.hears("SOUND_AAG2"));
    }
}

} // namespace
} // namespace quillaby
