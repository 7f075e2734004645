#include "levels/skeleton/hud_scripts.h"

#include "clips/vocabulary.h"

namespace quillaby {

using namespace script;

void addHudScripts(Scripts& scripts) {
    // The panel flies in, and then starts its stars and its baby.
    scripts.clip("Levelup_698")
        .on(1, stop, mouseTargetOff)
        .on(17, stop, child("scoreBox.mySmiley").playFrom(2),
            child("scoreBox.lvluppimsy.inlivlpimsy.pimsy").playFrom(2), showSystemPointer, mouseTargetOn);

    // The rating stops after the stars that were won, and lets the buttons act.
    const auto stopAt = [](int stars) {
        return when(equals(&Globals::star, stars), stop, holder.child("lvluppimsy.inlivlpimsy").to("normal"),
                    set(&Globals::starFlag, true), set(&Globals::clickLevelup, true));
    };
    scripts.clip("star_appe4_02_711")
        .on(1, stop)
        .on(2, playSound(SOUND_STAR1))
        .on(10, stopAt(1))
        .on(11, playSound(SOUND_STAR2))
        .on(17, stopAt(2))
        .on(18, playSound(SOUND_STAR3))
        .on(24, stopAt(3))
        .on(25, stop);

    scripts.clip("Mc_BabynarmalLEVALAPANIMATION_702").on(1, stop).on(25, stop, handOff("normal"));
    scripts.clip("mc_Nextbuttoncopy_721").on(1, staticProp);
    scripts.clip("Babyfacewithcristmushat_709").on(1, staticProp);

    scripts.clip("Mc_pausebuttoncopy_494").on(1, staticProp, buttonModeOn);
    scripts.clip("_1stpausecopy_495").on(1, mouseChildrenOff);

    // The bubble tells its host when it has popped; its content has the baby in it painted.
    for (std::string_view symbol : {"hintbubblepimsystp2111_970", "level3_bubble"})
        scripts.clip(symbol).on(1, stop).on(3, stop, in(Level2 | Level3, 1, call(&Host::actHint)));
    scripts.clip("Mc_hintbubblepimsystp3_11111111_1131")
        .on(1, stop)
        .on(2, in(Level2, 2, hintBabyPaint))
        .on(9, in(Level3, 2, hintBabyPaint));
}

} // namespace quillaby
