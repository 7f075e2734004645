/*
 * Picks the next pose and sound for a baby left waiting, from her current pose label, the host's
 * kind and whether the hint has been given. Whole labels are tried first, then parts of labels for
 * poses with a prop; if nothing fits, she stays as she is.
 */
#include "levels/skeleton/idle_reaction.h"

namespace quillaby {
namespace {

struct Mood {
    std::string_view pose;
    bool onlyOnceHinted;
    std::string_view next;
    std::string_view cue;
    HostKind hosts = AnyHost;
    std::string_view hushFirst = {}; // a cue that quiets the last pose's voice before the next one sounds
};

// The first fitting row wins, so order matters: once hinted, watch turns to tense, and only before
// that does it fall through to normal. Likewise the Level4 row for tense must precede the general
// one.
constexpr Mood moods[] = {
    {"normal", false, "watch", "watch"},   {"watch", true, "tense", "tense"},
    {"watch", false, "normal", ""},        {"with bunny", true, "Exptensebunny", "tense"},
    {"tense", true, "sob", "sob", Level4}, {"sob", true, "tense", "tense", Level4, "stopSob"},
    {"tense", true, "sobbing", "sobbing"}, {"sobbing", true, "tense", "tense"},
};

// With something in her hands she has three poses side by side, such as "Expnormalbook" to "Expsobbingbook".
struct MoodWithProp {
    std::string_view posePart;
    bool onlyOnceHinted;
    int frames;
    std::string_view cue;
};

constexpr MoodWithProp moodsWithProp[] = {
    {"Expnormal", true, +1, "tense"},
    {"Exptense", false, +1, "sobbing"},
    {"Expsobbing", false, -1, "tense"},
};

} // namespace

void growImpatient(Host& host) {
    const Ref baby = host.currentBaby;
    for (const Mood& mood : moods) {
        if (baby->label() == mood.pose && (mood.hosts & host.kind) != 0 &&
            (host.pimsyHintCalled || !mood.onlyOnceHinted)) {
            baby->gotoAndStop(mood.next);
            if (!mood.hushFirst.empty())
                host.playEffects(mood.hushFirst);
            host.playEffects(mood.cue);
            // Without this return, normal just turned to watch would match a watch row below in
            // the same call.
            return;
        }
    }
    for (const MoodWithProp& mood : moodsWithProp) {
        if (baby->label().find(mood.posePart) != std::string_view::npos &&
            (host.pimsyHintCalled || !mood.onlyOnceHinted)) {
            // The move is relative, so the three poses of a prop must stay on neighbouring frames.
            baby->gotoAndStop(baby->frame() + mood.frames);
            host.playEffects(mood.cue);
            return;
        }
    }
}

} // namespace quillaby
