/*
 * Walks through the main menu and its instruction, settings, credits and exit screens, and checks
 * what is shown, the state name, the sounds and the links opened. Each menu test builds a game,
 * taps buttons by name and reads the root, the sound volumes and the headless platform. The link
 * tests call the URL handler directly; its portal links are static, so one test's choice reaches
 * the next unless it is put back.
 */
#include "links/url_handler.h"
#include "support/playing.h"

// The main menu and the overlays on it, as a player finds them by taps and the back key.

namespace quillaby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A game that has already been played to the main menu. The constructor uses EXPECT, since a fatal
// assertion needs a function returning void, so a failed start is reported and the test goes on.
class OnTheMenu : public Playing {
public:
    explicit OnTheMenu(Size screen = {800, 480}) : Playing(1, screen) { EXPECT_TRUE(playTo("menu")); }

    void press(const Ref& screen, std::string_view button) { tapOn(screen->child(button)); }
    const std::string& state() const { return root()->GameState; }
};

TEST(Menus, EachOverlayOpensOverTheMainMenuAndClosesByItsButtonOrTheBackKey) {
    OnTheMenu game;
    // Kept to show later that the overlays leave the same menu in place instead of making a new
    // one.
    const Ref menu = game.root()->welcome;

    game.press(menu, "BtnInstruction");
    EXPECT_EQ(game.state(), "inst");
    EXPECT_TRUE(game.hears("SOUND_CLICK"));
    game.back();
    EXPECT_FALSE(game.root()->instruction);
    EXPECT_EQ(game.state(), "menu");
    game.press(menu, "BtnInstruction");
    game.press(game.root()->instruction, "BtnBack");
    EXPECT_FALSE(game.root()->instruction);
    EXPECT_EQ(game.root()->welcome, menu);
    EXPECT_EQ(game.state(), "menu");

    game.press(menu, "BtnSetting");
    EXPECT_EQ(game.state(), "setting");
    game.press(game.root()->setting, "BtnCredit");
    EXPECT_EQ(game.state(), "credit");
    game.back();
    EXPECT_FALSE(game.root()->creditScreen);
    EXPECT_EQ(game.state(), "setting");
    game.back();
    EXPECT_FALSE(game.root()->setting);
    EXPECT_EQ(game.state(), "menu");
    EXPECT_EQ(game.root()->welcome, menu);
    EXPECT_TRUE(game.hears("MUSIC_WELCOME"));
}

// The settings answer to a release on the button, the other screens to the press.
TEST(Menus, TheCreditsBackLeavesTheSettingsUpOverTheMainMenu) {
    OnTheMenu game;
    game.press(game.root()->welcome, "BtnSetting");
    game.press(game.root()->setting, "BtnCredit");
    game.press(game.root()->creditScreen, "BtnBack");
    EXPECT_FALSE(game.root()->creditScreen);
    ASSERT_TRUE(game.root()->setting);
    // The credits' button sets the state to menu with the settings still up, unlike the back key,
    // which returns to setting. The next back key therefore brings the exit question and does not
    // close the settings.
    EXPECT_EQ(game.state(), "menu");

    game.back();
    ASSERT_TRUE(game.root()->exitScreen);
    // The question answers only after it has slid in.
    game.tick(20);
    game.press(game.root()->exitScreen, "exitpopup.btnNo");
    EXPECT_FALSE(game.root()->exitScreen);

    const Point back = game.root()->setting->child("BtnBack")->bounds().center();
    // Press and release are sent apart, with a tick between, to show that the press alone closes
    // nothing.
    game.touch(Touch::Phase::down, back);
    game.tick();
    EXPECT_TRUE(game.root()->setting);
    game.touch(Touch::Phase::up, back);
    game.tick();
    EXPECT_FALSE(game.root()->setting);
    EXPECT_EQ(game.state(), "menu");
}

TEST(Menus, TheExitQuestionSlidesInOnceAndAnswersOnlyWhenItHasArrived) {
    OnTheMenu game;
    game.back();
    const Ref question = game.root()->exitScreen;
    ASSERT_TRUE(question);
    game.back();
    // A second back key neither replaces the question nor closes it.
    EXPECT_EQ(game.root()->exitScreen, question);
    EXPECT_EQ(game.root()->children().back().get(), question.get());

    game.tap({265, 264}); // where "stay" comes to rest, while it is still sliding
    EXPECT_TRUE(game.root()->exitScreen);
    game.tick(15);
    game.press(question, "exitpopup.btnNo");
    EXPECT_FALSE(game.root()->exitScreen);
    EXPECT_TRUE(game.hears("SOUND_CLICK"));

    game.back();
    ASSERT_TRUE(game.root()->exitScreen);
    EXPECT_NE(game.root()->exitScreen, question);
    game.tick(15);
    game.press(game.root()->exitScreen, "exitpopup.btnYes");
    EXPECT_TRUE(game.platform().hasQuit);
}

