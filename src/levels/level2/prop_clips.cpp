#include "levels/level2/wardrobe_clips.h"

// The things in the wardrobe room.

namespace quillaby::script::wardrobe {
namespace {

constexpr Subject pimsy = hostChild("pimsy");

void addRoom(Scripts& scripts) {
    // The curtains open on Pimsy.
    scripts.clip("Eyeviewanimation_811").on(12, stop, onLevel(pimsy.to("lookweb"), makeCurrent(pimsy)));

    // The gloom, which the wand lifts.
    scripts.clip("Mc_Blackpatch1_804").on(1, stop, mouseTargetOff, mouseChildrenOn).on(6, stop);

    // A pot shakes three times.
    scripts.clip("Madakshakinganim_758")
        .on(5, inLevel(checkFirst(2).counting(&Level::potCount).from(1).exit(stop, holder.to(1))));

    // The lamp rattles until it is taken, and frightens her the first time.
    scripts.clip("Genielampcopy_809")
        .on(20, inLevel(cue("shakeLamp")))
        .on(30, inLevel(stopSound(SOUND_SHAKELAMP), addOne(&Level::waitCount),
                        when(equals(&Level::waitCount, 1), pimsy1.to("scare")), replayFrom(1)));

    // The wand hops on its cushion.
    scripts.clip("magicstickcopy_806").on(5, stop, holder.to(1));

    // The content of her bubble; its last three pictures show her.
    scripts.clip("Mc_hintbubblepimsystp21111111_971").on(1, stop).on(range(10, 12), inLevel(hintBabyPaint));
}

void addCobwebs(Scripts& scripts) {
    const Action wipedAway = all(stop, inLevel(addOne(&Level::cleanCount)));

    // A plain cobweb, and the one whose spider the broom wakes.
    scripts.clip("Spidernet2copy_795").on(1, stop).on(5, wipedAway);
    scripts.clip("Spidernet1copy_791")
        .on(1, stop)
        .on(4, inLevel(stopSound(SOUND_WATCH), cue("spiderMove"), hostChild("spider").to(2)))
        .on(6, wipedAway);

    // The spider drops beside her, and is gone for good.
    scripts.clip("Mc_Spiderrss_803")
        .on(20, inLevel(pimsy.to("Spider scared")))
        .on(28, stopSound(SOUND_SPIDERMOVE))
        .on(30, stop, holder.hide());
}

void addDressesAndPalette(Scripts& scripts) {
    // The palette flies in, waits for Done, and flies off.
    scripts.clip("Mc_SButterfly_953")
        .on(1, stop)
        .on(2, onLevel(cue("butterFlyAppear")))
        .on(15, stopSound(SOUND_BUTTERFLYAPPEAR), stop, onLevel(call(&Level::butterFlyGlow)))
        .on(31, stop);

    // A dress on its hanger, the four in small, and the butterfly as one picture.
    for (std::string_view symbol : {"PZ_dress_01copy2_775", "mc_DressIcons_965", "Butterfly1_954"})
        scripts.clip(symbol).on(1, staticProp);

    // A button that takes touches once it has bloomed.
    scripts.clip("Doorroombtncopy_967").on(1, stop, mouseTargetOff).on(6, staticProp, mouseTargetOn);

    // The four dresses spring up, each in its own colour.
    scripts.clip("Dressupobjectbox_964")
        .on(7, stop, child("dRed").to("d1"), child("dPink").to("d2"), child("dBlue").to("d3"), child("dGreen").to("d4"))
        .on(13, stop);
}

} // namespace

void addProps(Scripts& scripts) {
    addRoom(scripts);
    addCobwebs(scripts);
    addDressesAndPalette(scripts);
}

} // namespace quillaby::script::wardrobe
