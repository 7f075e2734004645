/*
 * Plays level 4 by taps and ticks and checks the jewel editor, from the tap on a statue, through
 * pieces carried from the palette to the slots, to Clear and Done. The auto player first brings
 * the game to glowing statues or an open editor, and only then does a test act by hand. What came
 * of it is read from the level, from its clips and from the shared globals, whose jewelSlots must
 * agree with what the clips show. Openings and flights take several ticks, so the checks depend on
 * waiting for busy to end or on counting ticks exactly.
 */
#include "levels/level4/in_treasury.h"
#include "platform/web/web_screen.h"
#include "stage/drawing.h"
#include "stage/stage.h"

namespace quillaby {
namespace {

class JewelEditor : public InTreasury {
protected:
    // False if the auto player does not get as far as decorating, or if the editor is still busy
    // when the wait runs out. Tests assert it, as pieces and buttons are used only once the
    // opening is over.
    [[nodiscard]] bool open(const std::string& statue) {
        if (!playToGlow("h_decorate"))
            return false;
        tapOn(part("statue." + statue));
        return waitUntil([&] { return !level().busy; }, 50);
    }

    // The first tap takes the piece from the palette, the second lands on the middle of the slot,
    // and one tick follows. Whether the slot accepts the piece is for the caller to check.
    void place(std::string_view piece, const std::string& slot) {
        carry(level().palettePiece(piece), "zoomJewel.jewel." + slot);
    }

    // Whether any of it reaches the screen.
    static bool isShown(const Ref& clip) {
        // One hidden or fully transparent ancestor is enough to hide the clip, so the whole chain
        // up to the root is walked.
        for (Ref at = clip; at; at = at->parent())
            if (!at->visible() || at->alpha() <= 0)
                return false;
        // The window reaches far around the clip's origin, from -800 to 1600 and from -600 to
        // 1200, so that a clip with nothing but empty drawings counts as hidden, not one that is
        // merely off to a side.
        return std::ranges::any_of(drawingOf(*clip, {}, {-800, -600, 2400, 1800}),
                                   [](const DrawItem& item) { return item.image && item.alpha > 0.01f; });
    }

