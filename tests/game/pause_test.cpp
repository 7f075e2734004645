/*
 * Pauses and resumes a game by the pause button, the back key, and the app being left and returned
 * to, and checks the overlay, the mute flags and the volumes. All tests but one swap a small test
 * level in for the real one and reach it by taps, so that the level's own records show what gets
 * through during a pause. The other stays on the main menu, where leaving the app shows no
 * overlay.
 */
#include "game/little_level.h"
#include "support/playing.h"

namespace quillaby {
namespace {

// The little level, reached by taps from the main menu through intro card 1.
class PlayingLittleLevel : public Playing {
public:
    explicit PlayingLittleLevel(Size screen = {800, 480}) : Playing(1, screen) {
        EXPECT_TRUE(playTo("menu"));
        shell().stage().addPack(std::make_shared<Pack>(bakeSmallPack(littleLevelArt)), littleLevelScripts(toyFrames));
        // Must be set before the taps below, since they lead to the making of level 1.
        root()->makeLevel = makeLittleLevel;
        tapOn(root()->welcome->child("BtnPlay"));
        tapOn(root()->tutorial->child("btnStart"));
    }

    LittleLevel& level() const { return hostAs<LittleLevel>(); }
    Ref overlay() const { return root()->pauseScreen; }
    void pause() { tapOn(level().child("btnPause")); }
    void press(std::string_view path) { tapOn(overlay()->child(path)); }

    // The clip under the point may lie deep inside the overlay, so its parents are climbed until
    // the overlay is met.
    bool isOnOverlay(Point point) const {
        for (Ref clip = at(point); clip; clip = clip->parent())
            if (clip == overlay())
                return true;
        return false;
    }

