#include "characters/clip_families.h"

// Poses that carry a story on: each leads to the next pose, or to the next demand.

namespace quillaby::script {
namespace {

// The demand is shown by the hand alone, or by a bubble that is already there: it does not pop.
Action notYetHinted() {
    return set(&Host::pimsyHintCalled, false);
}

// Level 4 opens with her trying the wand, and then the box, in vain.
void addTreasuryStory(Scripts& scripts) {
    const Action hasLookedAround = firstOf(when(holder.isAt("look_here_there"), call(&Host::hereNThereDone)),
                                           when(holder.isAt("look"), call(&Host::thinkGDone)));

    scripts.clip("PZ_norlookhere_therecopy2_1155")
        .on({1, 3, 5, 9, 11, 13, 17}, refreshIn(Level4))
        .on(19, posedIn(Hall, checkFirst(2).from(1).exit(stop, handOff("chutki"))))
        .on(19, posedIn(Level4, stop, hasLookedAround));

    scripts.clip("PZ_Shockingexpression_1158")
        .on({1, 7, 10, 13}, refreshIn(Level4 | WinScreen))
        .on(4, posedIn(Level4, cue("shock")))
        .on({2, 4}, refreshIn(Level4))
        .on(16, posedIn(Level4, stop, dressRefresh, hasLookedAround));

    // She gives up on the wand and lays it down.
    scripts.clip("PZ_TenseFrmakeupwithstick_435")
        .on(15, posedIn(Level4, countEqual(2).exit(stop, hostChild("wand").show(), handOff("think_genie"))))
        .on({1, 8, 15}, refreshIn(Hall | Level4));

    // The box stays shut, until she sees the keys.
    scripts.clip("PZ_TenseFrsad_1173")
        .on(15, posedIn(Level4, when(holder.isAt("sad"), countEqual(2).exit(stop, handOff("look_key")))))
        .on({1, 8, 15}, inZoom(dressRefresh), refreshIn(Level4));

    // She looks down at the statues.
    scripts.clip("PZ_Normal_look_down_step4_1178")
        .on({1, 7}, refreshIn(Level4 | WinScreen))
        .on(13, posedIn(Level4, when(holder.isAt("look_statue"), countEqual(1).exit(stop, handOff("cancomplete")))));
}

// Level 3: she talks, asks for the dolls, and looks at each in its box.
void addDollStory(Scripts& scripts) {
    scripts.clip("PZ_D2finddolls_937")
        .on(1, refreshIn(hallAndLevels))
        .on(4, posedIn(Level3, cue("talk")))
        .on(18, posedIn(Level3, checkFirst(2).from("continuetalk").exit(play)))
        .on(33, posedIn(Level3, checkFirst(2).from("continuetalk1").exit(stopSound(SOUND_TALK), play)))
        .on(36, stop,
            posedIn(Level3, hostChild("dollPopup").playFrom(2), bubble.to("end"), demand.to("h_doll"), notYetHinted(),
                    hand.to(1), handOff("normal")));

    scripts.clip("PZ_NormalFrlook_Down_step3_951")
        .on(1, refreshIn(Hall | Level2 | Level3))
        .on(15, posedIn(Level3, when(holder.isAt("look_down1"),
                                     countEqual(2).exit(stop, set(&Host::responseTime, 0), handOff("normal")))));
}

void addHallStory(Scripts& scripts) {
    // She laughs, and asks to be carried to the jewellery door.
    scripts.clip("PZ_LaughFrstp3_selection_441")
        .on({1, 3}, posedIn(Level2, mouth(8), dressRefresh), inZoom(mouth(8), dressRefresh), refreshIn(Hall))
        .on(5, posedIn(Hall, checkFirst(1).from(1).exit(stop, demand.to("h_jpimsy"), bubble.to("end"), notYetHinted(),
                                                        handOff("Expnormalwand"))));

    // She snaps her fingers, and asks for a tap.
    scripts.clip("PZ_Normalcutkii_323")
        .on(1, refreshIn(hallAndLevels))
        .on(17, stop, posedIn(Hall, demand.to("h_pimsyclick"), bubble.to("end"), handOff("normal")));
}

} // namespace

void addStoryClips(Scripts& scripts) {
    addTreasuryStory(scripts);
    addDollStory(scripts);
    addHallStory(scripts);
}

} // namespace quillaby::script
