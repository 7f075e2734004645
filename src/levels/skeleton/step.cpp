/*
 * Ends a level once its final pose is reached. From then on stepFinalPose hides the hint and
 * counts frame steps, and after rules.levelUpDelay of them the panel opens with the score, bonus
 * and stars. The panel's buttons answer only at its "end" label and while clickLevelup is set.
 * Next stores the total through gameOver, while Replay and Home leave without storing it.
 */
#include "levels/skeleton/step.h"

#include "stage/stage.h"
#include "state/game_flow.h"
#include "state/globals.h"

namespace quillaby {

void Step_Quillaby::stepFinalPose() {
    if (!isAtFinalPose())
        return;
    isClickable = true;
    hint()->setVisible(false);
    gameBar()->gotoAndStop("endFrame");
    countDown();
}

void Step_Quillaby::countDown() {
    if (++timeCounter1 >= rules.levelUpDelay)
        ShowLevelUp();
}

void Step_Quillaby::ShowLevelUp() {
    bighand()->setVisible(false);
    hand()->setVisible(false);
    globals().levelup = true;
    openPanel();
}

void Step_Quillaby::openPanel() {
    stage().pointer().show();
    // Time below zero earns nothing. With 30 seconds left and a factor of 10 the bonus is 300,
    // which stands if gameScore is at least 300.
    bonusScore = std::max(levelTime, 0) * rules.bonusFactor;
    if (bonusScore > gameScore)
        bonusScore = gameScore - rules.bonusCapOffset;
    levelUp()->child("scoreBox.levelScore")->setText(std::to_string(gameScore));
    levelUp()->child("scoreBox.bonusScore")->setText(std::to_string(bonusScore));
    calculateStar();
    soundController().stopAllSoundEffects();
    levelUp()->gotoAndPlay(2);
    soundController().playSound(SOUND_LEVELUP);
}

void Step_Quillaby::calculateStar() {
    // Both limits are exclusive: if threeStarsAbove were 60, exactly 60 seconds left would give
    // two stars.
    const int stars = levelTime > rules.threeStarsAbove ? 3 : levelTime > rules.twoStarsAbove ? 2 : 1;
    globals().star = stars;
    globals().starCount += stars;
}

void Step_Quillaby::showScore() {
    globals().totalScoreOf(rules.level) = gameScore + bonusScore;
}

void Step_Quillaby::pressButtons() {
    Skeleton::pressButtons();
    pressPanelButtons();
}

void Step_Quillaby::pressPanelButtons() {
    GameFlow* flow = flowOf(*this);
    // This check also covers replay, which uses the flow without testing it.
    if (!flow || levelUp()->label() != "end" || !globals().clickLevelup)
        return;
    if (str == "btnNext") {
        goOn();
    } else if (str == "btnReplay") {
        replay();
    } else if (str == "btnHome") {
        soundController().stopAllSoundEffects();
        flow->createWelcome();
    }
}

void Step_Quillaby::goOn() {
    soundController().stopSound(SOUND_LEVELUP);
    soundController().playSound(SOUND_CLICK);
    gameOver(0);
}

// The stars already won are kept.
void Step_Quillaby::replay() {
    Globals& state = globals();
    soundController().stopAllSoundEffects();
    state.clickLevelup = false;
    state.isReplayCalled = true;
    state.currentLevel = rules.level;
    if (rules.level == 1) {
        flowOf(*this)->startLevel();
        return;
    }
    rules.level == 2 ? state.resetGameData2() : rules.level == 3 ? state.resetGameData3() : state.resetGameData4();
    flowOf(*this)->createSelectionScreen();
}

void Step_Quillaby::gameOver(int code) {
    GameFlow* flow = flowOf(*this);
    if (!flow)
        return;
    // Stored under rules.level, so the later step of currentLevel does not affect which level gets
    // the total.
    showScore();
    globals().babyHappy = false;
    if (code == 0) {
        globals().clickLevelup = false;
        ++globals().currentLevel;
        flow->createTutorial();
    } else if (code == 1) {
        soundController().stopAllSoundEffects();
        flow->createYouLose();
    }
}

} // namespace quillaby
