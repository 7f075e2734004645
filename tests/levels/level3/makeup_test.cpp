/*
 * Opens the close-up of her face in level 3 and tries the make-up tools, the Clear and Done
 * buttons, the pulsing of the tools and the halted clock. SetUp plays on until the zoom is open. A
 * tool is then opened, a swatch of its tray is tapped, and the tests wait for her to be ready
 * before the next step, because she may be busy with the last one. What was chosen is read from
 * the globals and compared with the labels on her face.
 */
#include "in_level3.h"
#include "levels/level3/makeup_tools.h"

#include <random>

namespace quillaby {
namespace {

using testing::ElementsAre;

// The parts of her face that each tray colours by label. The lips are tinted instead.
const std::map<std::string_view, std::vector<std::string_view>> colouredParts = {
    {"eyeliner", {"eye.eyelid1", "eye.eyelid2"}},   {"hair", {"face"}},
    {"mascara", {"eye.lash1", "eye.lash2"}},        {"eyeshadow", {"eye.shade1", "eye.shade2"}},
    {"blushbrush", {"face.blush1", "face.blush2"}},
};

class Level3Makeup : public InLevel3 {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp returns only from that function. Without this wrapper
        // the next line would go on playing a game that never reached level 3.
        ASSERT_NO_FATAL_FAILURE(InLevel3::SetUp());
        ASSERT_TRUE(game.playUntil([&] { return level().isZoomOpen(); }));
    }

    // The host and its current figure are looked up afresh on each call, so the same paths also
    // work after the game has moved on to the hall.
    Ref part(std::string_view path) const { return game.host()->currentBaby->child("inbaby")->child(path); }

    // Both conditions are needed: she has to have finished the last action and be open to a new
    // choice.
    void waitForHer() {
        EXPECT_TRUE(game.waitUntil([&] { return !level().busy && level().canChoose(); }, 60));
    }

    void open(std::string_view tray) {
        tapOn(toolWithTray(tray)->hitArea);
        waitForHer();
    }

    void tapSwatch(std::string_view name) { game.tapOn(child("popup.panel")->child(name)); }

    void wear(std::string_view tray, int swatch = 0) {
        open(tray);
        tapSwatch(toolWithTray(tray)->swatches[swatch].touched);
        waitForHer();
    }

    // An empty value stands for the "normal" label, so a default look checks for a bare face. For
    // the lips only the presence of a tint is compared, not its colour.
    void expectSheWears(const PlayerLook& look) const {
        EXPECT_EQ(part("lips.lips")->filters().colors.has_value(), look.isLipstick);
        for (const auto& [tray, paths] : colouredParts) {
            const std::string& value = look.*toolWithTray(tray)->value;
            for (std::string_view path : paths)
                EXPECT_EQ(part(path)->label(), value.empty() ? "normal" : value) << path;
        }
    }

