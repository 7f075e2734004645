#include "hall/hall_clips.h"

// The hall's lamps, trapdoor, bubble, stars and doors.

namespace quillaby::script {
namespace {

void addRoom(Scripts& scripts) {
    const Action chimeStops = stopSound(SOUND_HIGHLIGHT);

    // A lamp catches fire on frames 2 to 6. Until then its glow chimes for a tap.
    scripts.clip("Mc_FirelampA_232").on(1, staticProp).on(6, stop).on(7, stop, chimeStops);
    scripts.clip("lap_233").on(1, stop, chimeStops);
    scripts.clip("glowmc_234").on(4, in(Hall, 3, chimeStops, cue("highlight")));

    // The shade lifts halfway when all lamps burn, which shows the trapdoor; the wand clears the rest.
    scripts.clip("Mc_Blackpatch_207")
        .on({1, 4, 8}, stop)
        .on(4, in(Hall, 1, when(beforeLevel(2), showHint("h_updoor"), call(&Host::SetHand))));

    // The trapdoor opens and lets the ladder down; from "goBack" it shuts.
    scripts.clip("ghgjjjhcopy2_239")
        .on(1, staticProp)
        .on({4, 8}, stop)
        .on(4, in(Hall, 1, hostChild("pimsy").to("Stairs down"), cue("ladderDrop")));

    // The bubble tells when it has popped; its content has the baby in it painted.
    scripts.clip("hintbubblepimsystp2copy2_449").on({1, 3}, stop).on(3, in(Hall, 1, call(&Host::actHint)));
    scripts.clip("Mc_hintbubblepimsystp1copy_450")
        .on(1, stop)
        .on({range(7, 9), range(25, 31), 38, 39}, inHall(hintBabyPaint));
}

void addStars(Scripts& scripts) {
    // A tapped star shakes three times.
    scripts.clip("star1_222").on(1, staticProp);
    scripts.clip("starshakinganim_221")
        .on(4, inHall(checkFirst(2).counting(&TheHall::starCount1).from(1).exit(stop, holder.to(1))));

    // The wanted star sparkles until it is taken, and is heard the first time.
    const auto sparkle = [&](std::string_view symbol, int heard, int last) {
        scripts.clip(symbol)
            .on(1, stop)
            .on(heard, inHall(addOne(&TheHall::starCount), when(equals(&TheHall::starCount, 1), cue("starSparkle"))))
            .on(last, replayFrom(2));
    };
    sparkle("l3_223", 23, 29);
    sparkle("l3copy3_220", 16, 20);
}

// A placed star pulses four times in the lock and sets the door's design off, which starts her walk.
void addStarsInLocks(Scripts& scripts) {
    const auto glow = [&](std::string_view symbol, auto... setDesignOff) {
        const Loop fourPulses = checkFirst(3).counting(&TheHall::glowCount);
        scripts.clip(symbol)
            .on(1, stop)
            .on(2, inHall(when(equals(&TheHall::glowCount, 0), cue("starDisappear"))))
            .on(6, replayFrom(2),
                inHall(fourPulses.exit(cue("sparkling"), setDesignOff..., holder.hide(), self.to(1))));
    };
    glow("staraaadoormakeupcopy2_229", hostChild("door.sprinkle1").playFrom(2));
    glow("staraaadoormakeupcopy_210", hostChild("door2").to(1), hostChild("door2.sprinkle1").playFrom(2));
    glow("staraaadoormakeup_217", hostChild("door3").to(2), hostChild("door3.sprinkle1").playFrom(2));

    const auto design = [&](std::string_view symbol, void (TheHall::*done)()) {
        scripts.clip(symbol).on(1, stop).on(2, inHall(stop, call(done)));
    };
    design("Mc_Sdoordesigncopy2_202", &TheHall::door1Done);
    design("Mc_Sdoordesign_196", &TheHall::door2Done);
    design("Mc_Sdoordesigncopy4_206", &TheHall::door3Done);
}

void addDoors(Scripts& scripts) {
    scripts.clip("DoorLeft_200").on(1, staticProp);

    // The sparks of its star open the first door and the last. The makeup door's sparks are part of her walk.
    scripts.clip("Mc_Staranimation_197")
        .on(5, inHall(stop, when(beforeLevel(2), call(&TheHall::openLeaves, "door")),
                      when(beforeLevel(4), call(&TheHall::openDoor3))));
    scripts.clip("Mc_Staranimationcopy2_199").on(5, inHall(stop, call(&TheHall::openLeaves, "door2")));

    // The end of a walk is the end of the pass.
    const Action onToTheLevel = all(stop, inHall(call(&Host::gameOver, 0)));
    scripts.clip("Pimsygotodoor_365").on(7, onToTheLevel);
    scripts.clip("Pimsygotodoorcopy_368").on(8, onToTheLevel);
    scripts.clip("MC_Zip_447").on(4, onToTheLevel);
}

} // namespace

void addHallProps(Scripts& scripts) {
    addRoom(scripts);
    addStars(scripts);
    addStarsInLocks(scripts);
    addDoors(scripts);
}

} // namespace quillaby::script
