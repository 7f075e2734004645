#include "characters/clip_families.h"

// Her magic, her flying kisses and her fright, in levels 2 and 3. Level 3 plays these twice, for her and for her
// reflection `mpimsy`; only she herself counts, speaks and asks.

namespace quillaby::script {
namespace {

constexpr Subject reflection = hostChild("mpimsy");

Action transform(std::initializer_list<std::string_view> props) {
    std::vector<Action> actions;
    for (std::string_view prop : props)
        actions.push_back(hostChild(prop).playFrom(2));
    return sequence(actions);
}

void addWandMoves(Scripts& scripts) {
    const Action wandFallsSilent = stopSound(SOUND_WAND);
    const Action cupboardOpens = all(transform({"patch"}), hostChild("cupboard").to(5));
    const Action roomIsRestored = transform({"patch", "bg", "box", "box1", "dust"});
    const Action wandVanishes = handOff("Stick dis appear");

    // Level 2's wave.
    scripts.clip("Mc_Babystndstp2jg_912")
        .on(1, refreshIn(Level2))
        .on(2, posedIn(Level2 | Level3, wandFallsSilent, cue("soundWand"), cueAfresh(SOUND_SWISH, "swish")))
        .on(11, posedIn(Level2, countAtLeast(1).from(1).exit(stop, wandFallsSilent, cupboardOpens,
                                                             call(&Host::RemoveTint), wandVanishes)))
        .on(11, posedIn(Level3, countAtLeast(1).from(1).exit(stop, wandFallsSilent, roomIsRestored,
                                                             transform({"cloth"}), handOff("normal"))));

    // Level 3's wave, and its reflection, which waits for her.
    scripts.clip("Mc_Babystndstp3norstickmovecopy2_1033")
        .on(1, refreshIn(Level2 | Level3))
        .on(13, posedIn(Level2, countAtLeast(2).from(1).exit(stop, cupboardOpens, wandVanishes)))
        .on(13, posedIn(Level3, countEqual(1).from(1).exit(stop, wandFallsSilent, roomIsRestored,
                                                           reflection.to("stick_gone"), handOff("stick_gone"))));
    scripts.clip("Mc_Babystndstp3norstickmovecopy_1023")
        .on(1, refreshIn(Level2 | Level3))
        .on(13, posedIn(Level2, checkFirst(2).from(1).exit(stop, cupboardOpens, wandVanishes)))
        .on(13, posedIn(Level3, firstOf(when(equals(&Host::talkCount, 1), stop), otherwise(replayFrom(1)))));

    // The wand leaves her hand for its place, and she claps.
    scripts.clip("Mc_Babystndstp3norstickdisapear_913")
        .on(1, refreshIn(Level2))
        .on(8, asHerself(Level2 | Level3, hostChild("wand").to(1), hostChild("wand").show()))
        .on(11, posedIn(Level2, stop, cue("clap"), handOff("clap1")))
        .on(11, asHerself(Level3, stop, cue("clap"), reflection.to("clap1"), handOff("clap1")));

    // She snaps her fingers: she has thought of the wand.
    scripts.clip("Mc_Babystndstp3chutaki_900")
        .on(1, refreshIn(Level2 | Level3))
        .on(6, posedIn(Level3, cue("chutaki")))
        .on(19, stop, asHerself(Level3, showHint("h_wand4"), handOff("normal")));
}

void addKissesAndShock(Scripts& scripts) {
    scripts.clip("Mc_Babystndstp3flankkiss_902")
        .on(1, refreshIn(Level2))
        .on(7, posedIn(Level2, cue("kiss")), asHerself(Level3, cue("kiss")))
        .on(15, posedIn(Level2, call(&Host::afterExpression)));

    scripts.clip("Mc_Babystndstp3flankkissmirror_1026")
        .on(1, refreshIn(Level2))
        .on(8, asHerself(Level3, cue("kiss")))
        .on(16, stop, posedIn(Level2, call(&Host::afterExpression)), asHerself(Level3, cue("laugh")),
            posedIn(Level3, handOff("laugh1")));

    // In level 3 the dusty mirror shocks her, and she asks for the cloth.
    scripts.clip("Mc_Babystndstp3shockani_1035")
        .on(1, refreshIn(Level2))
        .on(15, posedIn(Level2, call(&Host::resetHint), bubble.flip(), showHint("h_dress"), setHintPos(231, 152),
                        handOff("normal")))
        .on(15, asHerself(Level3, checkFirst(2).from(1).exit(stop, showHint("h_cloth"), bubble.flip(),
                                                             setHintPos(165, 160), handOff("normal"))));
}

} // namespace

void addWandClips(Scripts& scripts) {
    addWandMoves(scripts);
    addKissesAndShock(scripts);
}

} // namespace quillaby::script
