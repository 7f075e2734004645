#include "characters/pimsy_scripts.h"

#include "characters/clip_families.h"

namespace quillaby {

using namespace script;

namespace {

// The standing Pimsy of levels 2 and 3, with the voices that each of her poses keeps.
void addStandingHolder(Scripts& scripts) {
    scripts.clip("Mc_PZfrstep3Makeup_920")
        .on({1, 7, 8, 11, 21, 28, 29, 31, 32}, pose())
        .on({2, 3, 30}, pose(SOUND_LAUGH))
        .on(4, pose(SOUND_WATCH))
        .on(5, pose(SOUND_TENSED))
        .on(6, pose(SOUND_SOB))
        .on(9, pose(SOUND_CLAP))
        .on({range(13, 20), range(22, 25)}, pose(SOUND_TALK))
        .on(26, pose(SOUND_TENSED, SOUND_TALK))
        .on(27, pose(SOUND_SOB, SOUND_TALK));
}

// Her jewels and the sparkle of a new hair style stay hidden until a host shows them.
void addFace(Scripts& scripts) {
    scripts.clip("PZfacecopy_257")
        .on(1, stop, child("ering1").hide(), child("ering2").hide(), child("crown").hide())
        .on(range(2, 5), self.ifThere("spark").to("blank"));
}

// Pictures of her that no pose holder shows.
void addCarriedBabies(Scripts& scripts) {
    const auto paintCarried = [](const Run& run) { paintCarriedBaby(Hall, run.clip); };
    const auto paintOwnDress = [](const Run& run) { paintDress(run.clip); };
    scripts.clip("PZ_NormalFrstp1p_486").on(1, in(Hall | Level3, 1, dragRefresh));
    scripts.clip("PZ_NormalFrstp1pddrag_492").on(1, in(Level3, 1, dragRefresh), in(Hall, 1, paintCarried));
    scripts.clip("Mc_Babystndstp3normalp_981").on(1, stop, paintOwnDress);
}

} // namespace

void addPimsyScripts(Scripts& scripts) {
    addStandingHolder(scripts);
    addFace(scripts);
    addCarriedBabies(scripts);
    addWaitingClips(scripts);
    addDelightClips(scripts);
    addWandClips(scripts);
    addStoryClips(scripts);
}

} // namespace quillaby
