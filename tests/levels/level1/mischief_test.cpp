/*
 * Disturbs level 1 with random taps, pauses and exits, and checks that the story still reaches its
 * end with the right score. One test mixes mischief with the moves of the story on several seeds.
 * The other two step through a table of awkward moments, where they pause and resume the level or
 * leave it and start again.
 */
#include "stage/stage.h"
#include "support/playing_level1.h"

// Whatever a child does, the level can still be won or left.

namespace quillaby {
namespace {

// Taps, double taps and scribbles below the HUD, now and then with a call from outside the app.
void makeMischief(PlayingLevel1& game) {
    Stage& stage = game.shell().stage();
    const auto anywhere = [&] { return Point{1.f * stage.random(800), 70.f + stage.random(410)}; };
    const Point at = anywhere();
    game.tap(at);
    if (stage.random(3) == 0)
        game.tap(at);
    if (stage.random(3) == 0)
        game.touch(Touch::Phase::move, anywhere());
    // Now and then the app loses and regains the focus. The order matters: back resumes a level
    // that the deactivation has paused, but from a running level it leads to the menu.
    if (stage.random(60) == 0) {
        game.deactivate();
        game.tick(stage.random(150));
        game.activate();
        game.back();
    }
}

TEST(Level1Mischief, RandomTapsNeverJamTheStoryOrScoreTwice) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        PlayingLevel1 game(seed);
        while (game.screen() == "level1" && !globals().levelup) {
            // About one turn in eight plays the next move of the story, or the level would hardly
            // move on; the others only make mischief.
            game.shell().stage().random(8) == 0 ? game.playOneTick() : makeMischief(game);
            game.tick(game.shell().stage().random(2));
        }
        ASSERT_TRUE(game.host()) << "the level ended on " << game.screen();
        // The full score, so no task was skipped and none counted twice.
        EXPECT_EQ(game.level().gameScore, 2000);
        EXPECT_TRUE(game.playTo("intro2"));
    }
}

// A named condition to wait for. The lambdas capture nothing, so they turn into plain function
// pointers and the table can be constexpr.
struct Moment {
    const char* name;
    bool (*hasCome)(const PlayingLevel1&);
};

// Keep these in the order of the story: the pause test meets them all in a single run of the
// level, and a moment already past would not come again.
constexpr Moment awkwardMoments[] = {
    {"a toy is carried", [](auto& game) { return game.level().isCarrying("Dobject"); }},
    {"the piano plays", [](auto& game) { return game.hears("SOUND_PIANO"); }},
    {"she is carried", [](auto& game) { return game.level().isCarrying("Dpimsy"); }},
    {"the cat jumps", [](auto& game) { return game.level().find("cat")->label() == "jumps"; }},
    {"the scene changes", [](auto& game) { return game.level().frame() == 4; }},
    {"she walks in", [](auto& game) { return game.level().find("pimsy3")->frame() == 3; }},
};

TEST(Level1Mischief, TheLevelCanBePausedAndResumedAtAwkwardMoments) {
    PlayingLevel1 game;
    for (const Moment& moment : awkwardMoments) {
        SCOPED_TRACE(moment.name);
        ASSERT_TRUE(game.playUntil([&] { return moment.hasCome(game); }));
        // May be empty, as not every moment has something in the hand; then the hand must still be
        // empty after the pause.
        const Ref carried = game.level().dragObject;
        game.deactivate();
        game.activate();
        game.tick(200);
        game.tapOn(game.root()->pauseScreen->child("btnPlay"));
        EXPECT_EQ(game.level().dragObject, carried);
    }
    ASSERT_TRUE(game.playTo("panel1"));
    EXPECT_EQ(game.level().gameScore, 2000);
}

TEST(Level1Mischief, TheLevelCanBeLeftAtAwkwardMomentsAndStartsAfresh) {
    const std::function<void(PlayingLevel1&)> waysOut[] = {
        [](PlayingLevel1& game) { game.back(); },
        [](PlayingLevel1& game) {
            game.deactivate();
            game.activate();
            game.tapOn(game.root()->pauseScreen->child("BtnHome"));
        },
    };
    // One game serves all twelve rounds, six moments with two ways out each, so anything left over
    // from one round would show in the next.
    PlayingLevel1 game;
    for (const Moment& moment : awkwardMoments) {
        for (const auto& leave : waysOut) {
            SCOPED_TRACE(moment.name);
            ASSERT_TRUE(game.playUntil([&] { return moment.hasCome(game); }));
            leave(game);
            game.tick(50);
            EXPECT_EQ(game.screen(), "menu");
            EXPECT_EQ(game.sounds().size(), 1u) << "only the menu's music";
            // Leaving while something is carried must also end the drag, or the pointer would
            // still hold a clip of the level that is gone.
            EXPECT_FALSE(game.shell().stage().pointer().dragged());
            ASSERT_TRUE(game.playTo("level1"));
            EXPECT_EQ(game.level().gameScore, 0);
        }
    }
}

} // namespace
} // namespace quillaby
