/*
 * Builds actions and rows that run later, on the Run they are given. Most wrap one Host method or
 * sound call; hostRow aims a row at a host further up, and Loop counts passes on a counter kept in
 * the host or the globals.
 */
#include "clips/vocabulary.h"

namespace quillaby::script {

// Condition and action both rebuild the Run at this depth, so the action finds the host that the
// condition tested. One shared bit is enough: Hall | Level2 holds in either.
Row hostRow(HostKind hosts, int depth, Action action) {
    const auto holds = [=](const Run& run) {
        const Host* found = Run{run.clip, depth}.host<Host>();
        return found && (found->kind & hosts) != 0;
    };
    return {holds, [=](const Run& run) { action(Run{run.clip, depth}); }};
}

void dressRefresh(const Run& run) {
    call (&Host::setDressVisibility)(run);
}

void doorWalkRefresh(const Run& run) {
    call (&Host::setGoBaby)(run);
}

void dragRefresh(const Run& run) {
    call (&Host::setDragBaby)(run);
}

void hintBabyPaint(const Run& run) {
    call (&Host::setHintBaby)(run);
}

Action mouth(int shape) {
    return self.ifThere("lips").to(shape);
}

Action cue(std::string_view key) {
    return call(&Host::playEffects, key);
}

Action cueOnFirstPass(std::string_view key) {
    return when(equals(&Host::talkCount, 0), cue(key));
}

Action stopSound(SoundId id) {
    return [id](const Run&) {
        // The pointer is null until Quillaby::Main sets it and again once the root is destroyed;
        // the action then does nothing.
        if (globals().soundController)
            soundController().stopSound(id);
    };
}

Action playSound(SoundId id) {
    return [id](const Run&) {
        if (globals().soundController)
            soundController().playSound(id);
    };
}

Action makeCurrent(Subject baby) {
    return [baby](const Run& run) { set(&Host::currentBaby, baby(run))(run); };
}

// No voices given silences all six; pose(SOUND_TALK) stops the clip and the other five.
Action poseKeeping(std::vector<SoundId> voices) {
    std::vector<Action> actions = {stop};
    for (SoundId voice : {SOUND_WATCH, SOUND_TENSED, SOUND_LAUGH, SOUND_SOB, SOUND_CLAP, SOUND_TALK})
        if (std::find(voices.begin(), voices.end(), voice) == voices.end())
            actions.push_back(stopSound(voice));
    return sequence(std::move(actions));
}

void staticProp(const Run& run) {
    stop(run);
    mouseChildrenOff(run);
}

Action showHint(std::string_view label) {
    return call(&Host::showHint, label);
}

Action setHintPos(float x, float y) {
    return call(&Host::setHintPos, x, y);
}

Loop::Loop(Form form, int limit) : form_(form), limit_(limit) {
    *this = counting(&Host::talkCount);
}

Loop Loop::from(Target replay) const {
    Loop loop = *this;
    loop.replay_ = replayFrom(std::move(replay));
    return loop;
}

Action Loop::endingIn(Action exit) const {
    return [loop = *this, exit](const Run& run) {
        int* count = loop.counter_(run);
        if (!count)
            return;
        const int passes = ++*count;
        // From 0 with a limit of 4, checkFirst exits on the fifth pass, the other two on the
        // fourth.
        const bool done = loop.form_ == Form::checkFirst   ? passes > loop.limit_
                          : loop.form_ == Form::countEqual ? passes == loop.limit_
                                                           : passes >= loop.limit_;
        // The counter is zeroed before the exit runs, so a value that the exit gives it stays.
        if (done) {
            *count = 0;
            exit(run);
        } else if (loop.replay_) {
            loop.replay_(run);
        }
    };
}

} // namespace quillaby::script
