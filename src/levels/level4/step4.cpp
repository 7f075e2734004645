#include "levels/level4/step4.h"

#include "clips/painter.h"
#include "levels/skeleton/effect_keys.h"
#include "stage/stage.h"
#include "state/game_flow.h"
#include "state/globals.h"

// The level's start, its frame step and its two ends.

namespace quillaby {
namespace {

constexpr int firstWishDelay = 6;
constexpr int lastBarFrame = 100; // the next one is kept for the final pose

// Her pose holder silences nothing, so the level stops each looping voice outside the poses that it belongs to.
struct LoopVoice {
    SoundId sound;
    std::string_view poses[3];
};

constexpr LoopVoice loopVoices[] = {
    {SOUND_CRY, {"cry"}},
    {SOUND_SOB, {"sob"}},
    {SOUND_WATCH, {"watch"}},
    {SOUND_TENSED, {"tense", "upset_wand", "sad"}},
};

} // namespace

Step4_Quillaby::Step4_Quillaby(Stage& stage) : Step_Quillaby(stage, level4Rules) {
    setScreen();
    makePieceStores();
}

void Step4_Quillaby::setScreen() {
    start(globals().time4, globals().barPos4, globals().score4);
    barFrame = gameBar()->frame();
    for (std::string_view part : {"statue", "zoomJewel", "wand"})
        child(part)->setVisible(false);
    keyArray = {child("key1"), child("key2"), child("key3")};
    jewelHome = zoomJewel()->child("jewel")->position();
    listAllStatues();
    child("hitBaby")->setMouse(false);
}

void Step4_Quillaby::init() {
    currentBaby = child("pimsy");
    setPose("normal_wand");
    canShow = true;
}

void Step4_Quillaby::onEnter() {
    showGameScore();
    setDressVisibility();
    if (globals().Paused) {
        bighand()->setX(rules.parkedAt);
        return;
    }
    child("btnPause")->gotoAndStop(1);
    if (endGame)
        return;

    showCursor();
    stopPimsyLoopSounds();
    if (canShow && ++orderWait == firstWishDelay)
        decideFirstAction();
    runClock();
    if (!endGame)
        stepHappyTimer();
    if (endGame)
        return;

    guardButtons();
    stepBubbleTimer();
    if (zoomJewel()->frame() == 1)
        babyReaction();
    setGlow1();
    if (myJewel)
        flyJewel();
    decorate();
}

void Step4_Quillaby::onDown(const PointerEvent& event) {
    str = event.name;
    pressButtons();
    if (endGame || isRemoved() || busy || isFlyingBack())
        return;
    if (dragObject)
        dropDragObject();
    else
        clickActivity(str);
}

void Step4_Quillaby::pressButtons() {
    if (!dragObject)
        Step_Quillaby::pressButtons();
}

// The steps of the frame step.

void Step4_Quillaby::showCursor() {
    moveCursor();
    bighand()->setVisible(!dragObject);
}

void Step4_Quillaby::stopPimsyLoopSounds() {
    for (const LoopVoice& voice : loopVoices)
        if (std::ranges::find(voice.poses, currentBaby->label()) == std::end(voice.poses))
            soundController().stopSound(voice.sound);
}

// A button must not look pressed by the tap that puts something down.
void Step4_Quillaby::guardButtons() {
    for (std::string_view button : {"zoomJewel.btnClear", "zoomJewel.btnDone", "statue.btnShow"})
        find(button)->setMouseTarget(!dragObject);
    child("soundPannel")->setMouseTarget(static_cast<bool>(dragObject));
}

void Step4_Quillaby::stepHappyTimer() {
    if (!isHappy || ++happyCnt < rules.levelUpDelay)
        return;
    isHappy = false;
    happyCnt = 0;
    soundController().stopSound(SOUND_LAUGH);
    if (currentBaby->label() == "laugh")
        statueAppear();
    else if (currentBaby->label() == "laugh1")
        expDone();
    else if (currentBaby->label() == "end_laugh")
        showLevelUp();
}

// The first wish pops unseen: only the hand shows it.
void Step4_Quillaby::stepBubbleTimer() {
    if (!hintBubble || hint()->frame() != 1)
        return;
    child("hint.hint")->gotoAndStop(nextAction);
    popWhenDue(hint(), hintBubble, hintCount, rules.hintDelay);
    hint()->setVisible(nextAction != "h_baby1");
}

void Step4_Quillaby::setGlow1() {
    if (glowArr.empty())
        return;
    const GlowPulse::Beat beat = pulse.step(glowArr);
    if (beat != GlowPulse::Beat::none)
        soundController().stopSound(SOUND_HIGHLIGHT);
    if (beat == GlowPulse::Beat::rising)
        playEffects("highlight");
}

// What the clips and the story ask of the level.

void Step4_Quillaby::playEffects(std::string_view key) {
    if (!endGame && levelTime > 0 && !isRemoved())
        sendEffectKey(kind, key);
}

void Step4_Quillaby::setHintBaby() {
    paintHintBaby(kind, hint());
}

// A full play earns more steps than the bar has frames. They are all counted, since Clear takes some back.
void Step4_Quillaby::score(int steps) {
    gameScore += 100 * steps;
    barFrame += rules.barStep * steps;
    gameBar()->gotoAndStop(std::min(barFrame, lastBarFrame));
}

// The ends.

void Step4_Quillaby::timeOut() {
    removeDragObject();
    gameOver(0);
}

void Step4_Quillaby::showLevelUp() {
    endGame = true;
    bighand()->setVisible(false);
    openPanel();
    showScore();
}

// The click comes last, since leaving the level stops every sound.
void Step4_Quillaby::goOn() {
    gameOver(1);
    soundController().playSound(SOUND_CLICK);
}

void Step4_Quillaby::gameOver(int code) {
    endGame = true;
    stage().pointer().show();
    GameFlow* flow = flowOf(*this);
    if (!flow)
        return;
    showScore();
    globals().babyHappy = false;
    if (code == 1) {
        globals().clickLevelup = false;
        ++globals().currentLevel;
    }
    soundController().stopAllSoundEffects();
    flow->endLevel(code);
}

} // namespace quillaby
