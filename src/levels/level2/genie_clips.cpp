#include "levels/level2/wardrobe_clips.h"

// The genie's poses, in the order in which he plays them. He and Pimsy hand the talk to and fro.

namespace quillaby::script::wardrobe {

void addGenie(Scripts& scripts) {
    const Action talksOn = inLevel(checkFirst(2).from("continuetalk").exit(play));

    // He greets her, and listens.
    scripts.clip("Mc_GenieAdialog_876")
        .on(2, inLevel(cue("genieHi")))
        .on(19, talksOn)
        .on(21, stop, inLevel(pimsy1.to("weardress"), handOff("lookpimsy")));

    // "No problem!" He asks for a tap.
    scripts.clip("vorn_Mc_GenieAdialogproblem_877")
        .on(3, inLevel(cue("genieOk")))
        .on(15, inLevel(countAtLeast(1).exit(play, pimsy1.to("normal"))))
        .on(17, stop, inLevel(pimsy1.to("normal"), showGHint("h_genie"), handOff("normal")));

    // He conjures the wand, and holds it out.
    scripts.clip("Mc_GenieAmagicwand_881").on(17, stop, inLevel(pimsy1.to("lookhappy"), handOff("Appear magic stick")));
    scripts.clip("Mc_GenieAmagicstick_884")
        .on(2, inLevel(cue("wandAppear")))
        .on(17, stop,
            inLevel(set(&Host::responseTime, 0), pimsy1.to("normal"), showGHint("h_wand"), handOff("Expnormalwand")));

    // He teaches her to use it.
    scripts.clip("vorn_Mc_GenieAdialogsolvethrice_879")
        .on(16, talksOn)
        .on(18, stop, inLevel(pimsy1.to("ok"), handOff("lookpimsy")));

    // He blows a kiss and vanishes; she asks to be carried to the palette.
    scripts.clip("Mc_GenieAFlankkiss_887").on(18, handOff("disappear"));
    scripts.clip("Mc_GenieAFlankkissAbutterfly_891").on(17, handOff("disappear"));
    scripts.clip("Geniedisappear_889")
        .on(2, inLevel(cue("genieDisappear")))
        .on(17, stop, inLevel(showHint("h_pimsy33")));

    // His bubble tells the level when it has popped.
    scripts.clip("hintbubblegeniestp3_976").on(1, stop).on(3, stop, onLevel(call(&Level::actGHint)));
}

} // namespace quillaby::script::wardrobe
