#pragma once

#include "clips/host.h"
#include "stage/actions.h"
#include "state/globals.h"

// The words of a clip script that act on the host, the global state and the sound. See also stage/script.h for
// `when` and `firstOf`, and stage/actions.h for the words that act on clips.
//
//     scripts.clip("PZ_clap_309")
//         .on(1, in(Hall | Level2, 2, dressRefresh))
//         .on(9, in(Level2, 2, checkFirst(4).from(1).exit(stop, handOff("normal"))));

namespace quillaby::script {

Row hostRow(HostKind hosts, int depth, Action action);

// A row that holds when the clip `depth` parents up is one of these hosts. Within it, that is the host.
template <class... Actions>
Row in(HostKind hosts, int depth, Actions... actions) {
    return hostRow(hosts, depth, all(std::move(actions)...));
}

// Operations and fields: `call(&Host::showHint, "h_doll")`, `set(&Host::busy, false)`, `set(&Globals::starFlag, true)`.

template <class Owner>
Owner* ownerIn(const Run& run) {
    if constexpr (std::is_base_of_v<Owner, Globals>)
        return &globals();
    else
        return run.host<Owner>();
}

template <class Owner, class... Parameters, class... Arguments>
Action call(void (Owner::*operation)(Parameters...), Arguments... arguments) {
    return [=](const Run& run) {
        if (Owner* owner = ownerIn<Owner>(run))
            (owner->*operation)(arguments...);
    };
}

template <class Owner, class Field, class Value>
Action set(Field Owner::*field, Value value) {
    return [=](const Run& run) {
        if (Owner* owner = ownerIn<Owner>(run))
            owner->*field = value;
    };
}

template <class Owner>
Action addOne(int Owner::*counter) {
    return [=](const Run& run) {
        if (Owner* owner = ownerIn<Owner>(run))
            ++(owner->*counter);
    };
}

template <class Owner, class Field, class Value>
Condition equals(Field Owner::*field, Value value) {
    return [=](const Run& run) {
        const Owner* owner = ownerIn<Owner>(run);
        return owner && owner->*field == value;
    };
}

template <class Owner>
Condition atLeast(int Owner::*counter, int limit) {
    return [=](const Run& run) {
        const Owner* owner = ownerIn<Owner>(run);
        return owner && owner->*counter >= limit;
    };
}

template <class Owner>
Condition isSet(bool Owner::*flag) {
    return equals(flag, true);
}

// The look.

void dressRefresh(const Run& run);
void doorWalkRefresh(const Run& run);
void dragRefresh(const Run& run);
void hintBabyPaint(const Run& run);
Action mouth(int shape);

// A child goes to the label that a look value or a host's text names, if it names one.
template <class Owner>
Action toValue(Subject subject, std::string Owner::*value) {
    return [=](const Run& run) {
        if (const Owner* owner = ownerIn<Owner>(run))
            subject(run)->gotoIfLabelled(owner->*value);
    };
}

// Sound.

Action cue(std::string_view key);
Action cueOnFirstPass(std::string_view key);
Action stopSound(SoundId id);
Action playSound(SoundId id);

// The effect starts again from its beginning, even one that loops; a cue alone leaves a running loop running.
inline Action cueAfresh(SoundId id, std::string_view key) {
    return all(stopSound(id), cue(key));
}

// Poses.

inline constexpr Subject currentBaby([](const Run& run) {
    const Host* host = run.host<Host>();
    return host ? host->currentBaby : Ref();
});

Action makeCurrent(Subject baby);

inline Action handOff(Target pose) {
    return holder.to(std::move(pose));
}

// A pose holder's frame: it stops, and silences each of Pimsy's voices but those it keeps.
Action poseKeeping(std::vector<SoundId> voices);

template <class... Voices>
Action pose(Voices... kept) {
    return poseKeeping({kept...});
}

// A prop that rests, and is one target under its own name.
void staticProp(const Run& run);

// Hints.

inline constexpr Subject bubble = hostChild("hint");
inline constexpr Subject demand = hostChild("hint.hint");
inline constexpr Subject hand = hostChild("hand");

Action showHint(std::string_view label);
Action setHintPos(float x, float y);

// A counted loop, on the host's talkCount unless it says otherwise. Every exit sets the counter back to 0.
class Loop {
public:
    enum class Form { checkFirst, countEqual, countAtLeast };

    Loop(Form form, int limit);

    // Without it, a pass that does not exit just plays on.
    Loop from(Target replay) const;

    template <class Owner>
    Loop counting(int Owner::*counter) const {
        Loop loop = *this;
        loop.counter_ = [counter](const Run& run) {
            Owner* owner = ownerIn<Owner>(run);
            return owner ? &(owner->*counter) : nullptr;
        };
        return loop;
    }

    template <class... Actions>
    Action exit(Actions... actions) const {
        return endingIn(all(std::move(actions)...));
    }

private:
    Action endingIn(Action exit) const;

    Form form_;
    int limit_;
    std::function<int*(const Run&)> counter_;
    Action replay_;
};

inline Loop checkFirst(int limit) { // limit + 1 passes
    return {Loop::Form::checkFirst, limit};
}

inline Loop countEqual(int limit) { // limit passes; entered at or above its limit it never exits
    return {Loop::Form::countEqual, limit};
}

inline Loop countAtLeast(int limit) { // limit passes, and always one
    return {Loop::Form::countAtLeast, limit};
}

} // namespace quillaby::script
