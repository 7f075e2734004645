#include "levels/level2/step2.h"

#include "stage/stage.h"
#include "state/globals.h"

#include <algorithm>

// The dress and its colour, which Pimsy wears for the rest of the game.

namespace quillaby {

// The first dress goes on uncoloured.

void Step2_Quillaby::takeFirstDress() {
    cupboard()->child(str)->gotoAndStop("blank");
    setFilters(cupboard(), dresses, {});
    hand()->gotoAndStop("drop_pimsy");
}

void Step2_Quillaby::putOnDress() {
    globals().isDress = true;
    globals().dressType = carried();
    hint()->setVisible(false);
    positiveExpression();
    removeDragObject();
    updateScoreBar();
}

// She has admired her first dress, so the genie's work is done.
void Step2_Quillaby::afterExpression() {
    if (demand() != "h_dress1")
        return;
    currentBaby->gotoAndStop("normal");
    child("genie")->gotoAndStop("fkiss");
    responseTime = 0;
}

// The palette.

void Step2_Quillaby::reachPalette() {
    setPimsyDown("pimsy2");
    pickDress = true;
    butterfly()->gotoAndPlay(2);
}

void Step2_Quillaby::takeOtherDress() {
    cupboard()->child(str)->gotoAndStop("blank");
    butterfly()->find("btnDone")->setMouseTarget(false);
}

// The old dress goes back on its hanger, and the new one on in its own colour.
void Step2_Quillaby::swapDress() {
    PlayerLook& look = globals();
    cupboard()->child(look.dressType)->gotoAndStop(1);
    look.dressType = carried();
    look.isColor = true;
    look.dressColor = colours[std::ranges::find(dresses, look.dressType) - dresses.begin()];
    currentBaby->gotoAndStop("normal");
    setDressVisibility();
    responseTime = 0;
    removeDragObject();
    butterfly()->find("btnDone")->setMouseTarget(true);
}

// Only the colouring of an uncoloured dress scores.
void Step2_Quillaby::chooseColour() {
    PlayerLook& look = globals();
    if (butterfly()->label() != "activity" || look.dressColor == str)
        return;
    if (!look.isColor)
        updateScoreBar();
    look.isColor = true;
    look.dressColor = str;
    responseTime = 0;
    positiveExpression();
}

void Step2_Quillaby::closePalette() {
    if (butterfly()->label() != "activity")
        return;
    playEffects("click");
    pickDress = showGlow = pauseTime = false;
    setFilters(butterfly(), colours, {});
    butterfly()->gotoAndPlay("return");
    cupboard()->gotoAndStop("close");
    playEffects("laugh");
    currentBaby->gotoAndStop("laugh1");
    responseTime = 0;
    updateScoreBar();
}

// She shows each of her happy poses once before any comes again.
void Step2_Quillaby::positiveExpression() {
    if (positiveExpArray.empty())
        positiveExpArray = {"laugh", "clap", "wow1", "nice", "fkiss", "oncheek", "beautiful"};
    const auto drawn = positiveExpArray.begin() + stage().random(static_cast<int>(positiveExpArray.size()));
    const std::string_view currentExp = *drawn;
    positiveExpArray.erase(drawn);

    for (SoundId praise : {SOUND_WOW, SOUND_NICE, SOUND_KISS, SOUND_BEAUTYFUL})
        soundController().stopSound(praise);
    if (currentExp == "laugh" || currentExp == "clap") // the other poses bring their own voice
        playEffects(currentExp);
    currentBaby->gotoAndStop(currentExp);
    setDressVisibility();
}

} // namespace quillaby
