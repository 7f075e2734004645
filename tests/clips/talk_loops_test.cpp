/*
 * Checks how a talking clip repeats under its host's talk count, and how a holder's pose decides
 * which voices go on sounding. In the loop tests a four-frame clip notes a pass on its first frame
 * and runs the loop on its last, and the tests read those notes while ticking. The voice tests
 * move a bare holder between labelled frames and ask a sound controller, backed by a fake device,
 * what still plays.
 */
#include "clips/vocabulary.h"
#include "sound/sound_controller.h"
#include "support/small_stage.h"

#include <set>

namespace quillaby {
namespace {

using namespace script;

// A host with one pose holder; its pose plays four frames, and its loop frame is the last.
constexpr const char* art = R"(
host: {layers: [{show: holder, name: pimsy}]}
holder:
  rest: true
  labels: [normal, watch, tense, laugh]
  layers:
    - {show: talker, name: inbaby, frames: normal}
talker: {frames: 4}
)";

// One row of the table: the loop's form and limit, the count found on entry, and the passes and
// count expected afterwards. Check-first allows a pass more than the others: limit 2 from 0 gives
// 3 passes, where count-at-least gives 2.
struct Stretch {
    Loop (*form)(int);
    const char* name;
    int limit, countBefore;
    int passes, countAfter;
};

// Passes of one stretch, by the talk count that an earlier clip left behind.
constexpr Stretch stretches[] = {
    {checkFirst, "check-first", 2, 0, 3, 0},      {checkFirst, "check-first", 2, 1, 2, 0},
    {checkFirst, "check-first", 2, 5, 1, 0},      {checkFirst, "check-first", 6, 0, 7, 0},
    {countEqual, "count-equal", 1, 0, 1, 0},      {countEqual, "count-equal", 3, 0, 3, 0},
    {countEqual, "count-equal", 3, 2, 1, 0},      {countAtLeast, "count-at-least", 1, 0, 1, 0},
    {countAtLeast, "count-at-least", 1, 4, 1, 0}, {countAtLeast, "count-at-least", 2, 0, 2, 0},
    {countAtLeast, "count-at-least", 2, 1, 1, 0},
};

class TalkLoops : public SmallStage {
protected:
    // Frame 1 notes the pass and frame 4 runs the loop action. The root keeps the host, so the
    // returned reference must not be used after the root's children are removed.
    Host& showHost(const Action& atLoopFrame) {
        scripts.clip("talker").on(1, note("pass")).on(4, in(AnyHost, 2, atLoopFrame));
        load(art);
        Ref made = stage.root().addChild(stage.make<Host>(std::string_view("host"), Level2));
        stage.tidyUp();
        return *made.as<Host>();
    }

    // The passes until the exit, or until a cap.
    int passesUntilExit(int cap = 12) {
        int passes = 0;
        // The talker has four frames, so a cap of 12 allows 48 ticks. Notes are read before each
        // tick because showing the host has already entered frame 1.
        for (int ticks = 0; ticks < 4 * cap; ++ticks) {
            for (const std::string& entry : takeNotes()) {
                if (entry == "exit")
                    return passes;
                passes += entry == "pass";
            }
            tick();
        }
        return -1;
    }
};

TEST_F(TalkLoops, EachFormPlaysItsPassesAndEveryExitSetsTheCountBack) {
    for (const Stretch& stretch : stretches) {
        SCOPED_TRACE(testing::Message() << stretch.name << " loop, limit " << stretch.limit << ", entered with "
                                        << stretch.countBefore);
        stage.root().removeChildren();
        Host& host = showHost(stretch.form(stretch.limit).from(1).exit(stop, note("exit")));
        // Set after showing but before the first tick: the loop frame, where the count is read, is
        // still three ticks off.
        host.talkCount = stretch.countBefore;
        EXPECT_EQ(passesUntilExit(), stretch.passes);
        EXPECT_EQ(host.talkCount, stretch.countAfter);
    }
}

TEST_F(TalkLoops, ACountEqualLoopEnteredAtItsLimitReplaysUntilItsHolderMoves) {
    Host& host = showHost(countEqual(1).from(1).exit(stop, note("exit")));
    host.talkCount = 1;
    // The count is raised before it is compared, so it goes from 1 to 2 at the first loop frame
    // and has passed the limit for good. The cap of 5 gives 20 ticks.
    EXPECT_EQ(passesUntilExit(5), -1);
    EXPECT_GE(host.talkCount, 5) << "the count grows each pass";

    host.child("pimsy")->gotoAndStop("watch");
    EXPECT_FALSE(host.find("pimsy.inbaby"));
}

TEST_F(TalkLoops, AFirstPassCueKeepsQuietWhenAnInterruptedClipLeftACount) {
    std::vector<int> heard;
    const Action listen = [&](const quillaby::Run& run) { heard.push_back(run.host<Host>()->talkCount); };
    // The cue stands before the loop, so it sees the count before this pass changes it. From 0 the
    // three passes meet 0, 1 and 2, and only the first is heard.
    Host& host = showHost(all(when(equals(&Host::talkCount, 0), listen), checkFirst(2).from(1).exit(stop)));
    tick(12);
    EXPECT_EQ(heard, std::vector<int>{0});

    heard.clear();
    host.talkCount = 1;
    host.child("pimsy")->gotoAndStop("watch");
    // Going away and back places a new talker at frame 1, while the count of 1 stays on the host.
    host.child("pimsy")->gotoAndStop("normal");
    tick(12);
    EXPECT_TRUE(heard.empty());
}

// A device on which every sound plays until it is stopped.
struct Speakers final : Audio {
    Recording load(std::span<const std::uint8_t>, Decoding) override { return {}; }
    std::optional<Channel> play(Recording, int, double) override {
        return *playing.insert(static_cast<Channel>(++starts)).first;
    }
    void stop(Channel channel) override { playing.erase(channel); }
    void stopAll() override { playing.clear(); }
    void setVolume(Channel, double) override {}
    bool isPlaying(Channel channel) override { return playing.contains(channel); }
    double position(Channel) override { return 0; }

