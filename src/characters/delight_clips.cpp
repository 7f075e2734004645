#include "characters/clip_families.h"

// How she answers a new colour, a touch of makeup or a jewel. Each host has its own way to end the reaction.

namespace quillaby::script {
namespace {

Action backToNormal() {
    return handOff("normal");
}

// Level 4: she has admired the jewel.
Action jewelAdmired() {
    return posedIn(Level4, countEqual(1).exit(stop, call(&Host::expDone)));
}

// The makeup zoom takes taps again.
template <class... Actions>
Action zoomGoesOn(Actions... first) {
    return inZoom(stop, set(&Host::busy, false), first..., handOff("normalzoom"));
}

// Level 2 draws one of these for each colour from the palette.
void addColourReactions(Scripts& scripts) {
    const auto reaction = [&](std::string_view symbol) -> ClipScript& {
        return scripts.clip(symbol).on(1, refreshIn(hallAndLevels));
    };
    const auto repeated = [](int limit) {
        return posedIn(Level2, checkFirst(limit).from(1).exit(stop, backToNormal()));
    };

    reaction("PZ_LaughFr_288").on(5, repeated(4));
    reaction("PZ_clap_309").on(9, repeated(4));
    reaction("PZ_oncheekexp_940").on(15, repeated(2));
    reaction("PZ_BeautifullA_941")
        .on(3, posedIn(Level2, cue("bful")))
        .on(24, posedIn(Level2, checkFirst(1).from("continuetalk").exit(play)))
        .on(27, posedIn(Level2, backToNormal()));

    // When the palette has flown away she laughs, and asks for the wand.
    reaction("PZ_Laughfrafterbutterfly_936")
        .on(5, posedIn(Level2, checkFirst(4).from(1).exit(stop, showHint("h_pimsywand"), bubble.flip(),
                                                          setHintPos(589, 152), backToNormal())));

    // She looks into the hand mirror.
    scripts.clip("PZ_Lookmirrorinhand_944")
        .on(4, posedIn(Level3, cue("wow")))
        .on({1, 4, 7, 10}, refreshIn(Level2 | Level3))
        .on(13, repeated(2), posedIn(Level3, stop, dressRefresh, handOff("fkissmirror")));
}

void addNiceAndWow(Scripts& scripts) {
    const Action countAnew = set(&Host::talkCount, 0);

    scripts.clip("PZ_Hairstyleisapplies_1190")
        .on({1, 3, 9, 12, 15, 16}, refreshIn(Level4), inZoom(dressRefresh))
        .on(6, posedIn(Level4, cue("nice"), dressRefresh), inZoom(cue("nice")))
        .on(18, jewelAdmired(), zoomGoesOn(countAnew));

    const auto nice = [&](std::string_view symbol, int spoken, int last, Action inTheZoom) {
        scripts.clip(symbol)
            .on(1, refreshIn(hallAndLevels), inZoom(dressRefresh))
            .on(spoken, posedIn(Level4, cueOnFirstPass("nice")), inZoom(cueOnFirstPass("nice")))
            .on(last, stop, posedIn(Level2, backToNormal()), jewelAdmired(), inTheZoom);
    };
    nice("PZ_Nice2_938", 2, 15, zoomGoesOn(countAnew));
    nice("PZ_Nice2_zoomIn_step3_1110", 3, 11, zoomGoesOn(countAnew, call(&Host::resetGlow)));

    // In level 3 the box has opened on the makeup, and she asks to be made up.
    const auto paintOwnLips = [](const Run& run) { paintLips(run.clip); };
    scripts.clip("PZ_WowFr_321")
        .on(1, posedIn(Level4, paintOwnLips), refreshIn(hallAndLevels))
        .on(5, posedIn(Level2 | Level4, cue("wow")))
        .on({5, 7, 9}, refreshIn(Level4))
        .on(11, stop, posedIn(Level4, call(&Host::wowDone)), posedIn(Level2, backToNormal()),
            posedIn(Level3, demand.to("h_pimsyclick"), bubble.to("end"), hand.to("hand_pimsyzoom"),
                    set(&Host::responseTime, 0), backToNormal()));

    scripts.clip("PZ_Bracelet_1193")
        .on({1, 4, 7, 10, 16, 20, 24, 28, 30, 33}, refreshIn(Level4 | WinScreen))
        .on(12, posedIn(Level4, cue("nice")))
        .on(35, jewelAdmired());
}

void addKisses(Scripts& scripts) {
    scripts.clip("PZ_kiss_324")
        .on({1, 4, 8, 10}, refreshIn(Level2), inZoom(dressRefresh))
        .on(4, posedIn(Level2, cue("kiss")))
        .on(6, inZoom(cue("kiss"), dressRefresh))
        .on(13, stop, posedIn(Level2, dressRefresh, backToNormal()), zoomGoesOn(dressRefresh));

    scripts.clip("PZ_kissmakeup_1189")
        .on(8, posedIn(Level4, cue("kiss")))
        .on({1, 5, 6, 8, 11, 14}, refreshIn(Level2 | Level4))
        .on(16, jewelAdmired());

    // She kisses her picture in the hand mirror, puts it down and asks for the wand.
    scripts.clip("PZ_kissmirror_947")
        .on({1, 5, 7, 9, 12}, refreshIn(Level3))
        .on(8, posedIn(Level2 | Level3, cue("kiss")))
        .on(15, stop, posedIn(Level3, dressRefresh, hostChild("hMirror").to(1), showHint("h_wand1"), backToNormal()));
}

} // namespace

void addDelightClips(Scripts& scripts) {
    addColourReactions(scripts);
    addNiceAndWow(scripts);
    addKisses(scripts);
}

} // namespace quillaby::script