TEST(Menus, TheCloseButtonQuitsAtOnceAndNothingPausesAfterIt) {
    OnTheMenu game;
    game.press(game.root()->welcome, "BtnClose");
    EXPECT_TRUE(game.platform().hasQuit);
    EXPECT_TRUE(game.root()->goingToClose);
    EXPECT_FALSE(game.root()->exitScreen);
    EXPECT_FALSE(game.hears("SOUND_CLICK"));
    game.deactivate();
    // Leaving the app would normally bring the music to 0; once the game is closing it keeps its
    // volume.
    EXPECT_EQ(game.volumeOf("MUSIC_WELCOME"), 0.6);
}

// They act at once, and are shown as they were the next time.
TEST(Menus, TheSettingsTogglesTurnMusicAndEffectsOffAndOn) {
    OnTheMenu game;
    game.press(game.root()->welcome, "BtnSetting");
    // Waits for the click of the settings button to end, or the check below would hear it and not
    // the toggle's silence.
    ASSERT_TRUE(game.waitUntil([&] { return !game.hears("SOUND_CLICK"); }, 100));
    game.press(game.root()->setting, "soundBn.s1");
    EXPECT_TRUE(globals().musicOff);
    EXPECT_EQ(game.volumeOf("MUSIC_WELCOME"), 0.0);
    EXPECT_FALSE(game.hears("SOUND_CLICK"));
    game.press(game.root()->setting, "soundBnEffects.s3");
    EXPECT_TRUE(globals().soundOff);
    game.press(game.root()->setting, "BtnBack");
    EXPECT_EQ(game.volumeOf("SOUND_CLICK"), 0.0);

    game.press(game.root()->welcome, "BtnSetting");
    // Frame 2 shows the off face, where s2 and s4 take the place of s1 and s3.
    EXPECT_EQ(game.root()->setting->child("soundBn")->frame(), 2);
    EXPECT_EQ(game.root()->setting->child("soundBnEffects")->frame(), 2);
    game.press(game.root()->setting, "soundBn.s2");
    EXPECT_EQ(game.volumeOf("MUSIC_WELCOME"), 0.8);
    game.press(game.root()->setting, "soundBnEffects.s4");
    EXPECT_FALSE(globals().musicOff || globals().soundOff);
    game.press(game.root()->setting, "BtnBack");
    EXPECT_EQ(game.volumeOf("SOUND_CLICK"), 0.8);
}

// Only the settings' links click.
TEST(Menus, LinksOpenTheirPagesInTheBrowser) {
    OnTheMenu game;
    game.press(game.root()->welcome, "BtnSetting");
    game.press(game.root()->setting, "BtnFacebook");
    game.press(game.root()->setting, "BtnRate");
    EXPECT_TRUE(game.hears("SOUND_CLICK"));
    game.press(game.root()->setting, "BtnCredit");
    ASSERT_TRUE(game.waitUntil([&] { return !game.hears("SOUND_CLICK"); }, 100));
    game.press(game.root()->creditScreen, "btnPZWUrl");
    game.press(game.root()->creditScreen, "btnQRXUrl");
    game.press(game.root()->creditScreen, "ourURL");
    EXPECT_FALSE(game.hears("SOUND_CLICK"));
    game.back();
    game.press(game.root()->setting, "BtnBack");

    game.press(game.root()->welcome, "BtnPlay");
    ASSERT_TRUE(game.waitUntil([&] { return !game.hears("SOUND_CLICK"); }, 100));
    game.tapOn(game.root()->tutorial->child("circleLogo.btnLogo"));
    EXPECT_FALSE(game.hears("SOUND_CLICK"));
    EXPECT_THAT(game.platform().links,
                ElementsAre("https://social.example.org/games", "https://android-store.example.org/quillaby",
                            "https://games.example.org", "https://studio.example.org", "https://games.example.org"));
}

TEST(Links, OnlyWebLinksAreOpened) {
    HeadlessPlatform platform;
    // Only a link that begins with http or https passes: the one with leading spaces is refused
    // for all that follows them.
    for (std::string_view link : {"javascript:alert(1)", "file:///tmp/x", "intent://open", "ftp://example.org", "",
                                  "  https://example.org", "mailto:someone@example.org"})
        URLHandler::open(platform, link);
    EXPECT_THAT(platform.links, IsEmpty());
    URLHandler::open(platform, "http://example.org/a?b=c;d");
    EXPECT_THAT(platform.links, ElementsAre("http://example.org/a?b=c;d"));
}

TEST(Links, TheStoresKeepTheAddGamesAndSocialLinksOfTheLastWebSite) {
    URLHandler handler;
    URLHandler::setPortal("GP");
    EXPECT_EQ(URLHandler::mainsiteURL, URLHandler::PZWLogo);
    EXPECT_EQ(URLHandler::playmoregamesURL, URLHandler::GPMore);
    EXPECT_EQ(URLHandler::PZWMore, "https://games.example.org/baby-games");

    URLHandler::setPortal("QRX");
    // APPS replaces the main site and more-games links but leaves the add-games and social ones as
    // QRX set them.
    URLHandler::setPortal("APPS");
    EXPECT_EQ(URLHandler::addgamesURL, URLHandler::QRXAddGames);
    EXPECT_EQ(URLHandler::FBURL, URLHandler::QRXFBLogo);
    EXPECT_EQ(URLHandler::mainsiteURL, URLHandler::PZWLogo);
    EXPECT_EQ(URLHandler::playmoregamesURL, URLHandler::APPSMore);

    // An unknown portal is recorded by name, while the more-games link stays as it was.
    URLHandler::setPortal("XYZ");
    EXPECT_EQ(URLHandler::PORTAL, "XYZ");
    EXPECT_EQ(URLHandler::playmoregamesURL, URLHandler::APPSMore);
    // The links are static and outlive this test, so GP is set again for those that follow.
    URLHandler::setPortal("GP");
}

