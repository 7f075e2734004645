#include "hall/hall_clips.h"

// Pimsy in the hall: her five pose holders, and the poses that move a pass on.

namespace quillaby::script {
namespace {

// The bubble is put at its end without a pop, and she does not grow tense over it.
Action askQuietly(const char* label) {
    return all(demand.to(label), bubble.to("end"), set(&Host::pimsyHintCalled, false));
}

// Each frame of a holder lets only these voices go on.
void addHolders(Scripts& scripts) {
    // `pimsy`, on the ladder.
    scripts.clip("Mc_PZseatfrstep2_selection4_433")
        .on({1, 7, 8, range(10, 17), range(19, 28), range(31, 34)}, pose())
        .on(2, pose(SOUND_LAUGH))
        .on(3, pose(SOUND_WATCH, SOUND_LAUGH))
        .on(4, pose(SOUND_WATCH))
        .on({5, 29}, pose(SOUND_TENSED))
        .on({6, 30}, pose(SOUND_SOB))
        .on(9, pose(SOUND_CLAP))
        .on(18, pose(SOUND_TALK));

    // `pimsy1`, who waits in the last pass and is picked up as a whole.
    scripts.clip("Mc_PZfrstep3Makeup1_selection2_434")
        .on({1, 6}, pose())
        .on(3, pose(SOUND_TENSED))
        .on(4, pose(SOUND_SOB))
        .on(5, pose(SOUND_LAUGH))
        .on({1, 5}, mouseChildrenOff);

    // `pimsy2`, at the foot of the ladder and then with the wand.
    scripts.clip("Mc_BabyPimsyStep13_4_selection1_372")
        .on({1, 5, 6, range(12, 16), range(19, 25)}, pose())
        .on({2, 3}, pose(SOUND_LAUGH))
        .on(4, pose(SOUND_WATCH))
        .on({7, 17}, pose(SOUND_TENSED))
        .on({8, 18}, pose(SOUND_SOB))
        .on(9, pose(SOUND_CLAP))
        .on({10, 11}, pose(SOUND_CLAP, SOUND_LAUGH));

    // `pimsy6`, between the makeup door and the jewellery door.
    scripts.clip("hall_pimsy_between_doors").on({1, 2, 5, 6}, pose()).on(3, pose(SOUND_TENSED)).on(4, pose(SOUND_SOB));

    // `pimsy7`, before the dress door.
    scripts.clip("Mc_BabyPimsyStep13_4_selection_442")
        .on({1, range(5, 9)}, pose())
        .on(2, pose(SOUND_WATCH))
        .on(3, pose(SOUND_TENSED))
        .on(4, pose(SOUND_SOB));
}

void addWayDown(Scripts& scripts) {
    // The ladder drops, and the hand points at her.
    scripts.clip("PZ_Normalcomestair_340").on(5, stop, inHall(demand.to("h_pimsy21"), call(&Host::SetHand)));

    // She climbs down, with a creak on every rung.
    scripts.clip("PZ_NormalFrcomestair_346")
        .on({8, 28, 46, 64}, in(Hall, 3, cue("ladder1")))
        .on({18, 36, 55, 74}, in(Hall, 3, cue("ladder2")))
        .on(83, stop, in(Hall, 3, ancestor<2>.to("Stairs jump")));

    // She jumps off, and the ladder goes back up.
    scripts.clip("PZ_NormalFrstairjump_350")
        .on(12, stop, inHall(makeCurrent(hostChild("pimsy2")), currentBaby.to("rightleft"), holder.nextFrame()));
    scripts.clip("PZ_NormalFrstairgo_351").on(6, inHall(stop, hostChild("updoor").playFrom("goBack")));

    // She marvels at the hall, and asks to be carried to the dress door.
    scripts.clip("Mc_Babystndstp1waw_408")
        .on(13, inHall(showHint("h_pimsy1"), bubble.hide(), bubble.flip(), setHintPos(395, 234),
                       hostChild("hitdoor").setMouseTarget(true), handOff("normal")));
}

// She looks at the door, then at its star, and waits before the door until it opens.
void addLooksAtTheDoor(Scripts& scripts) {
    const auto look = [&](std::string_view symbol) -> ClipScript& {
        return scripts.clip(symbol).on(1, in(Hall | Level2 | Level3, 2, dressRefresh), in(Hall, 4, doorWalkRefresh));
    };
    look("Mc_Baby_Look_at_Door_443")
        .on(15, inHall(when(holder.isAt("look_door1"), countEqual(1).exit(stop, handOff("look_star")))));
    look("Mc_Baby_Look_at_Star_Dwn_444").on(15, inHall(countEqual(1).exit(stop, call(&TheHall::lookDoor1))));
    look("Mc_Baby_Look_at_doorhfghfghfg_428");

    // At the end of each walk she turns round and waves.
    for (std::string_view symbol : {"hall_pimsy_waving", "hall_pimsy_waving_with_wand"})
        scripts.clip(symbol).on(1, in(Hall, 4, doorWalkRefresh));
}

void addWandScene(Scripts& scripts) {
    // She sees the dust, and looks here and there.
    scripts.clip("Mc_Babystndstp1loogfgfjgj_395").on(22, inHall(countAtLeast(1).exit(cue("wow"), handOff("wow"))));
    scripts.clip("Mc_Babystndstp1lookhere_therewand_396").on(22, stop, inHall(handOff("chutkiwand")));
    scripts.clip("PZ_WANDlookhere_there_355").on(25, inHall(checkFirst(2).from(1).exit(stop, handOff("chutki"))));

    // She snaps her fingers, and asks for a tap.
    scripts.clip("Mc_Babystndstp3chutakiwithwand_427")
        .on(1, inHall(dressRefresh))
        .on(5, inHall(cue("chutaki")))
        .on(14, stop, inHall(askQuietly("h_pimsyclick"), handOff("Expnormalwand")));

    // One swing of the wand sweeps the hall clean.
    scripts.clip("Mc_Babystndstp1norstickmove_419")
        .on(1, inHall(dressRefresh))
        .on(2, inHall(stopSound(SOUND_WAND), cue("moveWand"), stopSound(SOUND_SWISH), cue("swish")))
        .on(13, inHall(countAtLeast(1).exit(stop, stopSound(SOUND_WAND), hostChild("dust").playFrom(2),
                                            hostChild("patch").playFrom("return"), handOff("yeah"))));

    // She cheers, admires her work, and asks to be carried to the makeup door.
    scripts.clip("Mc_Babystnd_Yeahanimation_431").on(4, inHall(cue("yeah"))).on(19, inHall(stop, handOff("awesome")));
    scripts.clip("Mc_Babystnd_Castlelookawesome_432")
        .on(4, inHall(cueOnFirstPass("awesome")))
        .on(27, inHall(addOne(&Host::talkCount)))
        .on(30, inHall(stop, set(&Host::talkCount, 0), bubble.setScaleX(1), setHintPos(707, 254), showHint("h_pimsy2"),
                       hostChild("hitmdoor").setMouseTarget(true), hostChild("updoor").setMouseTarget(true),
                       handOff("Expnormalwand")));
}

// Ordinary play never shows these.
void addSparePoses(Scripts& scripts) {
    // She claps or laughs, and asks for the short cut. Before level 2 there is none, and nothing answers her wish.
    const auto askForShortCut = [](int limit, const char* next) {
        return inHall(checkFirst(limit).from(1).exit(stop, when(beforeLevel(2), showHint("h_pimsy23")),
                                                     when(beforeLevel(3), askQuietly("h_mpimsy")), handOff(next)));
    };
    scripts.clip("Mc_Babystndstp1clapcopyhfgh_405").on(5, askForShortCut(2, "normal"));
    scripts.clip("Mc_Babystndstp1laughwand_406").on(5, askForShortCut(5, "Expnormalwand"));

    // A hop, and a happy sway.
    scripts.clip("Mc_Babystndstp1setnormal_407").on(2, inHall(cue("pimsyJump"))).on(5, stop);
    scripts.clip("PZ_Happy_292").on(1, inHall(dressRefresh));
}

} // namespace

void addHallPoses(Scripts& scripts) {
    addHolders(scripts);
    addWayDown(scripts);
    addLooksAtTheDoor(scripts);
    addWandScene(scripts);
    addSparePoses(scripts);
}

} // namespace quillaby::script
