#include "levels/level3/errands.h"
#include "levels/level3/step3.h"

// The three dolls go into their slots in the toy box, in any order. No bubble asks for them: they glow.

namespace quillaby {
namespace {

constexpr Glow gf{.color = GlowPulse::green, .blur = 10, .strength = 3, .quality = 3};

} // namespace

bool Step3_Quillaby::isAskingForDolls() const {
    return demand() == "h_doll" && hint()->label() == "end" && child("dollPopup")->label() == "activity";
}

void Step3_Quillaby::showGlow() {
    for (const Doll& doll : dolls)
        child(doll.path)->setMouseTarget(true);
    setDollGlow();
}

void Step3_Quillaby::setDollGlow() {
    for (const Doll& doll : dolls)
        if (const Ref picture = find(doll.path); picture->frame() == 1)
            picture->setFilters({.glow = gf});
}

void Step3_Quillaby::resetDollGlow() {
    for (const Doll& doll : dolls)
        find(doll.path)->setFilters({});
}

// She may still be looking at the doll before, so her count starts anew.
void Step3_Quillaby::takeDoll(const Doll& doll) {
    talkCount = 0;
    responseTime = 0;
    pimsyHintCalled = false;
    strikePose("normal");
    resetDollGlow();
    child(doll.path)->setVisible(false);
    child(doll.place)->nextFrame();
    carryThing(doll.name);
}

void Step3_Quillaby::putAway(const Doll& doll) {
    child(doll.slot)->gotoAndStop(1);
    child("dollPopup.popup")->child(doll.name)->setAlpha(1);
    playEffects("rDrop");
    checkDollAction();
    dragObject->gotoAndStop("blank"); // the light on its niche goes by this label
    removeDragObject();
    updateScoreBar();
    setDollGlow();
}

void Step3_Quillaby::checkDollAction() {
    if (++dollCount < std::ssize(dolls)) {
        strikePose("look_down1");
        return;
    }
    child("dollPopup")->gotoAndPlay("return");
    cheer("clap", "clap");
}

} // namespace quillaby
