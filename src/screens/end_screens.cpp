/*
 * Runs the two screens that end a game. Both hook up their buttons and then call closeRun, which
 * adds up the final score and sets the level back to 1. The winning screen also waits for starFlag
 * before it lets the player leave, and clears up its sounds and listeners on the way out.
 */
#include "screens/end_screens.h"

#include "screens/buttons.h"
#include "stage/stage.h"
#include "state/globals.h"

namespace quillaby {
namespace {

const Button moreGames{"BtnMoreGame", [](GameFlow&) {}};

} // namespace

EndScreen::EndScreen(Stage& stage, std::string_view symbol, HostKind kind) : Host(stage, symbol, kind) {
    currentBaby = child("pimsy");
}

void EndScreen::closeRun() {
    listen(Event::frame, [this] { stage().pointer().show(); });
    stage().pointer().show();

    Globals& state = globals();
    // The cast is applied to the sum, so a fraction is cut once and not in each total: 10.5 + 10.5
    // gives 21, not 20.
    state.finalScore = static_cast<int>(state.totalScore1 + state.totalScore2 + state.totalScore3 + state.totalScore4);
    child("finalScore")->setText(std::to_string(state.finalScore));
    state.currentLevel = 1;
}

void YouWin_Quillaby::init() {
    const auto playAgain = [this](GameFlow& flow) {
        // Presses are ignored until the flag is up, and lowering it makes a second press do
        // nothing. The click is played here, for accepted presses only, which is why the button is
        // silent.
        if (!globals().starFlag)
            return;
        globals().starFlag = false;
        remove();
        flow.createWelcome();
        soundController().playSound(SOUND_CLICK);
    };
    listenForButtons(*this, Event::down, {{"BtnPlayAgain", playAgain, silent}, moreGames});
    closeRun();
    globals().star = globals().starCount / 4.0;
    child("mySmiley")->gotoAndPlay(2);
    setDressVisibility();
}

void YouWin_Quillaby::remove() {
    child("mySmiley")->gotoAndStop(1);
    for (SoundId star : {SOUND_STAR1, SOUND_STAR2, SOUND_STAR3})
        soundController().stopSound(star);
    stopListening();
}

void YouLose_Quillaby::init() {
    listenForButtons(*this, Event::click, {{"BtnPlayAgain", &GameFlow::createWelcome}, moreGames});
    closeRun();
}

} // namespace quillaby
