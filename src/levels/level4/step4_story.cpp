#include "levels/level4/step4.h"
#include "state/globals.h"

// The story, from the first wish to the last jewel. Taps start her poses, and each pose's clip reports its end.

namespace quillaby {

void Step4_Quillaby::clickActivity(std::string_view name) {
    const auto glowing = std::ranges::find_if(glowArr, [&](const Ref& item) { return item->name() == name; });
    if (glowing != glowArr.end()) {
        if (nextAction == "h_keys")
            takeKey(Ref(*glowing));
        else if (nextAction == "h_decorate")
            openEditor(*findStatueItem(name));
        else
            takeJewel(*findStatueItem(name));
    } else if (name == "pimsy" && wantsATap()) {
        tapBaby();
    } else if (name == "btnShow") {
        dismissStatues();
    } else if (isEditing()) {
        editorActivity(name);
    }
}

// A key or a jewel that misses its target stays on the pointer.
void Step4_Quillaby::dropDragObject() {
    if (isEditing())
        dropPiece();
    else if (nextAction == "h_keys" && isUnderPointer("box.hitbox"))
        tryKey();
    else if (nextAction == "h_wear" && isUnderPointer("hitBaby"))
        onBabyClick();
}

// Words that the whole story uses.

void Step4_Quillaby::setPose(std::string_view label) {
    currentBaby->gotoAndStop(label);
    setDressVisibility();
}

void Step4_Quillaby::restAt(std::string_view label) {
    setPose(label);
    responseTime = 0;
}

void Step4_Quillaby::laughAt(std::string_view label) {
    setPose(label);
    playEffects("laugh");
    isHappy = true;
}

void Step4_Quillaby::carryAs(std::string_view label) {
    child("Dobject")->gotoAndStop(label);
    carry(child("Dobject"));
}

void Step4_Quillaby::stopGlow() {
    for (const Ref& item : glowArr)
        item->setFilters({});
    glowArr.clear();
}

void Step4_Quillaby::wishGranted() {
    updateScoreBar();
    hand()->gotoAndStop(1);
    hint()->gotoAndStop(1);
    pimsyHintCalled = false;
    responseTime = 0;
}

// She tries the wand on the box, and then her hands.

void Step4_Quillaby::decideFirstAction() {
    canShow = false;
    setPose("look_here_there");
    nextAction = "h_baby1";
}

void Step4_Quillaby::hereNThereDone() {
    restAt("normal_wand");
    hintBubble = true;
}

// Only the second wish can make her impatient.
void Step4_Quillaby::actHint() {
    pimsyHintCalled = nextAction == "h_baby2";
    responseTime = 0;
    hand()->gotoAndStop("pimsy");
}

void Step4_Quillaby::tapBaby() {
    wishGranted();
    if (nextAction == "h_baby1") {
        setPose("move_wand");
        nextAction = "h_baby2";
    } else {
        box()->setVisible(false); // the pose draws its own
        setPose("try_openBox");
        nextAction = "h_keys";
    }
}

void Step4_Quillaby::thinkGDone() {
    restAt("normal");
    hintBubble = true;
}

void Step4_Quillaby::triedToOpen() {
    setPose("sad");
    playEffects("tense");
    box()->setVisible(true);
}

// The keys. A wrong one scores like the right one, and is spent.

void Step4_Quillaby::helpMe() {
    restAt("normal");
    glowArr = keyArray;
}

void Step4_Quillaby::takeKey(const Ref& key) {
    soundController().stopSound(SOUND_HIGHLIGHT);
    playEffects("keyPick");
    stopGlow();
    std::erase(keyArray, key);
    key->setVisible(false);
    carryAs(key->name());
    hand()->gotoAndStop("drop_box");
}

void Step4_Quillaby::tryKey() {
    wishGranted();
    setPose("look_box");
    box()->gotoAndStop(dragObject->label());
    removeDragObject();
}

void Step4_Quillaby::wrongKey() {
    restAt("no");
    box()->gotoAndStop(1);
}

void Step4_Quillaby::noDone() {
    restAt("sad_key");
    glowArr = keyArray;
}

// The box opens, the room brightens, and the statues leap out.

void Step4_Quillaby::boxOpened() {
    soundController().stopSound(SOUND_SPARK);
    nextAction = "h_decorate";
    setPose("wow");
    clearOldLook();
    box()->setVisible(false);
    statue()->setVisible(true);
    statue()->gotoAndPlay(2);
}

void Step4_Quillaby::niceJobDone() {
    restAt("normal");
    clearOldLook();
}

void Step4_Quillaby::clearOldLook() {
    child("dust")->gotoAndPlay(2);
    child("patch")->gotoAndPlay(2);
}

void Step4_Quillaby::dustGone() {
    child("dust")->setVisible(false);
    child("patch")->setVisible(false);
}

void Step4_Quillaby::wowDone() {
    laughAt("laugh");
}

void Step4_Quillaby::statueAppear() {
    restAt("look_statue");
}

void Step4_Quillaby::setStatue() {
    restAt("normal");
    glowArr = statueArray;
}

void Step4_Quillaby::listAllStatues() {
    for (const StatueItem& item : statueItems())
        statueArray.push_back(statue()->child(item.name));
}

// She wears the jewels: all four, or as many as she has when the player presses Show.

void Step4_Quillaby::beginWearing() {
    nextAction = "h_wear";
    listAllStatues();
    statue()->gotoAndStop("shwBtn");
    statue()->child("btnShow")->setVisible(false);
    for (int sparkle = 1; sparkle <= 6; ++sparkle)
        statue()->child("sprinkle" + std::to_string(sparkle))->gotoAndPlay(2);
    playEffects("spark");
}

void Step4_Quillaby::setStatueGlow() {
    glowArr = statueArray;
}

void Step4_Quillaby::takeJewel(const StatueItem& item) {
    const Ref wearer = statue()->child(item.name);
    stopGlow();
    std::erase(statueArray, wearer);
    for (std::string_view part : item.parts)
        wearer->child(part)->setVisible(false);
    carryAs(item.name);
    hand()->gotoAndStop("pimsy");
    child("hitBaby")->setMouseTarget(true);
}

void Step4_Quillaby::onBabyClick() {
    const StatueItem& item = *findStatueItem(dragObject->label());
    busy = true;
    child("hitBaby")->setMouseTarget(false);
    wishGranted();
    globals().*item.worn = true;
    item.reaction == "laugh1" ? laughAt(item.reaction) : setPose(item.reaction);
    stopPimsyLoopSounds();
    statue()->child("btnShow")->setVisible(!statueArray.empty());
    removeDragObject();
}

void Step4_Quillaby::expDone() {
    busy = false;
    restAt("normal");
    if (statueArray.empty())
        dismissStatues();
    else
        glowArr = statueArray;
}

void Step4_Quillaby::dismissStatues() {
    busy = true;
    stopGlow();
    statue()->gotoAndPlay("act1");
}

// The clock runs on through her last laugh.
void Step4_Quillaby::statueGone() {
    gameBar()->gotoAndStop("endFrame");
    isClickable = true;
    child("btnPause")->setMouseTarget(false);
    laughAt("end_laugh");
}

} // namespace quillaby
