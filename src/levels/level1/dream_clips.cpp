#include "levels/level1/clip_families.h"

// Pimsy in bed, and in the castle of her dream.

namespace quillaby::level1 {

using namespace script;

namespace {

void addBedtime(Scripts& scripts) {
    const auto turnsPage = [&](std::string_view symbol, Action then) {
        scripts.clip(symbol).on(2, inLevel(cue("pageturn"))).on(11, stop, inLevel(std::move(then)));
    };
    turnsPage("Mc_Babystndstp1readmysterybookcopy_548", handOff("pageturn1"));
    turnsPage("Mc_Babystndstp1pageturn1copy_551", all(hostChild("clock").setMouseTarget(false), handOff("reading")));

    // She reads aloud, and then the book may be taken from her.
    scripts.clip("Mc_Babystndstp1readinganimcopy_552")
        .on(1, inLevel(cue("popUpAppear")))
        .on(2, inLevel(cue("talk")))
        .on(30, inLevel(checkFirst(2).from("continuetalk").exit(play, stopSound(SOUND_TALK))))
        .on(33, stop, inLevel(hostChild("hitBook").setMouseTarget(true), hand.to("pick_book1"), handOff("reading1")));

    // She yawns twice, and her dream carries the level off to the castle.
    const Action driftAway = all(hostChild("btnPause").setMouseTarget(false), host.playFrom(2));
    scripts.clip("Mc_Babystndstp1sleeping_554").on(19, inLevel(countEqual(2).exit(stop, handOff("sleep_dream"))));
    scripts.clip("Mc_Babystndstp1sleepingcopy_557")
        .on(35, inLevel(countEqual(2).from("playA").exit(stopSound(SOUND_SLEEP), stop, driftAway)));
}

void addCastle(Scripts& scripts) {
    const Action wonderSeen = call(&Step1_Quillaby::checkComplete2);

    // The fountain delights her. The hall borrows her "wow", and adds its own ending.
    scripts.clip("Mc_Babystndstp1looklioncopy_742").on(15, afterPasses(3, cue("wow"), handOff("wow")));
    scripts.clip("Mc_Babystndstp1waw_408").on(13, stop, inLevel(when(demand.isAt("h_lion"), wonderSeen)));

    // She looks at the guards until their march makes her jump, or else grows afraid by herself.
    scripts.clip("Mc_Babystndstp1lookguardcopy_743").on(1, afterPasses(3, handOff("scare")));
    scripts.clip("Mc_Babystndstp1scaryexp_744").on(16, inLevel(wonderSeen));
    scripts.clip("Mc_Babystndstp1scared_409").on(13, inLevel(wonderSeen));
    scripts.clip("PZ_SCARE_352").on(13, afterPasses(3, wonderSeen));

    // The door has opened, and she wants to go in.
    scripts.clip("Mc_Babystndstp1exictedexp_424")
        .on(13, inLevel(showHint("h_pimsy2"), bubble.setScaleX(-1), setHintPos(371, 155), handOff("normal")));
}

} // namespace

void addDreamClips(Scripts& scripts) {
    addBedtime(scripts);
    addCastle(scripts);
}

} // namespace quillaby::level1
