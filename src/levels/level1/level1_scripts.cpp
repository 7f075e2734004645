#include "levels/level1/level1_scripts.h"

#include "levels/level1/clip_families.h"

namespace quillaby {

using namespace script;

namespace {

// Pimsy's four places, with the voices that each of her poses keeps.
void addPoseHolders(Scripts& scripts) {
    // On the rug.
    scripts.clip("Mc_PZseatfrstep1_576")
        .on({1, 6, 7, range(9, 18), range(20, 22)}, pose())
        .on({2, 19}, pose(SOUND_LAUGH))
        .on(3, pose(SOUND_WATCH))
        .on(4, pose(SOUND_TENSED))
        .on(5, pose(SOUND_SOB))
        .on(8, pose(SOUND_CLAP));

    // At the shelf, and by the cat.
    scripts.clip("Mc_BabyPimsyStep1L3_4_634")
        .on({1, range(7, 11), range(13, 16), range(19, 27), 29}, pose())
        .on(2, pose(SOUND_LAUGH, SOUND_CLAP))
        .on(3, pose(SOUND_WATCH, SOUND_CLAP))
        .on(4, pose(SOUND_TENSED, SOUND_CLAP))
        .on(5, pose(SOUND_SOB, SOUND_CLAP))
        .on(6, pose(SOUND_CLAP))
        .on(12, pose(SOUND_TENSED))
        .on({17, 18}, pose(SOUND_LAUGH));

    // In bed.
    scripts.clip("Mc_BabyPimsysleeping_541")
        .on({1, range(6, 12)}, pose())
        .on(2, pose(SOUND_WATCH, SOUND_CLAP))
        .on(3, pose(SOUND_TENSED, SOUND_CLAP))
        .on(4, pose(SOUND_SOB, SOUND_CLAP));

    // At the castle.
    scripts.clip("Mc_BabyPimsyStep13_4copy_739")
        .on({1, range(9, 17)}, pose())
        .on({2, 3}, pose(SOUND_LAUGH))
        .on(4, pose(SOUND_WATCH))
        .on(5, pose(SOUND_TENSED))
        .on(6, pose(SOUND_SOB))
        .on(7, pose(SOUND_CLAP))
        .on(8, pose(SOUND_TALK));
}

} // namespace

void addLevel1Scripts(Scripts& scripts) {
    // The level rests at home, until her dream plays it on to the castle. The first wonder is asked for once the
    // clouds have parted, so that the hand never points from under them.
    scripts.clip("Step1_Quillaby").on(1, stop).on(9, stop, makeCurrent(child("pimsy2")));
    scripts.clip("level1_clouds_parting").on(30, in(Level1, 1, call(&Step1_Quillaby::getOrder2)));

    // The bubble tells the level when it has popped.
    scripts.clip("hintbubblepimsystp1_693").on(1, stop).on(3, stop, in(Level1, 1, call(&Host::actHint)));

    addPoseHolders(scripts);
    level1::addPropClips(scripts);
    level1::addPlaytimeClips(scripts);
    level1::addDreamClips(scripts);
}

} // namespace quillaby
