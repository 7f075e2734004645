/*
 * Runs what the hall and the levels share: the clock, score, hint bubble, baby's patience, cursor
 * and carrying. Each frame step enters through onEnter, which does nothing once levelup is set and
 * only whilePaused during a pause. Taps enter through onDown. Both work on dragObject, which is
 * set by carry and cleared by removeDragObject, while Rules supplies the delays and steps that
 * differ between hosts.
 */
#include "levels/skeleton/skeleton.h"

#include "levels/skeleton/effect_keys.h"
#include "levels/skeleton/idle_reaction.h"
#include "stage/stage.h"
#include "state/game_flow.h"
#include "state/globals.h"

namespace quillaby {

Skeleton::Skeleton(Stage& stage, const Rules& rules) : Host(stage, rules.symbol, rules.kind), rules(rules) {
    bighand()->drawOnlyForMouse();
}

void Skeleton::start(int seconds, int barFrame, int score) {
    levelTime = seconds;
    getGameTime(levelTime);
    gameBar()->gotoAndStop(barFrame);
    gameScore = score;
    showGameScore();
}

void Skeleton::onEnter() {
    if (globals().levelup)
        return;
    if (globals().Paused) {
        whilePaused();
        return;
    }
    child("btnPause")->gotoAndStop(1);
    bighand()->setVisible(true);
    showGameScore();
    runClock();
    if (globals().levelup || isRemoved())
        return; // the clock has just ended the play

    stepTimers();
    moveCursor();
    stepFinalPose();
    // The final pose may end the level, and then the baby, the hints and the tasks must not take
    // another step.
    if (globals().levelup)
        return;
    babyReaction();
    guardWhileCarrying();
    playHintAnim();
    stepTasks();
    setDressVisibility();
}

// The cursor stays hidden until the frame step after a drop, so the tap that drops never picks up.
void Skeleton::onDown(const PointerEvent& event) {
    str = event.name;
    pressButtons();
    // The pause button is handled before this test, so it still answers while busy bars drops,
    // clicks and picking up.
    if (isRemoved() || busy)
        return;
    if (dragObject)
        dropDragObject();
    // Tested afresh, not as an else: a drop that clears dragObject lets the same tap go on as a
    // click, while a miss keeps it set and ends the tap here.
    if (!dragObject)
        clickActivity(str);
    if (!dragObject && bighand()->visible() && !isClickable)
        attachDragObject();
}

void Skeleton::pressButtons() {
    if (str == "btnPause" && !isClickable) {
        bighand()->setVisible(false);
        pause();
    }
}

void Skeleton::pause() {
    child("btnPause")->gotoAndStop(2);
    if (GameFlow* flow = flowOf(*this); flow && !globals().Paused && globals().startPause) {
        flow->pauseGame();
        globals().Paused = true;
    }
}

void Skeleton::playEffects(std::string_view key) {
    // Keeps late poses and scripts from starting sounds after the play has ended.
    if (levelTime > 0 && !globals().levelup && !isRemoved())
        sendEffectKey(kind, key);
}

// The clock and the score.

void Skeleton::runClock() {
    // The order of the tests matters: tempTime counts frame steps only while time is left and
    // pauseTime is off. At zero the clock stands still, so timeOut is not called again from here.
    if (levelTime <= 0 || pauseTime || ++tempTime < ticksPerSecond)
        return;
    tempTime = 0;
    getGameTime(--levelTime);
    if (levelTime <= 0)
        timeOut();
}

void Skeleton::lose() {
    soundController().stopAllSoundEffects();
    globals().levelup = true;
    gameOver(1);
}

// Writes the time rather than returning it: 125 seconds show as 02:05.
void Skeleton::getGameTime(int seconds) {
    const auto twoDigits = [](int number) { return (number < 10 ? "0" : "") + std::to_string(number); };
    child("txtTime")->setText(twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));
}

void Skeleton::showGameScore() {
    child("scoreText")->setText(std::to_string(gameScore));
}

void Skeleton::updateScoreBar() {
    gameScore += 100;
    // The bar moves on from its current frame, so start must have placed it first. In level 4, 100
    // points move it 2 frames.
    gameBar()->gotoAndStop(gameBar()->frame() + rules.barStep);
}

// The hint bubble.

void Skeleton::showHint(std::string_view label) {
    responseTime = 0;
    hintBubble = true;
    if (rules.showsBubbleAtOnce)
        hint()->setVisible(true);
    child("hint.hint")->gotoAndStop(label);
}

void Skeleton::popWhenDue(const Ref& bubble, bool& due, int& count, int delay) {
    // The count rises only while the bubble is due; with a delay of 6 it pops on the sixth call.
    if (!due || ++count < delay)
        return;
    count = 0;
    due = false;
    bubble->setVisible(true);
    bubble->gotoAndPlay(2);
}

void Skeleton::actHint() {
    pimsyHintCalled = true;
    SetHand();
}

// A pop that is already due still comes.
void Skeleton::resetHint() {
    hint()->setVisible(false);
    hint()->gotoAndStop(1);
    hand()->gotoAndStop(1);
    pimsyHintCalled = false;
    responseTime = 0;
}

// Pimsy's patience and voice.

void Skeleton::babyReaction() {
    // Tested before the count rises, so with an idleStep of 70 the first change comes on the 71st
    // call after a reset, and later ones every 70 calls.
    if (responseTime >= rules.idleStep) {
        growImpatient(*this);
        responseTime = 0;
    }
    ++responseTime;
}

void Skeleton::stopBabySound() {
    for (SoundId voice : {SOUND_WATCH, SOUND_TENSED, SOUND_SOB, SOUND_CLAP, SOUND_LAUGH})
        soundController().stopSound(voice);
    if (rules.stopsCryWithVoices)
        soundController().stopSound(SOUND_CRY);
}

void Skeleton::stopPimsyLoopSounds() {
    if (currentBaby && currentBaby->label().find("watch") == std::string_view::npos)
        soundController().stopSound(SOUND_WATCH);
}

// The cursor, and carrying.

Point Skeleton::pointerPosition() const {
    return stage().pointer().position();
}

void Skeleton::moveCursor() {
    if (rules.hidesSystemPointer)
        stage().pointer().hide();
    bighand()->setPosition(pointerPosition());
    bighand()->setMouse(false);
}

void Skeleton::carry(const Ref& proxy) {
    dragObject = proxy;
    bighand()->setVisible(false);
    proxy->setVisible(true);
    proxy->setMouse(false);
    proxy->bringToFront();
    hand()->bringToFront(); // what is carried never dims the hand that shows where it goes
    stage().pointer().startDrag(proxy);
    SetHand();
}

void Skeleton::removeDragObject() {
    if (!dragObject)
        return;
    hand()->gotoAndStop(1);
    stage().pointer().stopDrag();
    // Parked aside, not hidden, and only after the drag has ended. Callers that need the label
    // must read it before this call, since dragObject is empty afterwards.
    dragObject->setX(rules.parkedAt);
    dragObject = {};
}

void Skeleton::guardWhileCarrying() {
    const bool free = !dragObject;
    // onEnter shows the cursor at each step, so it has to be hidden again here, later in the same
    // step, for as long as something is carried.
    if (!free)
        bighand()->setVisible(false);
    child("soundBn")->setMouse(free);
    child("soundBnEffects")->setMouse(free);
    child("btnPause")->setMouseTarget(free);
    if (isCarrying(rules.babyProxy))
        stopBabySound();
}

} // namespace quillaby
