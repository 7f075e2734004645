#include "levels/level2/wardrobe_clips.h"

// Pimsy's own poses in the wardrobe, in the order of the story. Each leads to the next pose or the next demand.

namespace quillaby::script::wardrobe {
namespace {

// A pose that has the look painted on its first frame.
ClipScript& dressed(Scripts& scripts, std::string_view symbol) {
    return scripts.clip(symbol).on(1, inLevel(dressRefresh));
}

// The whole pose plays this many times.
template <class... Actions>
Row after(int passes, Actions... actions) {
    return inLevel(checkFirst(passes - 1).from(1).exit(std::move(actions)...));
}

// Her mouth moves this many times, and the pose then plays on to its end.
template <class... Actions>
Row talks(int passes, Actions... actions) {
    return inLevel(checkFirst(passes - 1).from("continuetalk").exit(play, std::move(actions)...));
}

// The bubble turns round, and pops at a new place.
Action asksFrom(float x, float y, std::string_view label) {
    return all(call(&Host::resetHint), bubble.flip(), showHint(label), setHintPos(x, y), handOff("normal"));
}

// Only a glow shows this demand, and she waits for it patiently.
Action asksByGlow(std::string_view label, void (Level::*glow)()) {
    return all(demand.to(label), set(&Host::pimsyHintCalled, false), set(&Host::responseTime, 0), call(glow),
               handOff("normal"));
}

// The holder of `pimsy` and `pimsy1`, with the voices that each pose keeps.
void addHolder(Scripts& scripts) {
    scripts.clip("Mc_BabyPimsyStp33_4_816")
        .on({range(1, 3), range(15, 26), range(29, 35), range(38, 41), 45}, pose())
        .on({4, 5}, pose(SOUND_LAUGH))
        .on(6, pose(SOUND_WATCH))
        .on({7, 8, 27, 36}, pose(SOUND_TENSED))
        .on({9, 37}, pose(SOUND_SOB))
        .on({10, 11}, pose(SOUND_CLAP))
        .on(range(12, 14), pose(SOUND_TALK));

    // These loop until the holder is moved.
    for (std::string_view symbol : {"Mc_Babystndstp3normakeup_1036", "Mc_Babystndstp3happ_827",
                                    "Mc_Babystndstp3dialog_834", "Mc_Babystndstp3sadlookcboard_897"})
        dressed(scripts, symbol);
}

void addCobwebsAndCards(Scripts& scripts) {
    // She looks at the cobwebs, complains of them, and asks for the broom.
    scripts.clip("Mc_Babystndstp1lookhere_there1_914").on(27, after(2, stop, handOff("removeweb")));
    dressed(scripts, "Mc_Babystndremovewebdailog_835")
        .on(2, inLevel(cue("talk")))
        .on(28, stop, talks(3, stopSound(SOUND_TALK)))
        .on(30, stop,
            inLevel(demand.to("h_broom"), bubble.to("end"), set(&Host::pimsyHintCalled, false), handOff("normal")));

    // The spider frightens her. A sweep that ended meanwhile gets its applause now.
    dressed(scripts, "Mc_Babystndstp3scaredspider_916")
        .on(3, inLevel(cue("scared")))
        .on(15, stop, stopSound(SOUND_SCARED),
            inLevel(firstOf(when(atLeast(&Level::cleanCount, 4), call(&Level::applaudSweep)),
                            otherwise(handOff("normal")))));

    // She claps for the clean room, or later for her dress.
    dressed(scripts, "Mc_Babystndstp3clap_832")
        .on(11, after(2, stop,
                      firstOf(when(demand.isAt("h_clean"), handOff("ty")), otherwise(call(&Host::afterExpression)))));

    // She says thank you, and the cards begin to glow.
    dressed(scripts, "Mc_Babystndstp3thankyou_837")
        .on(5, inLevel(cue("thanks")))
        .on(21, talks(2))
        .on(23, stop, inLevel(asksByGlow("h_cardboard", &Level::setGlow)));

    // She looks at each card in its place; after the third she asks to be carried to the cupboard.
    dressed(scripts, "Mc_Babystndstp3lookcboard1__896").on(15, after(2, stop, handOff("normal")));
    dressed(scripts, "Mc_Babystndstp3thumbsup_839")
        .on(3, inLevel(cue("superb")))
        .on(27, inLevel(asksFrom(480, 193, "h_pimsy")));
}

void addCupboard(Scripts& scripts) {
    // She gasps at the dresses, and wants to reach for one.
    dressed(scripts, "Mc_Babystndstp3waw_842")
        .on(4, inLevel(cue("wow")))
        .on(13, inLevel(asksFrom(295, 164, "h_cupboard1")));

    // The spell snaps shut.
    scripts.clip("vorn_Mc_Baby_Try_To_Touch_Dress_917")
        .on(18, inLevel(cue("error"), hostChild("cupboard").to(4), hostChild("hitcupboard").setMouseTarget(false)))
        .on(24, inLevel(cue("scared")))
        .on(37, inLevel(stop, stopSound(SOUND_SCARED), call(&Level::removedHand)));

    // She is sad, until the lamp stirs; it startles her, and she asks for it.
    dressed(scripts, "Mc_Babystndstp3lookcboard_895").on(15, after(2, stop, handOff("sad")));
    dressed(scripts, "vorn_Mc_Babystndstp3sad_830").on(15, after(3, stop, hostChild("lamp").to(2)));
    dressed(scripts, "Mc_Babystndstp3scared_844")
        .on(4, inLevel(cue("scared")))
        .on(13, inLevel(call(&Host::resetHint), showHint("h_lamp"), handOff("normal")));
}

void addLampAndWand(Scripts& scripts) {
    // She catches the lamp and rubs it, and the genie billows out.
    dressed(scripts, "Mc_Babystndstp3genielamp_846").on(15, stop, handOff("Lamp hand move"));
    dressed(scripts, "Mc_Babystndstp3lampHmove_849").on(13, after(2, stop, handOff("Genie appear")));
    dressed(scripts, "Mc_Babystndstp3lampapgenie_852")
        .on(3, inLevel(cue("genieAppear")))
        .on(31, inLevel(hostChild("lamp").to(1), hostChild("lamp").setMouseTarget(false)))
        .on(35, stop, inLevel(genie.to("ty"), handOff("surprise")));

    // She tells him of the dress.
    dressed(scripts, "Mc_Babystndweardress_836")
        .on(2, inLevel(cue("talk")))
        .on(34, stop, talks(2, stopSound(SOUND_TALK)))
        .on(36, stop, inLevel(genie.to("know problem"), handOff("lookgenie")));

    // She has understood his lesson, and is ready to wave the wand.
    dressed(scripts, "Mc_Babystndstp3okdailogcopy_838")
        .on(3, inLevel(cue("ok")))
        .on(20, stop,
            inLevel(call(&Level::setGHintPos, 530.f, 108.f), showGHint("h_pimsy32"), genie.to("normal"),
                    handOff("Expnormalwand")));

    // The wand goes to its cushion; she claps, and the dresses glow.
    dressed(scripts, "Mc_Babystndstp3norstickdisapearcopy_1024")
        .on(8, inLevel(when(holder.isNamed("pimsy1"), hostChild("wand").to(1), hostChild("wand").show())))
        .on(11, inLevel(stop, cue("clap"), handOff("clap1")));
    dressed(scripts, "Mc_Babystndstp3clap1_833").on(9, after(3, stop, asksByGlow("h_dress1", &Level::setGlow1)));
}

// How she takes to her first dress.
void addDelight(Scripts& scripts) {
    const Action done = call(&Host::afterExpression);

    dressed(scripts, "Mc_Babystndstp3laugh_826").on(5, after(2, stop, done));
    dressed(scripts, "Mc_Babystndstp3nice_901").on(15, after(5, stop, done));
    dressed(scripts, "Mc_Babystndstp3keephndoncheek_904").on(15, after(2, play, done));
    dressed(scripts, "Mc_Babystndstp3wowlookcupb_843").on(4, inLevel(cue("wow"))).on(13, stop, inLevel(done));
    dressed(scripts, "Mc_Babystndstp3saybeautiful_903")
        .on(2, inLevel(cue("bful")))
        .on(28, talks(2))
        .on(30, inLevel(done));
}

} // namespace

void addPoses(Scripts& scripts) {
    addHolder(scripts);
    addCobwebsAndCards(scripts);
    addCupboard(scripts);
    addLampAndWand(scripts);
    addDelight(scripts);
}

} // namespace quillaby::script::wardrobe
