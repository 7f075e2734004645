#include "levels/level1/clip_families.h"

// Pimsy's afternoon. One tap sets off a chain of poses, and the last of them asks for the next thing.

namespace quillaby::level1 {

using namespace script;

namespace {

// She plays with each toy and lays it back; she watches each go into the box, and is pleased.
void addToys(Scripts& scripts) {
    const auto laysBack = [](std::string_view toy, SoundId sound) {
        return all(stopSound(sound), hostChild(toy).to(1), call(&Step1_Quillaby::checkComplete));
    };
    scripts.clip("PZ_seatdollcuddle_597").on(11, afterPasses(4, laysBack("doll", SOUND_TOY)));
    scripts.clip("PZ_seatPlaycar_600").on(11, afterPasses(4, hostChild("car").to(1), laysBack("remote", SOUND_CAR)));
    scripts.clip("PZ_seatPiano_598")
        .on(1, inLevel(cue("piano")))
        .on(13, inLevel(checkFirst(6).from(2).exit(stop, laysBack("piano", SOUND_PIANO))));

    scripts.clip("PZ_NormalFrseat_look_right_605")
        .on(15, inLevel(countEqual(1).exit(stop, call(&Step1_Quillaby::checkComplete1))));
    scripts.clip("PZThumbsseat_592")
        .on(13, inLevel(cue("superb")))
        .on(32, stop, inLevel(showHint("h_shelf"), handOff("normal")));
}

void addStoryBook(Scripts& scripts) {
    // She finds a book, and waits for a tap. Only the hand asks for it.
    scripts.clip("Mc_Babystndstp1searchbook1_642").on(20, afterPasses(2, handOff("Take book")));
    scripts.clip("Mc_Babystndstp1takebook_643")
        .on(1, inLevel(hostChild("book1").hide()))
        .on(19, stop, inLevel(demand.to("h_read"), call(&Host::SetHand), handOff("Expnormalbook")));

    // She reads it, finds it dull and puts it back.
    scripts.clip("Mc_Babystndstp1readbook_644")
        .on(10, inLevel(cue("pageturn")))
        .on(25, inLevel(cue("talk")))
        .on(40, inLevel(checkFirst(1).from("continuetalk").exit(stop, cue("tense"), handOff("book read sad"))));
    scripts.clip("Mc_Babystndstp1readbooksad_645").on(15, afterPasses(2, handOff("Keep book rack again")));
    scripts.clip("Mc_Babystndstp1takebookcopy_647")
        .on(16, inLevel(hostChild("book1").show(), handOff("Book search think")));

    // She thinks, and snaps her fingers: the phone! The lose screen's copy thinks on for ever.
    scripts.clip("Mc_Babystndstp1think_412").on(15, afterPasses(3, handOff("chutaki")));
    scripts.clip("Mc_Babystndthinkyoulose_1337").on(11, afterPasses(3, handOff("chutaki")));
    scripts.clip("Mc_Babystndstp3chutakicopy_641")
        .on(8, inLevel(cue("chutaki")))
        .on(22, inLevel(stop, showHint("h_mobile"), setHintPos(369, 217), handOff("normal")));
}

void addPhoneCall(Scripts& scripts) {
    // She dials and chats, while the cat comes in.
    scripts.clip("Mc_Babystndstp1withdialphone_686")
        .on({6, 10, 13, 16, 19, 22}, inLevel(cue("dial")))
        .on(32, stop, inLevel(handOff("Talk to odrina")));
    scripts.clip("Mc_Babystndstp1withphone_652")
        .on(2, inLevel(cue("bubbleComing")))
        .on(9, inLevel(cue("talk")))
        .on(14, inLevel(cue("meow"), hostChild("cat").to("jumps")))
        .on(46, stopSound(SOUND_TALK))
        .on(100, inLevel(cue("ok")))
        .on(124, inLevel(hostChild("mobile").to(1)))
        .on(126, stop, inLevel(handOff("lookkatty")));

    // She sees it, laughs, and wants to go to it.
    scripts.clip("Mc_Babystndstp1lookcattyA_668")
        .on(15, stop, afterPasses(2, cue("laugh"), handOff("look caty & laugh")));
    scripts.clip("Mc_Babystndstp1laughLookcaty_665")
        .on(7, stop, afterPasses(4, showHint("h_pimsy1"), handOff("normal")));
}

void addBallGame(Scripts& scripts) {
    // These two poses draw the cat and the ball themselves.
    scripts.clip("Mc_Babystndstp1playball_669")
        .on(1, inLevel(hostChild("cat1").to("blank"), hostChild("ball").hide()))
        .on(8, inLevel(cue("ballHit1")))
        .on(16, inLevel(cue("ballHit2")))
        .on(17, afterPasses(3, handOff("Throw ball book rack")));
    scripts.clip("Mc_Babystndstp1throwballrack_670")
        .on(10, inLevel(cue("ballHit1")))
        .on(18, inLevel(hostChild("mysterybook").hide(), cue("ballHit2")))
        .on(20, inLevel(cue("bookDrop")))
        .on(24, inLevel(stop, hostChild("cat1").to("scare"), hostChild("ball").to(1), hostChild("ball").show(),
                        hostChild("mbook").to(1), handOff("Surprise_look")));

    // She sees the fallen book, at a glance or with a long look, and wants to read it in bed.
    scripts.clip("Mc_Babystndstp1Surlookbook_689").on(13, inLevel(handOff("Surprise look")));
    scripts.clip("Mc_Babystndstp1lookbook_671").on(15, afterPasses(3, handOff("Surprise look")));
    scripts.clip("Mc_Babystndstp1Surpriselook_672").on(15, afterPasses(3, showHint("h_bedPimsy"), handOff("normal")));

    // A gasp, which level 2 borrows for the genie.
    scripts.clip("Mc_Babystndstp1lookcboard_915")
        .on(5, in(Level2, 2, cue("surprise")))
        .on(17, afterPasses(3, showHint("h_mbook"), handOff("normal")), in(Level2, 2, handOff("lookgenie")));
}

} // namespace

void addPlaytimeClips(Scripts& scripts) {
    addToys(scripts);
    addStoryBook(scripts);
    addPhoneCall(scripts);
    addBallGame(scripts);
}

} // namespace quillaby::level1