    std::set<Channel> playing;
    int starts = 0;
};

// The holder's frames keep the voices of their poses, and stop all of Pimsy's others.
class Voices : public SmallStage {
protected:
    void SetUp() override {
        scripts.clip("holder")
            .on(1, pose())
            .on(2, pose(SOUND_WATCH))
            .on(3, pose(SOUND_TENSED))
            .on(4, pose(SOUND_CLAP, SOUND_LAUGH));
        load(art);
        holder = show("holder");
        globals().soundController = &controller;
    }
    // The controller dies with the fixture, so the global pointer must not outlast it.
    void TearDown() override { globals().soundController = nullptr; }

    std::vector<SoundId> playing() const {
        std::vector<SoundId> voices;
        for (SoundId voice : {SOUND_WATCH, SOUND_TENSED, SOUND_LAUGH, SOUND_SOB, SOUND_CLAP, SOUND_TALK, SOUND_CLICK})
            if (controller.sounds[voice] && controller.sounds[voice]->isPlaying())
                voices.push_back(voice);
        return voices;
    }

    Speakers speakers;
    SoundController_Quillaby controller{speakers, Library()};
    Ref holder;
};

TEST_F(Voices, APoseSilencesEveryVoiceButThoseItKeeps) {
    struct Case {
        const char* pose;
        std::vector<SoundId> sounding, left;
    };
    const Case cases[] = {
        {"watch", {SOUND_WATCH, SOUND_LAUGH, SOUND_TALK}, {SOUND_WATCH}},
        {"tense", {SOUND_WATCH, SOUND_SOB}, {}},
        {"laugh", {SOUND_LAUGH, SOUND_CLAP, SOUND_TENSED}, {SOUND_LAUGH, SOUND_CLAP}},
        {"normal", {SOUND_WATCH, SOUND_TENSED, SOUND_LAUGH, SOUND_SOB, SOUND_CLAP, SOUND_TALK}, {}},
        {"normal", {SOUND_CLICK, SOUND_SOB}, {SOUND_CLICK}}, // not her voice
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.pose);
        // A move to the pose already shown runs nothing, so each case starts from another pose.
        holder->gotoAndStop(test.pose == std::string_view("normal") ? "laugh" : "normal");
        for (SoundId sound : test.sounding)
            controller.playSound(sound);
        holder->gotoAndStop(test.pose);
        EXPECT_EQ(playing(), test.left);
        controller.stopAllSoundEffects();
    }
}

TEST_F(Voices, AVoiceCuedRightAfterTheMoveSoundsAndAMoveToThePoseShownStopsNothing) {
    controller.playSound(SOUND_WATCH);
    holder->gotoAndStop("tense");
    controller.playSound(SOUND_TENSED);
    EXPECT_EQ(playing(), std::vector<SoundId>{SOUND_TENSED});

    controller.playSound(SOUND_SOB);
    // The holder is on this frame already, so its pose is not run again and the sob goes on,
    // though tense keeps only its own voice.
    holder->gotoAndStop("tense");
    EXPECT_EQ(playing(), (std::vector<SoundId>{SOUND_TENSED, SOUND_SOB}));
}

TEST_F(Voices, WithoutASoundControllerAPoseStillStops) {
    globals().soundController = nullptr;
    holder->gotoAndPlay("watch");
    // Two ticks would carry a playing holder from frame 2 to frame 4, labelled laugh.
    tick(2);
    EXPECT_EQ(holder->label(), "watch");
}

} // namespace
} // namespace quillaby