    std::vector<int> toyFrames;
};

TEST(Pause, TheOverlayCoversTheScreenAndTakesEveryTapThatMissesItsButtons) {
    for (const Size screen : {Size{800, 480}, Size{1024, 768}}) {
        PlayingLittleLevel game(screen);
        ASSERT_EQ(game.screen(), "level1");
        game.pause();
        ASSERT_TRUE(game.overlay());
        EXPECT_EQ(game.root()->children().back().get(), game.overlay().get());
        EXPECT_EQ(game.root()->GameState, "pause");
        EXPECT_TRUE(globals().Paused);
        EXPECT_EQ(game.volumeOf("MUSIC_INGAME1"), 0.0);

        // The last visible row: 1024 by 768 shows 600 units of height at a scale of 1.28, 800 by
        // 480 shows 480.
        const float bottom = screen.height == 768 ? 599 : 479;
        // The first two points lie on the level's toy and walk, the others at the edges.
        for (const Point point :
             {Point{110, 110}, Point{310, 310}, Point{1, 1}, Point{799, bottom}, Point{400, bottom}})
            EXPECT_TRUE(game.isOnOverlay(point)) << point.x << ", " << point.y << " at " << screen.height;

        // The level stands still and hears nothing, while its clips go on beneath the snapshot.
        const auto heard = game.level().heard;
        const int steps = game.level().steps;
        const std::size_t toyFrames = game.toyFrames.size();
        game.tap({110, 110});
        game.tick(10);
        EXPECT_EQ(game.level().heard, heard);
        EXPECT_EQ(game.level().steps, steps);
        EXPECT_GT(game.toyFrames.size(), toyFrames);
    }
}

TEST(Pause, TheSnapshotLiesBeneathTheOverlaysButtonsUntilTheResume) {
    PlayingLittleLevel game;
    game.pause();
    const Clip& overlay = *game.overlay();
    const std::size_t shown = overlay.children().size();
    // The last child lies on top, so the nameless first one is the snapshot, beneath the buttons.
    EXPECT_TRUE(overlay.children().front()->name().empty());
    game.deactivate(); // pauses again, into the same snapshot
    EXPECT_EQ(overlay.children().size(), shown);

    game.press("btnPlay");
    EXPECT_FALSE(game.overlay());
    game.pause();
    // The new overlay has one snapshot again, not one for each pause so far.
    EXPECT_EQ(game.overlay()->children().size(), shown);
}

// The overlay's toggles only record the choice; it is heard once the game resumes.
TEST(Pause, TheResumeBringsBackWhatTheMuteFlagsAllow) {
    // One way to resume: whether the app was activated first, the toggle pressed on the overlay,
    // if any, and the volumes expected afterwards. An earlier activation makes the click 0.8
    // instead of 1.0 and leaves the music at 0.64.
    struct Case {
        bool activated;
        std::string_view press;
        double music, click;
    };
    const Case cases[] = {
        {false, "", 0.64, 1.0},
        {true, "", 0.64, 0.8},
        {false, "soundBn.s1", 0.0, 1.0},
        {true, "soundBnEffects.s3", 0.64, 0.0},
    };
    for (const auto& [activated, press, music, click] : cases) {
        PlayingLittleLevel game;
        if (activated)
            game.activate();
        game.pause();
        if (!press.empty()) {
            game.press(press);
            // The part before the dot is the toggle itself: soundBn.s1 gives soundBn. Its frame 2
            // is the off face.
            EXPECT_EQ(game.overlay()->child(press.substr(0, press.find('.')))->frame(), 2) << press;
            EXPECT_EQ(game.volumeOf("MUSIC_INGAME1"), 0.0) << press;
        }
        game.press("btnPlay");
        EXPECT_EQ(game.root()->GameState, "game");
        EXPECT_FALSE(globals().Paused);
        EXPECT_EQ(game.volumeOf("MUSIC_INGAME1"), music) << press;
        EXPECT_EQ(game.volumeOf("SOUND_CLICK"), click) << press;

        // The next pause shows the choice again, and the toggle's other face turns it back.
        game.pause();
        EXPECT_EQ(game.overlay()->child("soundBn")->frame(), globals().musicOff ? 2 : 1);
        EXPECT_EQ(game.overlay()->child("soundBnEffects")->frame(), globals().soundOff ? 2 : 1);
        if (globals().musicOff)
            game.press("soundBn.s2");
        if (globals().soundOff)
            game.press("soundBnEffects.s4");
        game.press("btnPlay");
        EXPECT_EQ(game.volumeOf("MUSIC_INGAME1"), 0.64) << press;
        EXPECT_GT(game.volumeOf("SOUND_CLICK"), 0.7) << press;
    }
}

TEST(Pause, TheBackKeyResumesWithAClickAndHomeLeavesForTheMainMenu) {
    PlayingLittleLevel game;
    game.pause();
    game.back();
    game.tick();
    EXPECT_FALSE(game.overlay());
    EXPECT_EQ(game.root()->GameState, "game");
    EXPECT_TRUE(game.hears("SOUND_CLICK"));
    EXPECT_EQ(game.screen(), "level1");

    game.pause();
    game.press("BtnHome");
    EXPECT_EQ(game.screen(), "menu");
    // Home takes down the overlay and the level and clears both flags, while currentLevel stays 1.
    EXPECT_FALSE(game.overlay() || game.root()->container || globals().Paused || globals().pauseHome);
    EXPECT_EQ(game.root()->GameState, "menu");
    EXPECT_EQ(globals().currentLevel, 1);
    EXPECT_TRUE(game.hears("MUSIC_WELCOME"));
    EXPECT_TRUE(game.hears("SOUND_CLICK"));
}

TEST(Pause, LeavingTheAppPausesALevelWhichStaysSilentOnItsReturn) {
    PlayingLittleLevel game;
    game.deactivate();
    EXPECT_TRUE(game.overlay());
    EXPECT_TRUE(globals().Paused);
    game.activate();
    game.tick(5);
    // The return doesn't resume the game: the overlay stays until its play button is pressed.
    EXPECT_TRUE(game.overlay());
    EXPECT_EQ(game.volumeOf("MUSIC_INGAME1"), 0.0);
    game.press("btnPlay");
    EXPECT_EQ(game.volumeOf("MUSIC_INGAME1"), 0.64);
    EXPECT_EQ(game.volumeOf("SOUND_CLICK"), 0.8);
}

TEST(Pause, LeavingTheAppElsewhereOnlySilencesItUntilItReturns) {
    Playing game;
    ASSERT_TRUE(game.playTo("menu"));
    game.deactivate();
    game.tick();
    EXPECT_FALSE(game.root()->pauseScreen);
    EXPECT_EQ(game.root()->GameState, "menu");
    EXPECT_EQ(game.volumeOf("MUSIC_WELCOME"), 0.0);
    game.activate();
    // The welcome music returns at 0.8, though it plays at 0.6 when the menu first opens.
    EXPECT_EQ(game.volumeOf("MUSIC_WELCOME"), 0.8);
    game.tapOn(game.root()->welcome->child("BtnInstruction"));
    EXPECT_EQ(game.volumeOf("SOUND_CLICK"), 1.0);
}

// As when a hall pass ends under the overlay: the level that follows starts beneath it, and the game stays paused.
TEST(Pause, ALevelThatStartsBeneathTheOverlayKeepsTheGamePaused) {
    PlayingLittleLevel game;
    // The count is static and goes on from earlier tests, so only its growth tells that a new
    // level was made.
    const int made = LittleLevel::made;
    game.tapOn(game.level().child("walk"));
    game.pause();
    // The walk plays on while the game is paused: from frame 2 it needs ten ticks to reach frame
    // 12, which starts the next level, so 20 are enough.
    ASSERT_TRUE(game.waitUntil([&] { return LittleLevel::made > made; }, 20));
    EXPECT_EQ(game.root()->GameState, "pause");
    EXPECT_EQ(game.root()->children().back().get(), game.overlay().get());
    EXPECT_TRUE(globals().Paused);
    EXPECT_EQ(game.volumeOf("MUSIC_INGAME1"), 0.0);

    game.back();
    game.tick();
    EXPECT_FALSE(game.overlay());
    EXPECT_EQ(game.screen(), "level1");
    EXPECT_EQ(game.root()->GameState, "game");
    EXPECT_FALSE(globals().Paused);
    EXPECT_EQ(game.volumeOf("MUSIC_INGAME1"), 0.64);
}

} // namespace
} // namespace quillaby