// The toggle pictures that only the settings and the pause overlay handle lie off the stage everywhere else.
TEST(Menus, ScreensThatIgnoreTheTogglesKeepThemOutOfSight) {
    OnTheMenu game({1024, 768});
    // In stage units: 1024 pixels over 800 units is a scale of 1.28, and 768 / 1.28 gives a height
    // of 600.
    const Rect visible{0, 0, 800, 600};
    const auto togglesInSight = [&] {
        std::vector<std::string> seen;
        // A std::function, because a plain lambda has no name by which to call itself.
        const std::function<void(const Clip&)> visit = [&](const Clip& clip) {
            // Exempts only toggles that are direct children of the settings; the walk still goes
            // into them.
            const bool handled = clip.symbolName() == "SettingScreen_Quillaby";
            for (const auto& child : clip.children()) {
                if (!handled && (child->name() == "soundBn" || child->name() == "soundBnEffects") &&
                    child->bounds().overlaps(visible))
                    seen.push_back(std::string(clip.symbolName()) + "." + std::string(child->name()));
                visit(*child);
            }
        };
        visit(*game.root());
        return seen;
    };
    EXPECT_THAT(togglesInSight(), IsEmpty()) << "menu";
    game.press(game.root()->welcome, "BtnInstruction");
    EXPECT_THAT(togglesInSight(), IsEmpty()) << "instructions";
    game.back();
    game.press(game.root()->welcome, "BtnSetting");
    game.press(game.root()->setting, "BtnCredit");
    EXPECT_THAT(togglesInSight(), IsEmpty()) << "credits";
    game.back();
    game.back();
    ASSERT_TRUE(game.playTo("intro1"));
    EXPECT_THAT(togglesInSight(), IsEmpty()) << "intro card";
    ASSERT_TRUE(game.playTo("level1"));
    EXPECT_THAT(togglesInSight(), IsEmpty()) << "level 1";
    ASSERT_TRUE(game.playTo("hall2"));
    EXPECT_THAT(togglesInSight(), IsEmpty()) << "hall";
}

TEST(Menus, EveryOverlayCoversTheWholeScreenAndKeepsStrayTapsFromWhatLiesBeneath) {
    OnTheMenu game({1024, 768});
    const auto covers = [&](const Ref& overlay) {
        // A point just inside each corner, and one at y 560, which exists only on screens taller
        // than 480 units.
        for (const Point point : {Point{1, 1}, Point{799, 1}, Point{1, 599}, Point{799, 599}, Point{400, 560}}) {
            // A hit belongs to the overlay if the climb from it through the parents meets the
            // overlay; a point that hits nothing ends at null and fails.
            Ref clip = game.at(point);
            while (clip && clip != overlay)
                clip = clip->parent();
            if (!clip)
                return false;
        }
        return true;
    };
    game.press(game.root()->welcome, "BtnInstruction");
    EXPECT_TRUE(covers(game.root()->instruction));
    game.back();
    game.press(game.root()->welcome, "BtnSetting");
    EXPECT_TRUE(covers(game.root()->setting));
    game.press(game.root()->setting, "BtnCredit");
    EXPECT_TRUE(covers(game.root()->creditScreen));
    game.back();
    game.back();
    // The third back key finds only the menu left and opens the exit question.
    game.back();
    EXPECT_TRUE(covers(game.root()->exitScreen));
    // On the menu this button quits at once, so a tap that got through would show.
    game.tap(game.root()->welcome->child("BtnClose")->bounds().center());
    EXPECT_FALSE(game.platform().hasQuit);
}

// A level-up panel left by the back key takes no tap from the next game's panel before its stars have stopped.
TEST(Menus, TheMainMenuDisarmsALevelUpPanelThatWasLeftByTheBackKey) {
    Playing game;
    ASSERT_TRUE(game.playTo("panel1"));
    // The flag rises some time after the panel appears, so the back key now leaves a panel that is
    // armed.
    ASSERT_TRUE(game.waitUntil([] { return globals().clickLevelup; }, 200));
    game.back();
    EXPECT_EQ(game.screen(), "menu");
    EXPECT_FALSE(globals().clickLevelup);
    // Plays a new game until its own panel is up, where the flag must still be down.
    ASSERT_TRUE(game.playUntil([&] { return game.host() && globals().levelup && game.screen() == "level1"; }));
    EXPECT_FALSE(globals().clickLevelup);
}

} // namespace
} // namespace quillaby
