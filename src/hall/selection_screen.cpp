#include "hall/selection_screen.h"

#include "clips/painter.h"
#include "hall/errands.h"
#include "state/game_flow.h"

#include <utility>

// The frame of a pass: how it starts, what each frame adds to the skeleton's, and how it ends.

namespace quillaby {
namespace {

constexpr int secondsForPassAndLevel = 300;
constexpr int lampDelay = 8;
constexpr int fireVolume = 80;

} // namespace

void SelectionScreen_Quillaby::init() {
    start(secondsForPassAndLevel, 1, 0);
    globals().levelup = false;
    listen(Event::down, [this](const PointerEvent& event) { onDown(event); });
    listen(Event::frame, [this] { onEnter(); });
    setInitState();
    setDressVisibility();
}

void SelectionScreen_Quillaby::setInitState() {
    const int pass = globals().currentLevel;
    for (std::string_view path :
         {"pimsy7", "pimsy", "pimsy1", "pimsy2", "pimsy6", "door.sprinkle1", "door2.sprinkle1", "door2.sprinkle2"})
        child(path)->gotoAndStop("blank");
    for (std::string_view pad : {"hitPause", "hitdoor", "hitdoor1", "hitpimsydrop", "hitmdoor", "hitPimsy6"})
        child(pad)->setMouse(false);

    // A star that was taken has left its cushion, and shines in the lock of a door that she has been through.
    int doorsLevel = 2;
    for (const StarErrand& errand : starErrands) {
        const bool taken = globals().*errand.taken;
        child(errand.star)->setVisible(!taken);
        child(errand.doorStar)->setVisible(taken && doorsLevel < pass);
        ++doorsLevel;
    }

    if (pass == 2)
        startLampPass();
    else if (pass == 3)
        startWandPass();
    else
        startJewelPass();
}

// The hall is dark, and she is still upstairs.
void SelectionScreen_Quillaby::startLampPass() {
    currentBaby = child("pimsy");
    glowCounter();
}

// The lamps show how dusty it is.
void SelectionScreen_Quillaby::startWandPass() {
    lightAllLamps();
    child("patch")->gotoAndStop("lamp");
    currentBaby = child("pimsy2");
    currentBaby->gotoAndStop("lookroom");
}

// All is clean. The hand alone asks to carry her, so she does not fret.
void SelectionScreen_Quillaby::startJewelPass() {
    rules.barStep = 2;
    lightAllLamps();
    child("dust")->gotoAndStop("blank");
    child("patch")->gotoAndStop("blank");
    currentBaby = child("pimsy1");
    currentBaby->gotoAndStop("Expnormalwand");

    setHintPos(241, 246);
    child("hint.hint")->gotoAndStop("h_pimsy4");
    hint()->gotoAndStop("end");
    hint()->setVisible(false);
    pimsyHintCalled = false;
}

void SelectionScreen_Quillaby::lightAllLamps() {
    for (int number = 1; number <= lamps; ++number) {
        lampPad(number)->setMouse(false);
        lamp(number)->gotoAndStop("end");
    }
    playEffects("fireHigh");
}

// Each frame.

void SelectionScreen_Quillaby::whilePaused() {
    soundController().muteFireLoops();
}

void SelectionScreen_Quillaby::stepTimers() {
    if (lampCount > 0 && !globals().soundOff)
        soundController().sounds[lampCount < lamps ? SOUND_AAG1 : SOUND_AAG2]->setVolume(fireVolume);
}

void SelectionScreen_Quillaby::stepTasks() {
    if (globals().currentLevel == 2 && !checkGlow)
        glowCounter();
}

void SelectionScreen_Quillaby::glowCounter() {
    if (++glowCount < lampDelay)
        return;
    for (int number = 1; number <= lamps; ++number)
        lamp(number)->child("lamp")->gotoAndStop(2);
    checkGlow = true;
}

void SelectionScreen_Quillaby::playEffects(std::string_view key) {
    if (key != "fireHigh" || !std::exchange(sndFlag, true))
        Skeleton::playEffects(key);
}

void SelectionScreen_Quillaby::updateScoreBar() {
    Skeleton::updateScoreBar();
    globals().babyHappy = true;
}

void SelectionScreen_Quillaby::setGoBaby() {
    paintWalkingBaby(currentBaby->find("inbaby.inbaby.inbaby"));
}

void SelectionScreen_Quillaby::setHintBaby() {
    paintHintBaby(kind, hint());
}

// The end.

void SelectionScreen_Quillaby::gameOver(int code) {
    GameFlow* flow = parent().as<GameFlow>();
    if (!flow)
        return;
    removeListeners();
    if (code == 0) {
        handOver();
        bighand()->setVisible(false);
        flow->startGame();
    } else {
        globals().totalScoreOf(globals().currentLevel) = gameScore;
        flow->createYouLose();
    }
}

void SelectionScreen_Quillaby::handOver() const {
    Globals& state = globals();
    state.time2 = state.time3 = state.time4 = levelTime;
    state.barPos2 = state.barPos3 = state.barPos4 = gameBar()->frame();
    state.score2 = state.score3 = state.score4 = gameScore;
}

void SelectionScreen_Quillaby::removeListeners() {
    soundController().stopAllSoundEffects();
    stopListening();
}

void SelectionScreen_Quillaby::stopAll1(Clip& content) {
    content.stopAll();
    soundController().stopAllSoundEffects();
}

} // namespace quillaby
