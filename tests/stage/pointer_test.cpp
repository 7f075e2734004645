/*
 * Sends touches to a room full of clips and checks which element they reach and which events
 * follow. Handlers on the room note the kind of event and the touched element's name, so one list
 * shows both order and target. Presses and releases are delivered at once, while moves wait for a
 * tick. The last tests check that removing a clip also ends its events, its drag and its tweens.
 */
#include "stage/drawing.h"
#include "stage/picking.h"
#include "support/small_stage.h"

namespace quillaby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Touch::Phase;

constexpr const char* art = R"(
room:
  layers:
    - {area: [0, 0, 800, 480]}
    - {show: shapes#ring, name: hoop, at: [100, 100]}
    - {show: doll, name: doll, at: [200, 0]}
    - {show: doll, name: boxed, at: [300, 0], touch: whole}
    - {show: doll, name: ghost, at: [400, 0], touch: none}
    - {show: doll, name: veil, at: [500, 0], touch: children}
    - {show: doll, name: hidden, at: [600, 0], hidden: true}
    - {show: doll, name: mirrored, at: [300, 100], scale: [-2, 2], alpha: 0}
    - {show: peephole, name: peephole, at: [400, 100]}
    - {show: button, name: button, at: [0, 300]}
doll:
  layers: [shapes#square, {area: [20, 0, 20, 20], name: hand}]
peephole: {window: [0, 0, 10, 10], layers: [shapes#square]}
button: {button: true, labels: [up, down], layers: [shapes#square]}
)";

class Touching : public SmallStage {
protected:
    Touching() {
        load(art);
        room = show("room");
        room->setName("room");
    }

    void record(Event event, std::string kind) {
        // The room hears events of the clips inside it, and touch.name is the name of the touched
        // clip.
        room->listen(event, [this, kind](const PointerEvent& touch) { notes.push_back(kind + " " + touch.name); });
    }

    void touch(Touch::Phase phase, Point at, std::int64_t finger = 0) { stage.touch({phase, at, finger}); }

    static constexpr Point onDoll{210, 10}, onBoxed{310, 10}, onButton{10, 310};
    Ref room;
};

TEST_F(Touching, TheTouchedElementIsTheInnermostNamedClipWithInkThere) {
    // The mirrored doll is doubled and turned left, so (270, 130) is its own point 15, 15, and
    // alpha 0 does not keep the touch away. At (330, 10) boxed answers for its hand. The point
    // (415, 115) would be on the square but lies outside the 10 by 10 window.
    const std::pair<Point, const char*> cases[] = {
        {{140, 100}, "hoop"}, {{100, 100}, "room"},     {onDoll, "doll"},     {{230, 10}, "hand"},
        {{330, 10}, "boxed"}, {{430, 10}, "room"},      {{510, 10}, "room"},  {{530, 10}, "hand"},
        {{610, 10}, "room"},  {{270, 130}, "mirrored"}, {{310, 110}, "room"}, {{405, 105}, "peephole"},
        {{415, 115}, "room"}, {{-5, 10}, ""},
    };
    for (const auto& [at, name] : cases)
        EXPECT_EQ(pick(stage.root(), at)->name(), name) << at.x << ", " << at.y;
}

TEST_F(Touching, HitTestsCompareBoxesWhetherOrNotTheyShow) {
    const Ref hoop = room->child("hoop"), hidden = room->child("hidden");
    // The middle of the ring has no ink, but its box contains it.
    EXPECT_TRUE(hoop->hitTest(Point{100, 100}));
    EXPECT_FALSE(hoop->hitTest(hidden));
    hidden->setPosition({20, 90});
    EXPECT_TRUE(hoop->hitTest(hidden));
    // Flipped about its origin at x = 20, the doll reaches left, away from the hoop.
    hidden->setScaleX(-1);
    EXPECT_FALSE(hoop->hitTest(hidden));
    EXPECT_FALSE(hoop->hitTest(Ref()));
}

TEST_F(Touching, AClickIsAPressAndAReleaseOnOneElement) {
    record(Event::click, "click");
    touch(down, onButton);
    EXPECT_EQ(room->child("button")->label(), "down");
    touch(up, onDoll);
    EXPECT_EQ(room->child("button")->label(), "up");
    EXPECT_THAT(notes, IsEmpty());
    touch(down, onDoll);
    touch(up, {212, 12});
    EXPECT_THAT(notes, ElementsAre("click doll"));
}

TEST_F(Touching, ThePointerAndWhatIsDraggedGetToALandingFingerBeforeAnyHandlerRuns) {
    room->setPosition({5, 5});
    const Ref carried = room->child("ghost");
    stage.pointer().startDrag(carried);
    std::vector<Point> seen;
    for (Event event : {Event::over, Event::down})
        room->listen(event, [&] {
            seen.push_back(carried->position());
            seen.push_back(stage.pointer().position());
        });
    touch(down, {700, 400});
    // The room is shifted by 5, 5, so 700, 400 on the stage is 695, 395 for a clip inside it. The
    // pair appears twice because over and down each run the handler once.
    EXPECT_THAT(seen, ElementsAre(Point{695, 395}, Point{700, 400}, Point{695, 395}, Point{700, 400}));
}

TEST_F(Touching, TheNewestFingerIsThePointer) {
    record(Event::down, "down");
    record(Event::click, "click");
    constexpr int palm = 1, finger = 2;
    touch(down, onBoxed, palm);
    touch(down, onDoll, finger);
    // The palm landed first and lost the pointer to the finger, so its move and release neither
    // shift the pointer nor click.
    touch(move, {311, 11}, palm);
    touch(up, onBoxed, palm);
    EXPECT_EQ(stage.pointer().position(), onDoll);
    touch(up, onDoll, finger);
    EXPECT_THAT(notes, ElementsAre("down boxed", "down doll", "click doll"));
}

TEST_F(Touching, MovesArriveAtMostOnceAFrame) {
    touch(down, onDoll);
    record(Event::move, "move");
    record(Event::out, "out");
    record(Event::over, "over");
    // A hundred moves cross the hand and the bare room on the way, but at the tick just the last
    // point counts. The two further ticks add nothing, as no move is pending.
    for (float x = 211; x <= 310; ++x)
        touch(move, {x, 10});
    tick(3);
    EXPECT_THAT(notes, ElementsAre("out doll", "over boxed", "move boxed"));
}

TEST_F(Touching, ACustomCursorIsDrawnForTheMouseAloneAndButtonsShowTheHand) {
    const Ref cursor = room->child("ghost");
    cursor->drawOnlyForMouse();
    touch(down, onDoll);
    const std::size_t underAFinger = stage.draw().size();
    EXPECT_TRUE(cursor->visible());

    touch(move, onButton, Touch::mouse);
    tick();
    EXPECT_EQ(stage.draw().size(), underAFinger + 1);
    EXPECT_EQ(snapshotOf(*room, {0, 0, 800, 480}).size(), 1 + underAFinger); // on white, without the cursor
    EXPECT_EQ(platform.cursor, Cursor::hand);
    // The mouse is still over the button, so hiding has to outrank the hand.
    stage.pointer().hide();
    tick();
    EXPECT_EQ(platform.cursor, Cursor::hidden);
}

TEST_F(Touching, AHandlerMayRemoveItsOwnClipWhichThenHearsNothingMore) {
    const Ref doll = room->child("doll"), hand = doll->child("hand");
    hand->listen(Event::frame, [this] { notes.push_back("frame"); });
    hand->listen(Event::down, [&] { doll->removeFromParent(); });
    doll->listen(Event::down, [this] { notes.push_back("doll"); });
    record(Event::down, "down");
    record(Event::click, "click");

    touch(down, {230, 10});
    touch(up, {230, 10});
    tick();
    // The removed doll is passed over, while the room still hears the press. The release makes no
    // click, since the pressed clip is gone.
    EXPECT_THAT(notes, ElementsAre("down hand"));
    EXPECT_TRUE(hand.isGone());
    // A Ref to a removed clip can still be used: the change has no effect and visible() answers
    // false.
    hand->setVisible(true);
    EXPECT_FALSE(hand->visible());
}

TEST_F(Touching, RemovalEndsTheDragAndTheTweensOfASubtreeForGood) {
    const Ref doll = room->child("doll"), boxed = room->child("boxed");
    stage.pointer().startDrag(doll);
    stage.tweens().start(boxed, {.to = {0, 0}, .onComplete = [this] { notes.push_back("arrived"); }});
    const Point dragged = doll->position(), flying = boxed->position();

    // The room is taken out and put straight back. Its parts are in place again, but neither the
    // drag nor the tween may resume, and the completion is not called.
    stage.root().addChild(room->takeFromParent());
    touch(down, {700, 400});
    tick(30);
    EXPECT_EQ(doll->position(), dragged);
    EXPECT_EQ(boxed->position(), flying);
    EXPECT_THAT(notes, IsEmpty());
}

} // namespace
} // namespace quillaby