    // Two ticks let the glow settle. The result follows the order of makeupTools and not the order
    // in which the trays were opened.
    std::vector<std::string_view> darkTools() {
        game.tick(2);
        std::vector<std::string_view> dark;
        for (const MakeupTool& tool : makeupTools)
            if (!child("babyZoom.makeupbox")->child(tool.picture)->filters().glow)
                dark.push_back(tool.tray);
        return dark;
    }
};

TEST_F(Level3Makeup, EverySwatchGivesWhatItShowsAndTheLastOnesGoWithHerIntoTheHall) {
    for (const MakeupTool& tool : makeupTools) {
        const int score = level().gameScore;
        for (int swatch = 0; swatch < 4; ++swatch) {
            wear(tool.tray, swatch);
            const std::string& value = globals().*tool.value;
            std::string_view picture = tool.swatches[swatch].touched;
            // The first swatch is touched through a name that starts with "hit", and cutting these
            // three letters gives the name of its picture. The other names are used as they are.
            picture.remove_prefix(swatch == 0 ? std::string_view("hit").size() : 0);
            EXPECT_THAT(child("popup.panel")->child(picture)->label(), testing::StartsWith(value));
            EXPECT_TRUE(globals().*tool.chosen);
            expectSheWears(globals());
        }
        // Four swatches were tried, yet a tool scores 100 only once.
        EXPECT_EQ(level().gameScore, score + 100) << tool.tray;
    }
    // A copy, so that the hall is held to what was chosen here even if the globals change on the
    // way.
    const PlayerLook chosen = globals();
    ASSERT_TRUE(game.playTo("hall4"));
    expectSheWears(chosen);
}

TEST_F(Level3Makeup, OnlyEyelinerAndMascaraAreAppliedTwice) {
    std::vector<std::string_view> appliedAgain;
    for (const MakeupTool& tool : makeupTools) {
        wear(tool.tray);
        tapSwatch(tool.swatches[0].touched);
        // Read straight after the tap: a swatch that is worn already makes her busy only if the
        // tool is applied anew.
        if (level().busy)
            appliedAgain.push_back(tool.tray);
        waitForHer();
    }
    EXPECT_THAT(appliedAgain, ElementsAre("eyeliner", "mascara"));
}

TEST_F(Level3Makeup, ClearTakesAllOffWithItsPointsAndDoneStillScores) {
    const int score = level().gameScore;
    const int bar = level().gameBar()->frame();
    EXPECT_FALSE(child("babyZoom.btnDone")->visible());
    for (const MakeupTool& tool : makeupTools)
        wear(tool.tray);

    // The second round clears a bare face and must not take the points away again.
    for (int times = 0; times < 2; ++times) {
        tapOn("babyZoom.btnClear");
        expectSheWears({});
        EXPECT_GT(child("babyZoom.suds")->frame(), 1) << "no soap bubbles wash her face";
        EXPECT_EQ(level().gameScore, score);
        // The points go back to where they were, but the bar does not: it keeps 5 - 2 = 3 frames
        // for each of the six tools, 18 in all.
        EXPECT_EQ(level().gameBar()->frame(), bar + 6 * (5 - 2));
    }
    tapOn("babyZoom.btnDone");
    ASSERT_TRUE(playToDemand("h_hmirror"));
    // All the make-up is gone, so these 100 points are for Done alone.
    EXPECT_EQ(level().gameScore, score + 100);
    expectSheWears({});
}

TEST_F(Level3Makeup, WhileSheLaughsAtTheBrushClearIsTakenButDoneWaits) {
    open("blushbrush");
    tapSwatch("pink");
    ASSERT_TRUE(game.waitUntil([&] { return pose() == "laughZoom"; }));
    // Done is tapped first and must be dropped, not remembered: isDone is still false when she has
    // calmed down.
    tapOn("babyZoom.btnDone");
    tapOn("babyZoom.btnClear");
    EXPECT_TRUE(game.hears("SOUND_LAUGH"));
    waitForHer();
    EXPECT_FALSE(game.hears("SOUND_LAUGH"));
    EXPECT_FALSE(level().isDone);
    expectSheWears({});
}

TEST_F(Level3Makeup, TheToolsInUseStopPulsingUntilTheyAreDone) {
    EXPECT_THAT(darkTools(), ElementsAre());
    open("lipstick");
    EXPECT_THAT(darkTools(), ElementsAre("lipstick"));
    open("hair");
    // Opening a second tray does not set the first tool pulsing again while nothing from it has
    // been applied.
    EXPECT_THAT(darkTools(), ElementsAre("lipstick", "hair"));
    wear("hair");
    wear("mascara");
    // The lipstick pulses again too, although it was opened and never applied.
    EXPECT_THAT(darkTools(), ElementsAre());
}

TEST_F(Level3Makeup, TheClockIsHeldUntilTheZoomCloses) {
    const int seconds = level().levelTime;
    game.tick(10 * ticksPerSecond);
    EXPECT_EQ(level().levelTime, seconds);
    ASSERT_TRUE(playToDemand("h_hmirror"));
    // The clock moves again once the zoom has closed, before the next demand is up.
    EXPECT_LT(level().levelTime, seconds);
}

TEST_F(Level3Makeup, AFaceWithoutASparkleStillTakesAHairStyle) {
    wear("hair", 0);
    // The hair tray is still open from the first style, so the next swatch can be tapped directly.
    // The new style has to play its pose and finish without this clip.
    part("face.spark")->removeFromParent();
    tapSwatch("style2");
    EXPECT_EQ(pose(), "nice2");
    waitForHer();
}

TEST_F(Level3Makeup, NoOrderOfTapsAndPausesLocksTheZoom) {
    std::vector<Point> places = {{60, 160}, {148, 160}, {60, 250}, {148, 250}, {56, 372}}; // swatches and Clear
    for (const MakeupTool& tool : makeupTools)
        places.push_back(child(tool.hitArea)->bounds().center());

    // The fixed seed gives the same taps on each run, so a failure can be repeated.
    std::mt19937 random(3);
    for (int turn = 0; turn < 1500; ++turn) {
        game.tap(places[random() % places.size()]);
        // About one turn in twenty pauses for 0 to 29 ticks, and the auto player then has to find
        // the way back into the game.
        if (random() % 20 == 0) {
            tapOn("btnPause");
            game.tick(random() % 30);
            ASSERT_TRUE(game.playUntil([] { return !globals().Paused; }));
        }
        game.tick(random() % 5);
    }
    ASSERT_TRUE(game.playTo("panel3"));
    // The full score of the level, however often a tool was used or cleared.
    EXPECT_EQ(level().gameScore, 1900);
}

} // namespace
} // namespace quillaby
