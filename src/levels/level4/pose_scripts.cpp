#include "levels/level4/pose_scripts.h"

#include "clips/vocabulary.h"
#include "levels/level4/step4.h"

namespace quillaby {

using namespace script;

namespace {

template <class... Actions>
Row posed(Actions... actions) {
    return in(Level4, 2, std::move(actions)...);
}

Row refresh() {
    return posed(dressRefresh);
}

void addWandPoses(Scripts& scripts) {
    // She casts a spell at the lock.
    scripts.clip("PZ_NormalFrmupmagicstick_1161")
        .on(4, posed(stopSound(SOUND_SWISH), cue("swish")))
        .on(17, posed(countEqual(1).exit(stop, cue("tense"), handOff("upset_wand"))))
        .on({1, 4, 9, 12, 17}, refresh());

    // It has not worked, and she shakes the wand.
    scripts.clip("PZ_NormalFrnormagicstickcopy_359")
        .on(1, refresh())
        .on(16, posed(checkFirst(2).from(1).exit(stop, handOff("upset"))));

    // She frets over the wand.
    scripts.clip("PZ_TenseFrmakeupwithstickcopy_1153").on({1, 8, 15}, refresh());

    // She thinks of the genie.
    scripts.clip("PZ_NormalFrthinkgeniedailog_1164")
        .on(1, mouth(2), refresh())
        .on(2, posed(cue("popupAppear")))
        .on(16, posed(countEqual(1).from("playA1").exit(play)))
        .on(19, posed(stop, handOff("look")));
}

void addBoxPoses(Scripts& scripts) {
    // She heaves at the chain.
    scripts.clip("PZ_NorFrMuptryboxOpen_1166")
        .on(7, posed(cue("chain")))
        .on(18, mouth(6))
        .on({20, 22, 24, 25}, mouth(2))
        .on(27, posed(stop, call(&Step4_Quillaby::triedToOpen)))
        .on({1, 3, 5, 7, 9, 11, 13, 15, 17, 18, 20, 22, 24, 25, 27}, refresh());

    // She spots the keys.
    scripts.clip("PZ_NorFrmuplookbck_1175")
        .on(13, posed(countEqual(1).exit(stop, handOff("help_me"))))
        .on({1, 7, 13}, refresh());

    // She asks for help.
    scripts.clip("PZ_NorFrstep4helpmedailog_1177")
        .on(1, refresh())
        .on(2, posed(cue("talk")))
        .on(20, posed(countEqual(3).from("continuetalk").exit(cue("stopTalk"), play)))
        .on(23, posed(stop, call(&Step4_Quillaby::helpMe)));

    // Not that key.
    scripts.clip("PZ_NoFrmakeup_354")
        .on(3, mouth(7), posed(cue("no")))
        .on(7, mouth(1))
        .on(9, posed(stop, call(&Step4_Quillaby::noDone)))
        .on({1, 3, 5, 7, 9}, refresh());

    // The box is open, and her lips gleam in the colour of her lipstick.
    scripts.clip("vorn_PZ_WowFrmakeup_1182")
        .on(1, posed(when(isSet(&Globals::isLipstick), toValue(self.ifThere("lips1"), &Globals::lipColor))))
        .on(4, posed(cue("wow")))
        .on(13, posed(stop, call(&Host::wowDone)))
        .on({1, 4, 7, 10}, refresh());
}

void addJewelPoses(Scripts& scripts) {
    // "Let's design!"
    scripts.clip("PZ_NorFrstep4completeitdailog_1184")
        .on(1, refresh())
        .on(3, posed(cue("letsDesign")))
        .on(4, mouth(1))
        .on(23, posed(countEqual(1).from("continuetalk").exit(cue("stopTalk"), play)))
        .on(25, posed(stop, call(&Step4_Quillaby::setStatue)));

    // She curtsies in her crown.
    scripts.clip("PZ_NorFrmakeupnicecopy_1188")
        .on(1, refresh())
        .on(2, posed(cueOnFirstPass("nice")))
        .on(15, posed(countEqual(1).exit(stop, call(&Host::expDone))));

    // Thumbs up for a jewel, and for the clean room.
    scripts.clip("PZ_Thumbspositiveexp_1187")
        .on(1, refresh())
        .on(5, posed(cue("niceJob")))
        .on(19, mouth(1), posed(stop, call(&Host::expDone)));
    scripts.clip("PZ_ThumbsFrmakeup_1180")
        .on(1, refresh())
        .on(4, posed(cue("niceJob")))
        .on(20, posed(stop, call(&Step4_Quillaby::niceJobDone)));
}

} // namespace

void addLevel4PoseScripts(Scripts& scripts) {
    addWandPoses(scripts);
    addBoxPoses(scripts);
    addJewelPoses(scripts);
}

} // namespace quillaby
