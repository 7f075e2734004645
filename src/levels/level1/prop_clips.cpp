#include "levels/level1/clip_families.h"

// The toys, the cat, and the wonders of the castle.

namespace quillaby::level1 {

using namespace script;

namespace {

// A tapped plaything shows off three times, and comes to rest.
Row thrice(int Step1_Quillaby::*counter, Action ending = all()) {
    return inLevel(checkFirst(2).counting(counter).from(1).exit(stop, std::move(ending), holder.to(1)));
}

void addPlaythings(Scripts& scripts) {
    // The car: parked, steered by the remote for as long as she plays, and off on its own.
    scripts.clip("Mc_Car_569").on(1, staticProp, stopSound(SOUND_CAR)).on(2, staticProp);
    scripts.clip("Mc_Caranimationcopy_570").on(1, inLevel(cue("car"))).on(21, inLevel(stopSound(SOUND_CAR)));
    scripts.clip("Mc_Caranimation_572")
        .on(1, inLevel(cue("car")))
        .on(31, inLevel(stopSound(SOUND_CAR)), thrice(&Step1_Quillaby::carCount));

    scripts.clip("pinanoplayinganim_565").on(30, thrice(&Step1_Quillaby::pianoCount, stopSound(SOUND_IPIANO)));
    scripts.clip("clockanim_537").on(5, thrice(&Step1_Quillaby::clockCount));
    scripts.clip("butterflyanim_540").on(9, thrice(&Step1_Quillaby::bflyCount));
    scripts.clip("sball0anim_633")
        .on(10, inLevel(countEqual(1).counting(&Step1_Quillaby::ballCount).exit(stop, holder.to(1))));
}

void addCat(Scripts& scripts) {
    // It jumps onto the table while she is on the phone.
    scripts.clip("cathit_697").on(1, mouseTargetOn, mouseChildrenOff);
    scripts.clip("katyjumpontablecopy_628").on({9, 21}, inLevel(cue("catEntry"))).on(26, stop, holder.to("play"));

    // On the rug it has the ball to itself for a while.
    scripts.clip("standnormalcopy_623")
        .on(1, inLevel(hostChild("ball").hide()))
        .on(25, afterPasses(3, hostChild("ball").show()));

    // The falling book frightens it away.
    scripts.clip("catscareanim_618").on(2, inLevel(cue("catAngry"))).on(13, inLevel(holder.to("go")));
    scripts.clip("cattablegotout_611").on({15, 38}, in(AnyHost, 2, cue("catEntry"))).on(60, stop, holder.to("blank"));
}

void addWonders(Scripts& scripts) {
    // The lion fountain: dry, and running.
    scripts.clip("LoinwaterA_745").on(1, stop).on(2, staticProp);

    // The guard's march startles her.
    scripts.clip("Soldercopy_736")
        .on(2, inLevel(cue("guard")))
        .on(7, inLevel(stopSound(SOUND_GUARD), cue("shockSound"), hostChild("pimsy2").to("Scary exp"),
                       holder.nextFrame()));

    // The statue greets until a sparkle has opened the door. The hall adds its own doors to the sparkles.
    scripts.clip("NamaskarstatueA_752").on(1, staticProp).on(3, replayFrom(2));
    scripts.clip("Weldoor_727").on(1, staticProp);
    scripts.clip("Mc_Staranimation_197").on(1, stop);
    for (std::string_view sparkle : {"Mc_Staranimation_197", "Mc_Staranimationcopy2_199"})
        scripts.clip(sparkle).on(5, stop, inLevel(call(&Step1_Quillaby::openDoor)));

    // She walks in, and the door shuts behind her.
    scripts.clip("PZgoinside_336").on({1, 24}, stop).on(18, in(Level1, 1, hostChild("door").to(1)));
}

} // namespace

void addPropClips(Scripts& scripts) {
    addPlaythings(scripts);
    addCat(scripts);
    addWonders(scripts);
}

} // namespace quillaby::level1
