#include "levels/level3/level3_scripts.h"

#include "characters/clip_families.h"
#include "levels/level3/step3.h"

namespace quillaby {

using namespace script;

namespace {

void addHolders(Scripts& scripts) {
    // Where she waits at the start, wand in hand.
    scripts.clip("level3_start_holder").on({1, 4}, pose()).on(2, pose(SOUND_TENSED)).on(3, pose(SOUND_SOB));

    // Before the mirror, and in it. The reflection keeps the same voices, or it would cut her short.
    for (const auto& [symbol, lastFrame] :
         {std::pair{"Mc_BabyPimsyStp43_4_1030", 30}, {"Mc_BabyPimsyStp43_4copy_1019", 29}})
        scripts.clip(symbol)
            .on({1, range(10, lastFrame)}, pose())
            .on({2, 3}, pose(SOUND_LAUGH))
            .on(4, pose(SOUND_WATCH))
            .on(5, pose(SOUND_TENSED))
            .on(6, pose(SOUND_SOB))
            .on({7, 8}, pose(SOUND_CLAP))
            .on(9, pose(SOUND_TALK));

    // In the first bubble, where no host paints her.
    scripts.clip("PZ_NormalFrdragwand_1128").on(1, [](const Run& run) { paintCarriedBaby(Level3, run.clip); });
}

// Her reflection plays these too. Only she herself counts: two on one counter might never finish. Where she starts a
// loop again, so does her reflection, or it would fall a frame behind her at every pass.
void addMirrorLoops(Scripts& scripts) {
    const Row reflectionKeepsStep = posedIn(Level3, when(holder.isNamed("mpimsy"), replayFrom(1)));

    // She laughs at her own kiss.
    const auto laugh = [](int limit) {
        return asHerself(Level3, checkFirst(limit).from(1).exit(stop, handOff("howtacky")));
    };
    scripts.clip("Mc_Babystndstp3laugh1_1020").on(13, laugh(1)).on(13, reflectionKeepsStep);
    scripts.clip("Mc_Babystndstp3laugh1makeup_1040").on(5, laugh(4)).on(5, reflectionKeepsStep);

    // She trembles at the dusty mirror until she asks for the cloth.
    scripts.clip("Mc_Babystndstp3shockani_1035").on(15, reflectionKeepsStep);

    // She tuts at the dusty room, and her reflection keeps pace by her count.
    const Action thinksOfTheWand = all(stop, posedIn(Level3, handOff("chutki")));
    scripts.clip("Mc_Babystndstp1lookhere_theredia_1031")
        .on(3, asHerself(Level3, cue("talk")))
        .on(26, asHerself(Level3, checkFirst(1).from("continuetalk").exit(stopSound(SOUND_TALK), play)))
        .on(29, thinksOfTheWand);
    scripts.clip("Mc_Babystndstp1lookhere_therediacopy2_1022")
        .on(26, posedIn(Level3, when(equals(&Host::talkCount, 0), replayFrom("continuetalk"))))
        .on(29, thinksOfTheWand);

    // She claps for the bright room, and asks to be carried to the toy box.
    scripts.clip("Mc_Babystndstp4clap1_1021")
        .on(5, asHerself(Level3,
                         checkFirst(2).from(1).exit(stop, stopSound(SOUND_CLAP), showHint("h_box"), handOff("normal"))))
        .on(5, reflectionKeepsStep);
}

void addMirrors(Scripts& scripts) {
    const Subject onTheWall = hostChild("backMirror"), itsFront = hostChild("frontMirror");
    const Action untouchable = all(mouseTargetOff, mouseChildrenOff);

    // The wall mirror comes close to be rubbed. When it is back, she sees herself in it. The wall keeps her reflection
    // between the mirror's glass and its front.
    scripts.clip("Mc_Backmirrorzoom_1114")
        .on({1, 5, 10, 11}, stop)
        .on(2, in(Level3, 1, onTheWall.hide(), itsFront.hide()))
        .on(5, child("inmirror").to(2))
        .on({9, 10}, untouchable, in(Level3, 1, onTheWall.show(), itsFront.show()))
        .on(10, in(Level3, 1, hostChild("pimsy1").to("lookmirror"), hostChild("mpimsy").show(),
                   hostChild("mpimsy").to("lookmirror")));

    // The clean mirror sparkles, scores and goes back.
    scripts.clip("glow_Starmainsetcopy3_1120")
        .on({1, 14}, stop)
        .on(14, in(Level3, 2, call(&Host::updateScoreBar), onTheWall.to(3), holder.playFrom("return")));

    // The hand mirror, on the table and carried.
    scripts.clip("Mirror1_995").on(1, staticProp, mouseTargetOn);
    scripts.clip("Mirror1copy_946").on(1, staticProp, mouseTargetOn).on(2, stop, mouseChildrenOn, mouseTargetOff);
}

void addDollsAndBoxes(Scripts& scripts) {
    // The card shows the dolls pale until they are home.
    constexpr float pale = 0.4f;
    scripts.clip("Mc_Dollpopup_1122")
        .on({1, 4, 7}, stop)
        .on(1, mouseTargetOff, mouseChildrenOff, child("popup.doll1").setAlpha(pale),
            child("popup.doll2").setAlpha(pale), child("popup.doll3").setAlpha(pale))
        .on(4, in(Level3, 1, call(&Step3_Quillaby::showGlow)));

    // The toy box's slots start empty.
    scripts.clip("Makeupbox1_1042")
        .on(1, child("boxdoll1").to("blank"), child("boxdoll2").to("blank"), child("boxdoll3").to("blank"));
    scripts.clip("Doll1_996").on(1, staticProp);

    // The hat box lets the ballerina up, who cannot be taken yet.
    scripts.clip("Keyboxpotchange_985").on({1, 6}, stop).on(6, child("box.doll1").setMouseTarget(false));

    // The toy box opens on the makeup.
    scripts.clip("Makeupbox1copy3_1051")
        .on(11, stopSound(SOUND_WAND))
        .on(15, stop, in(Level3, 3, cue("wow"), hostChild("pimsy2").to("wow"), holder.nextFrame()));
}

} // namespace

void addLevel3Scripts(Scripts& scripts) {
    addHolders(scripts);
    addMirrorLoops(scripts);
    addMirrors(scripts);
    addDollsAndBoxes(scripts);
    addMakeupScripts(scripts);
}

} // namespace quillaby
