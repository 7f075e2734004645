/*
 * Checks how clips move between frames and when their scripts run. Scripts append notes, so the
 * order of the notes is the order of execution. Tests that need scripts register them before they
 * load the art and show a clip. The clip is then advanced by ticks or moved directly, and notes,
 * frames and labels are compared.
 */
#include "stage/actions.h"
#include "support/small_stage.h"

namespace quillaby {
namespace {

using namespace script;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The keys under show are the holder's labels in frame order: idle is 1, wave 2 and nap 3, where
// that layer is empty. The holder rests, so ticks advance its children but not itself. The shadow
// spans frames 1 and 2 and outlives a move between them.
constexpr const char* art = R"(
holder:
  rest: true
  layers:
    - {show: {idle: blink, wave: wave, nap: ~}, name: inbaby}
    - {show: dot, name: shadow, frames: idle..wave}
blink: {frames: 3}
wave: {frames: 5, labels: {start: 2, again: 4}}
dot: {}
)";

using ClipRunner = SmallStage;

TEST_F(ClipRunner, APlayingClipWrapsEvenWhenHiddenButAOneFrameClipNeverReenters) {
    scripts.clip("blink").on(1, note("first")).on(3, note("last"));
    scripts.clip("dot").on(1, note("dot"));
    load(art);
    const Ref clip = show("holder");
    EXPECT_THAT(takeNotes(), ElementsAre("first", "dot"));

    clip->setVisible(false);
    // Blink goes from frame 1 through 2, 3 and 1 to 2, which is why the later stop holds it at 2.
    tick(4);
    EXPECT_THAT(takeNotes(), ElementsAre("last", "first"));
    clip->child("inbaby")->stop();
    tick(4);
    EXPECT_EQ(clip->child("inbaby")->frame(), 2);
}

TEST_F(ClipRunner, AMoveRunsItsScriptAndThenThoseOfTheNewChildrenBeforeItReturns) {
    scripts.clip("holder").on(2, when(child("inbaby").exists(), note("holder")));
    scripts.clip("wave").on(1, note("wave"));
    load(art);
    const Ref clip = show("holder"), blink = clip->child("inbaby"), shadow = clip->child("shadow");

    // The holder's script already finds the new child, but that child's own first script runs
    // after it.
    clip->gotoAndStop("wave");
    EXPECT_THAT(takeNotes(), ElementsAre("holder", "wave"));
    EXPECT_FALSE(blink);
    EXPECT_EQ(clip->child("shadow"), shadow);

    tick(2);
    // A move to the frame it is on changes nothing, so the child keeps the frame 3 it reached in
    // two ticks. Going by way of nap drops both children, and wave comes back at frame 1.
    clip->gotoAndStop("wave");
    EXPECT_THAT(takeNotes(), IsEmpty());
    EXPECT_EQ(clip->child("inbaby")->frame(), 3);

    clip->gotoAndStop("nap");
    clip->gotoAndStop("wave");
    EXPECT_FALSE(shadow);
    EXPECT_EQ(clip->child("inbaby")->frame(), 1);
}

TEST_F(ClipRunner, AClipBroughtOrMovedDuringATickWaitsForTheNext) {
    const auto startOther = [](const auto& run) { run.clip.stage().root().child("other")->gotoAndPlay(4); };
    scripts.clip("blink").on(2, startOther, holder.to("wave"));
    load(art);
    const Ref clip = show("holder"), other = show("wave");
    other->setName("other");
    tick();
    // Both clips got their place during this tick, so they stand at 1 and 4 rather than 2 and 5.
    EXPECT_EQ(clip->child("inbaby")->frame(), 1);
    EXPECT_EQ(other->frame(), 4);
    tick();
    EXPECT_EQ(clip->child("inbaby")->frame(), 2);
    EXPECT_EQ(other->frame(), 5);
}

TEST_F(ClipRunner, AClipThatMovesItselfRunsOnlyTheScriptOfWhereItEndsUpAfterwards) {
    // Frame 3 asks for 2 and then for 3, where it already is, so no script runs again. Frame 5
    // asks for 2 and then 1: the last request wins, its note comes after "5", and the clip ends up
    // stopped.
    scripts.clip("wave")
        .on(1, note("1"))
        .on(2, note("2"))
        .on(3, self.to(2), replayFrom(3), note("3"))
        .on(4, stop, play)
        .on(5, replayFrom(2), self.to(1), note("5"));
    load(art);
    const Ref clip = show("wave");
    tick(10);
    EXPECT_THAT(notes, ElementsAre("1", "2", "3", "5", "1"));
    EXPECT_EQ(clip->frame(), 1);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(ClipRunner, ANewClipThatIsMovedRunsItsFirstScriptFirst) {
    scripts.clip("holder").on(2, child("inbaby").playFrom("again"), note("holder"));
    scripts.clip("wave").on(1, stop, note("1")).on(4, note("4"));
    load(art);
    const Ref clip = show("holder");
    clip->gotoAndStop(2);
    // The child's first script has to run before the move. Otherwise its stop would end the
    // playing that playFrom started.
    EXPECT_THAT(notes, ElementsAre("1", "4", "holder"));
    EXPECT_TRUE(clip->child("inbaby")->isPlaying());
}

TEST_F(ClipRunner, AClipThatRemovesItselfFinishesItsScriptButReachesNothing) {
    scripts.clip("blink")
        .on(1, note("1"))
        .on(2, holder.to("wave"), holder.to("nap"), holder.hide(), replayFrom(1), note("finished"))
        .on(3, note("3"));
    load(art);
    const Ref clip = show("holder"), blink = clip->child("inbaby");
    // The move to wave removes blink in the middle of its own script. Its later steps no longer
    // reach the holder, so nap and hide have no effect, yet the note is still taken.
    tick(5);
    EXPECT_THAT(notes, ElementsAre("1", "finished"));
    EXPECT_EQ(clip->label(), "wave");
    EXPECT_TRUE(clip->visible());
    EXPECT_TRUE(blink.isGone());
    EXPECT_THAT(platform.misses, IsEmpty());
}

TEST_F(ClipRunner, EveryRowThatHoldsRunsButOnlyTheFirstOfAlternatives) {
    const Condition yes = holder.isAt("idle"), no = holder.isNamed("nobody");
    scripts.clip("dot")
        .on(1, when(yes, note("a")), when(no, note("b")))
        .on(1, firstOf(when(no, note("c")), when(yes, note("d")), otherwise(note("e"))), when(yes, note("f")));
    load(art);
    show("holder");
    EXPECT_THAT(notes, ElementsAre("a", "d", "f"));
}

TEST_F(ClipRunner, FramesOutsideGoToTheNearestEndAndALabelReachesToTheNext) {
    load(art);
    const Ref clip = show("wave");
    const std::tuple<int, int, const char*> cases[] = {{3, 3, "start"}, {-2, 1, ""}, {99, 5, "again"}};
    for (const auto& [asked, frame, label] : cases) {
        clip->gotoAndStop(asked);
        EXPECT_EQ(clip->frame(), frame);
        EXPECT_EQ(clip->label(), label);
    }
    clip->nextFrame();
    EXPECT_EQ(clip->frame(), 5);
}

TEST_F(ClipRunner, OnlyWhatMustExistIsRecordedAsAMiss) {
    scripts.clip("ghost").on(1, stop);
    scripts.clip("blink").on(4, stop);
    load(art);
    const Ref clip = show("wave");
    // A failed find or gotoIfLabelled is silent, and so are calls on the empty result. On a real
    // clip, child and gotoAndStop record a miss, and the failed move leaves the clip playing.
    clip->find("maybe")->child("deeper")->gotoAndStop("nowhere");
    clip->gotoIfLabelled("maybe");
    clip->child("hat");
    clip->gotoAndStop("bow");
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_THAT(platform.misses,
                UnorderedElementsAre("no symbol 'ghost' for its script", "blink has no frame 4 for its script",
                                     "wave has no child 'hat'", "wave has no label 'bow'"));
}

TEST_F(ClipRunner, TheArtCanCueChildrenMakeThemFollowAndPlayOnce) {
    load(R"(
eye: {rest: true, labels: [open, shut]}
face:
  once: true
  frames: 4
  layers:
    - {show: eye, name: glint, follow: eye}
    - {show: eye, name: eye, frame: {1: open, 3: shut}}
)");
    const Ref face = show("face");
    tick();
    EXPECT_EQ(face->child("glint")->label(), "open");
    tick();
    EXPECT_EQ(face->child("glint")->label(), "shut");
    // The clip stops at frame 4, where a wrapping one would be at 2 by now.
    tick(3);
    EXPECT_EQ(face->frame(), 4);
    EXPECT_FALSE(face->isPlaying());
}

} // namespace
} // namespace quillaby
