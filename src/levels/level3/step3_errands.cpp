#include "levels/level3/errands.h"
#include "levels/level3/makeup_tools.h"
#include "levels/level3/step3.h"

// What a touch does in level 3: picking up, putting down, tapping and rubbing.

namespace quillaby {
namespace {

constexpr int rubsPerWipe = 4;

} // namespace

void Step3_Quillaby::attachDragObject() {
    if (const Doll* doll = dollNamed(str); doll && isAskingForDolls())
        takeDoll(*doll);
    else if (const Errand* errand = errandFor(demand()); errand && bubbleHasPopped())
        if (str == (errand->babyProxy.empty() ? errand->source : "hitpimsy"))
            beginErrand(*errand);
}

void Step3_Quillaby::beginErrand(const Errand& errand) {
    child(errand.source)->gotoAndStop("blank");
    if (!errand.babyProxy.empty()) {
        child(errand.target)->setMouseTarget(true);
        hint()->setVisible(false);
        carry(child(errand.babyProxy));
        return;
    }
    carryThing(errand.carries);
    if (errand.source == "cloth") { // the mirror comes close, and the bubble shows what to do with it
        child("mirror")->gotoAndPlay(2);
        strikePose("normal");
        responseTime = 0;
        hand()->gotoAndStop(1);
        child("hint.hint")->gotoAndStop("h_clothrub");
    }
}

void Step3_Quillaby::carryThing(std::string_view label) {
    child("Dobject")->gotoAndStop(label);
    carry(child("Dobject"));
}

void Step3_Quillaby::SetHand() {
    if (const Errand* errand = errandFor(demand()))
        if (const std::string_view label = dragObject ? errand->handAtTarget : errand->handAtSource; !label.empty())
            hand()->gotoAndStop(label);
}

// A miss leaves the thing on the finger.
void Step3_Quillaby::dropDragObject() {
    if (const Doll* doll = dollNamed(dragObject->label())) {
        if (isUnderPointer(doll->target))
            putAway(*doll);
    } else if (const Errand* errand = errandFor(demand())) {
        if (errand->touchingIsEnough ? dragObject->hitTest(child(errand->target)) : isUnderPointer(errand->target))
            finishErrand(*errand);
    }
}

void Step3_Quillaby::finishErrand(const Errand& errand) {
    resetHint();
    if (!errand.babyProxy.empty())
        child(errand.target)->setMouseTarget(false);
    if (errand.source == "pimsy") // she came with the wand in her hand, and puts it by
        child("wand")->gotoAndStop(1);
    currentBaby = child(errand.baby);
    strikePose(errand.pose);
    playEffects(errand.cue);
    removeDragObject();
    updateScoreBar();
}

void Step3_Quillaby::clickActivity(std::string_view name) {
    if (name == "hitpimsy" && isAskingForMakeup()) {
        openZoom();
    } else if (name == "hintArrow" && child(name)->label() == "activity") {
        updateScoreBar();
        gameOver(0);
    } else if (isZoomOpen()) {
        for (const MakeupTool& tool : makeupTools)
            if (name == tool.hitArea && popup()->label() != tool.tray)
                takeTool(tool);
        if (name == "btnClear")
            clearMakeup();
        else if (canChoose())
            pimsyMakeup(name);
    }
}

// The cloth wipes the dust away. The sparkle that follows scores, and sends the mirror back.
void Step3_Quillaby::onMove(const PointerEvent&) {
    const Ref mirror = child("mirror");
    if (dragObject->label() != "drag_cloth" || mirror->label() != "activity" || !isUnderPointer("mirror.hitmirror"))
        return;
    strikePose("normal"); // she keeps still while her mirror is wiped
    if (++rubTimer2 < rubsPerWipe)
        return;
    rubTimer2 = 0;
    const Ref dust = mirror->child("inmirror.dustmirror");
    dust->nextFrame();
    if (dust->label() != "end")
        return;
    removeDragObject();
    resetHint();
    playEffects("sparkling");
    mirror->child("sprinkle")->gotoAndPlay(2);
    child("cloth")->gotoAndStop(1);
}

} // namespace quillaby
