#pragma once

#include "sound/sound_controller.h"
#include "state/player_look.h"

namespace quillaby {

// The state that screens, levels and clips share. It starts anew with each game root, and is never stored.
struct Globals : PlayerLook {
    SoundController_Quillaby* soundController = nullptr;

    int currentLevel = 1;
    bool Paused = false;
    bool startPause = true;
    bool levelup = false;      // the host's play has ended
    bool clickLevelup = false; // the level-up panel's buttons are live
    bool isReplayCalled = false;
    bool babyHappy = false;
    bool pauseHome = false;
    bool gameIsActive = false;
    bool starFlag = false; // a star rating has stopped

    bool musicOff = false;
    bool soundOff = false;

    double totalScore1 = 0, totalScore2 = 0, totalScore3 = 0, totalScore4 = 0;
    int finalScore = 0;
    double star = 0;
    int starCount = 0;

    // The hall's stars that have been taken, and the clock, bar and score that it hands to each level.
    bool isStar1 = false, isStar2 = false, isStar3 = false;
    int time2 = 0, barPos2 = 0, score2 = 0;
    int time3 = 0, barPos3 = 0, score3 = 0;
    int time4 = 0, barPos4 = 0, score4 = 0;

    double& totalScoreOf(int level);

    void resetScore();
    void resetGameData2();
    void resetGameData3();
    void resetGameData4();
};

Globals& globals();

// There from the root's Main on, and so for every screen.
inline SoundController_Quillaby& soundController() {
    return *globals().soundController;
}

} // namespace quillaby