    // A filled slot has two children, the second being its piece. With any other number the text
    // returned matches no symbol, so a piece added without removing the old one fails the
    // comparison.
    std::string_view pieceIn(std::string_view slot) const {
        const auto& children = part(slot)->children();
        return children.size() == 2 ? children[1]->symbolName() : "not one piece";
    }
};

TEST_F(JewelEditor, FirstPiecesScoreAndClearTakesThemBack) {
    ASSERT_TRUE(open("bracletstatue"));
    const int score = level().gameScore, bar = level().gameBar()->frame(), time = level().levelTime;
    EXPECT_FALSE(part("zoomJewel.btnClear")->visible());
    EXPECT_EQ(level().palettePiece("Bead2")->filters().glow->color, GlowPulse::green);
    // The bracelet's palette has no such piece, and the lookup then gives an empty Ref.
    EXPECT_FALSE(level().palettePiece("Diamond2"));

    place("Cone4", "bCone3");
    place("Flower3", "bFlower1");
    EXPECT_TRUE(hears("SOUND_DECORATE"));
    // Lets the sound of the first flower die away, so that silence after the next one shows that
    // replacing a piece plays nothing.
    tick(100);
    place("Flower2", "bFlower1");
    EXPECT_FALSE(hears("SOUND_DECORATE"));
    // Three pieces were placed but only two slots filled: the second flower replaced the first and
    // earned nothing.
    EXPECT_EQ(level().gameScore, score + 200);
    EXPECT_EQ(level().gameBar()->frame(), bar + 4);
    EXPECT_EQ(globals().jewelSlots["bc3Color"], "Cone4");
    // The piece must appear on the zoomed jewel and on both bracelets of the statue alike.
    for (std::string copy : {"zoomJewel.jewel", "statue.bracletstatue.lbracelet", "statue.bracletstatue.rbracelet"})
        EXPECT_EQ(pieceIn(copy + ".bFlower1"), "FlowerBraclet2") << copy;

    tapOn(part("zoomJewel.btnClear"));
    // The second Clear finds nothing left to take back, and must not lower the score below where
    // it began.
    tapOn(part("zoomJewel.btnClear"));
    EXPECT_EQ(level().gameScore, score);
    EXPECT_EQ(level().gameBar()->frame(), bar);
    EXPECT_EQ(globals().jewelSlots, bareJewelSlots());
    // A cleared slot is not empty: it shows its first flower again.
    EXPECT_EQ(pieceIn("zoomJewel.jewel.bFlower1"), "FlowerBraclet1");

    place("Flower3", "bFlower1");
    tapOn(part("zoomJewel.btnDone"));
    // The clock stands still in the editor; the 100 ticks above alone would have cost four
    // seconds.
    EXPECT_EQ(level().levelTime, time);
    ASSERT_TRUE(waitForGlow());
    EXPECT_EQ(level().gameScore, score + 200);
    EXPECT_EQ(pieceIn("statue.bracletstatue.lbracelet.bFlower1"), "FlowerBraclet3");
    tapOn(part("statue.bracletstatue")); // each opens only once
    EXPECT_FALSE(level().myJewel);
}

// The zoomed jewel comes out of the statue that was tapped, and goes back into it.
TEST_F(JewelEditor, TheJewelGrowsOutOfItsStatueAndShrinksBackIntoIt) {
    const auto distance = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
    for (const std::string statue : {"ringstatue", "crownstatue"}) {
        ASSERT_TRUE(playUntil([&] { return level().nextAction == "h_decorate" && !level().glowArr.empty(); }));
        Rect worn;
        // A jewel may consist of several parts on the statue, so its place is the middle of the
        // bounds of all of them together.
        for (std::string_view jewelPart : findStatueItem(statue)->parts)
            worn = worn.united(part("statue." + statue)->child(jewelPart)->bounds());
        const Point onStatue = worn.center();
        tapOn(part("statue." + statue));
        const Ref jewel = part("zoomJewel.jewel");
        const Point home = level().zoomJewel()->toStage()(Point{400, 215});
        // Right after the tap the jewel must be nearer to the statue than half the way it still
        // has to go to its resting place.
        EXPECT_LT(distance(jewel->bounds().center(), onStatue) * 2, distance(jewel->position(), home)) << statue;
        EXPECT_LT(jewel->scaleX(), 0.6f);
        ASSERT_TRUE(waitUntil([&] { return !level().busy; }, 50));
        EXPECT_LT(distance(jewel->position(), home), 1) << statue;
        EXPECT_FLOAT_EQ(jewel->scaleX(), 1);

        tapOn(part("zoomJewel.btnDone"));
        // On the way back the jewel is measured at this frame, while it is still there to be
        // measured.
        ASSERT_TRUE(waitUntil([&] { return level().zoomJewel()->frame() == 7; }, 50));
        EXPECT_LT(distance(jewel->bounds().center(), onStatue), 20) << statue;
        ASSERT_TRUE(waitUntil([&] { return !level().myJewel; }, 50));
    }
}

// The lesson that each opening gives ends with Done, wherever its hand and star are.
TEST_F(JewelEditor, DoneSendsTheLessonAway) {
    for (const std::string statue : {"crownstatue", "necklacestatue"}) {
        ASSERT_TRUE(open(statue));
        const Ref lesson = part("lesson");
        ASSERT_TRUE(waitUntil([&] { return isShown(lesson); }, 50)) << statue;
        tick(10); // the hand carries the star towards its slot
        tapOn(part("zoomJewel.btnDone"));
        // Looks before each tick, so that the lesson must be gone with the tap itself and stay
        // away until the editor has closed.
        while (level().myJewel) {
            EXPECT_FALSE(isShown(lesson)) << statue << " at zoom frame " << level().zoomJewel()->frame();
            tick();
        }
    }
}

// The room never shows through the editor: what covers much of it is wholly opaque, as it opens, stands open and
// closes, and while it stands open a picture of its own hides the whole room, so that a phone draws nothing beneath.
TEST_F(JewelEditor, TheRoomNeverShowsThroughTheEditor) {
    // Not open(), which would wait through the opening; here every tick of it is to be drawn and
    // examined.
    ASSERT_TRUE(playToGlow("h_decorate"));
    tapOn(part("statue.ringstatue"));
    const Size size = shell().stageSize();
    const Rect stage{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    bool hidden = false;
    for (int ticks = 0; level().myJewel; ++ticks) {
        const DrawList list = shell().draw();
        for (std::size_t at = 1; at < list.size(); ++at) {
            const DrawItem& item = list[at];
            // An image fills the unit square of its item, so the matrix gives its bounds on the
            // stage. What sticks out is cut off before the area is compared.
            const Rect covers = item.matrix(Rect{0, 0, 1, 1}).intersected(stage);
            if (!item.image || covers.width * covers.height < stage.width * stage.height / 2)
                continue;
            EXPECT_TRUE(item.alpha == 1 && WebScreen::hasNoClearPixel(*item.image)) << "tick " << ticks << ", " << at;
            constexpr float slack = 0.01f; // of the sums of floats
            // Bounds alone would not do: a turned picture can have bounds as large as the stage
            // and still leave corners open. With b and c at zero the bounds are the picture
            // itself.
            hidden = hidden || (level().isEditing() && item.matrix.b == 0 && item.matrix.c == 0 &&
                                covers.width >= stage.width - slack && covers.height >= stage.height - slack);
        }
        // Done is tapped once the editor is open and at rest; the other rounds let a tick pass, so
        // the closing is examined step by step as well.
        if (level().isEditing() && !level().busy)
            tapOn(part("zoomJewel.btnDone"));
        else
            tick();
    }
    EXPECT_TRUE(hidden);
}

TEST_F(JewelEditor, AMissedPieceFliesBackAndCostsNothing) {
    ASSERT_TRUE(open("crownstatue"));
    const int score = level().gameScore;
    place("Star3", "cCone5");
    EXPECT_TRUE(hears("SOUND_DROP"));

    // Neither tap may have an effect during the flight: no other piece is picked up, and no pause
    // stops the flight.
    tapOn(level().palettePiece("Bead2"));
    tapOn(part("btnPause"));
    tick(6);
    EXPECT_EQ(level().dragObject->label(), "Star3");
    EXPECT_NEAR(level().dragObject->position().x, 466, 3);
    EXPECT_NEAR(level().dragObject->position().y, 427, 3);
    // The seventh tick ends the flight and lets go of the piece.
    tick();
    EXPECT_FALSE(level().dragObject);
    EXPECT_EQ(level().gameScore, score);
    EXPECT_EQ(globals().jewelSlots, bareJewelSlots());

    // Under the sanitizers, a flight that outlived the level would show.
    place("Star3", "cCone5");
    // Makes sure that the level is left in mid-flight; the 20 ticks afterwards are more than the
    // flight above needed.
    ASSERT_TRUE(level().isFlyingBack());
    back();
    tick(20);
    EXPECT_EQ(screen(), "menu");
}

TEST_F(JewelEditor, TheScoreBarStopsShortOfItsEndAndStillCountsForClear) {
    const int start = level().gameScore, startBar = level().gameBar()->frame();
    // The frame the bar would have without a limit, at 50 points a frame: 200 points move it by 4.
    const auto earned = [&] { return startBar + (level().gameScore - start) / 50; };
    ASSERT_TRUE(playUntil([&] { return earned() > 103 && level().isEditing() && !level().dragObject; }));
    EXPECT_EQ(level().gameBar()->frame(), 100);

    tapOn(part("zoomJewel.btnClear"));
    // Below the limit the bar must again follow the score. Had 104 been earned and 8 frames' worth
    // been taken back, it would show 96, not the 92 that counting down from 100 gives.
    ASSERT_LT(earned(), 100);
    EXPECT_EQ(level().gameBar()->frame(), earned());
}

TEST_F(JewelEditor, NoSlotHidesBehindAnotherOfItsKindOrAControl) {
    for (int jewel = 0; jewel < 4; ++jewel) {
        ASSERT_TRUE(playUntil([&] { return level().isEditing() && !level().busy; }));
        const Ref drawing = part("zoomJewel.jewel");
        for (const Pool& pool : poolsOf(level().myJewel->jewel)) {
            for (const Slot& slot : pool.slots) {
                const Ref clip = drawing->child(slot.path);
                // Slots are told apart by address, as each one would of course hit itself.
                for (const Slot& other : pool.slots)
                    EXPECT_TRUE(&other == &slot || !clip->hitTest(drawing->child(other.path))) << slot.path;
                for (std::string_view control :
                     {"popup.Cone2", "popup.Star2", "zoomJewel.btnDone", "zoomJewel.btnClear"})
                    EXPECT_FALSE(clip->hitTest(part(control))) << slot.path << " under " << control;
            }
        }
        // Without this wait the next round would find the same editor still open and test the same
        // jewel again.
        ASSERT_TRUE(playUntil([&] { return !level().myJewel; }));
    }
}

} // namespace
} // namespace quillaby
