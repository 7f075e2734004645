/*
 * Keeps one Globals for the whole process, built at the first call of globals(), and clears it
 * group by group. The clocks, bars and sound switches are in none of the groups and keep their
 * values.
 */
#include "state/globals.h"

namespace quillaby {

Globals& globals() {
    static Globals state;
    return state;
}

double& Globals::totalScoreOf(int level) {
    // Levels below 1 share the first total and those above 4 the last: 0 gives totalScore1 and 9
    // gives totalScore4.
    return level <= 1 ? totalScore1 : level == 2 ? totalScore2 : level == 3 ? totalScore3 : totalScore4;
}

void Globals::resetScore() {
    totalScore1 = totalScore2 = totalScore3 = totalScore4 = star = 0;
    finalScore = starCount = 0;
}

void Globals::resetGameData2() {
    dressType = dressColor = "";
    isDress = isColor = isStar1 = false;
}

void Globals::resetGameData3() {
    lipColor = eyeColor = blushColor = hairType = mascaraColor = shadeColor = "";
    isLipstick = isEyeliner = isComb = isBrush = isMascara = isShade = isStar2 = false;
}

void Globals::resetGameData4() {
    jewelSlots = bareJewelSlots();
    dropNecklace = dropRing = dropBracelet = dropCrown = isStar3 = false;
}

} // namespace quillaby
