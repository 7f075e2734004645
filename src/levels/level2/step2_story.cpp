/*
 * Carries out the outcome of each step in level 2's story, as changes of pose, sound, hint, demand
 * and score. A pick-up changes the picture left on the stage; the matching delivery takes the
 * object off the pointer, poses the figures and scores. The broom is the exception: it has no
 * drop, and onMove works it until the webs are gone. Poses go to currentBaby, which setPimsyDown
 * points at a new holder when Pimsy is carried.
 */
#include "levels/level2/step2.h"

#include "state/globals.h"

#include <algorithm>

// What each answer changes, from the cobwebs to the wand. Between them the clips carry the story on.

namespace quillaby {
namespace {

constexpr int movesPerWipe = 2;
constexpr int cardsToPlace = 3;

void stopFretting() {
    soundController().stopSound(SOUND_TENSED);
    soundController().stopSound(SOUND_WATCH);
}

} // namespace

// The cobwebs.

// The bubble turns straight to the next wish, without a new pop.
void Step2_Quillaby::takeBroom() {
    child("broom")->gotoAndStop("blank");
    // The webs glow and their rub areas take the pointer only from here on; rub switches each area
    // off again as its web goes.
    setFilters(*this, webs, greenGlow(12, 3, 3));
    for (std::string_view area : rubAreas)
        child(area)->setMouseTarget(true);
    setDemand("h_clean");
    // This flips the bubble relative to its present side, so a second call would turn it back.
    hint()->setScaleX(-hint()->scaleX());
    setHintPos(213, 220);
    hand()->gotoAndStop(1);
    pimsyHintCalled = true;
    responseTime = 0;
}

void Step2_Quillaby::onMove(const PointerEvent&) {
    if (carried() != "drag_broom")
        return;
    // webs and rubAreas are paired by index, so both lists must keep the same order.
    for (std::size_t web = 0; web < webs.size(); ++web) {
        child(webs[web])->gotoAndStop(2);
        if (isUnderPointer(rubAreas[web]))
            rub(web);
    }
    if (std::ranges::any_of(webs, [&](std::string_view web) { return child(web)->visible(); }))
        return;
    removeDragObject();
    hint()->setVisible(false);
    child("broom")->gotoAndStop(1);
    if (!child("spider")->visible()) // else she applauds once she is over her fright
        applaudSweep();
}

void Step2_Quillaby::rub(std::size_t web) {
    pimsyHintCalled = false;
    // A scared Pimsy keeps her pose and her responseTime; in any other pose, rubbing calms her and
    // restarts the count.
    if (currentBaby->label() != "Spider scared") {
        currentBaby->gotoAndStop("normal");
        responseTime = 0;
    }
    // Each web counts its own moves. With movesPerWipe at 2, the first move over a web only
    // counts, and the second resets the count and thins the web by one frame.
    if (++rubTimers_[web] < movesPerWipe)
        return;
    rubTimers_[web] = 0;
    const Ref threads = child(webs[web])->child("web");
    threads->nextFrame();
    // The label is read after the step, so the web vanishes on the same move that brings it to its
    // end.
    if (threads->label() == "end") {
        child(webs[web])->setVisible(false);
        child(rubAreas[web])->setMouseTarget(false);
    }
}

// The score is added here and not in onMove, so while the spider is still visible the point waits
// along with the clapping.
void Step2_Quillaby::applaudSweep() {
    updateScoreBar();
    currentBaby->gotoAndStop("clap");
    playEffects("clap");
}

// The cards.

void Step2_Quillaby::takeCard() {
    showGlow = false;
    child(str)->gotoAndStop("blank");
    slotOf(str)->setAlpha(0.4f);
    slotOf(str)->setFilters(greenGlow(13, 6, 5));
}

void Step2_Quillaby::placeCard() {
    // The slot is found through carried(), so it is restored before removeDragObject.
    slotOf(carried())->setAlpha(1);
    slotOf(carried())->setFilters({});
    playEffects("placeObj");
    removeDragObject();
    updateScoreBar();
    // The count goes up before the comparison: cards one and two give 1 and 2, below 3, so the
    // glow returns and she looks at the cupboard; the third gives 3 and earns the thumbs up.
    showGlow = ++cardCount < cardsToPlace;
    currentBaby->gotoAndStop(showGlow ? "lookcupboard1" : "thumbsup");
}

// Carrying Pimsy.

void Step2_Quillaby::liftPimsy() {
    child("hitdrop")->setMouseTarget(true);
    currentBaby->gotoAndStop("blank");
    hint()->setVisible(false);
    setDragBaby();
}

void Step2_Quillaby::setPimsyDown(std::string_view holder) {
    resetHint();
    child("hitdrop")->setMouseTarget(false);
    // The holder changes first, so that the pose lands on the new one and not on the one liftPimsy
    // blanked.
    currentBaby = child(holder);
    currentBaby->gotoAndStop("normal");
    removeDragObject();
    updateScoreBar();
}

// The cupboard.

// The bubble stays hidden: the hand alone points at the doors, and she does not fret.
void Step2_Quillaby::reachCupboard() {
    // This comes first because it resets the hint, which must not happen after the new demand is
    // set.
    setPimsyDown("pimsy1");
    child("hitcupboard")->setMouseTarget(true);
    setDemand("h_cupboard");
    hint()->gotoAndStop("end");
    pimsyHintCalled = false;
}

void Step2_Quillaby::openCupboard() {
    playEffects("openC");
    cupboard()->gotoAndStop("open");
    currentBaby->gotoAndStop("wow");
    setDemand("blank");
    resetHint();
    updateScoreBar();
    stopFretting();
}

void Step2_Quillaby::reachForDress() {
    currentBaby->gotoAndStop("remove_dress");
    setDemand("blank");
    resetHint();
    updateScoreBar();
}

void Step2_Quillaby::removedHand() {
    currentBaby->gotoAndStop("sad");
    responseTime = 0;
}

// The lamp and the genie.

void Step2_Quillaby::takeLamp() {
    child("lamp")->gotoAndStop("blank");
}

void Step2_Quillaby::giveLamp() {
    resetHint();
    currentBaby->gotoAndStop("Expnormallamp");
    removeDragObject();
    updateScoreBar();
}

void Step2_Quillaby::askGenie() {
    resetGHint();
    child("genie")->gotoAndStop("handanim");
    currentBaby->gotoAndStop("lookgenie");
    updateScoreBar();
    stopFretting();
}

// The wand.

void Step2_Quillaby::takeGeniesWand() {
    child("genie")->gotoAndStop("normal");
}

void Step2_Quillaby::giveGeniesWand() {
    resetGHint();
    currentBaby->gotoAndStop("lookgeniewand");
    child("genie")->gotoAndStop("slovethrice");
    removeDragObject();
    updateScoreBar();
}

void Step2_Quillaby::waveWand() {
    resetGHint();
    resetHint();
    currentBaby->gotoAndStop("move stick");
    updateScoreBar();
}

void Step2_Quillaby::takeWand() {
    child("wand")->gotoAndStop("blank");
}

void Step2_Quillaby::giveWand() {
    resetHint();
    playEffects("laugh");
    currentBaby->gotoAndStop("happywand");
    removeDragObject();
    updateScoreBar();
    gameBar()->gotoAndStop("endFrame");
    child("btnPause")->setMouseTarget(false);
}

} // namespace quillaby
