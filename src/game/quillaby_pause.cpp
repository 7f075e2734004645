/*
 * Freezes and resumes play behind an overlay, and lets the back key act by GameState. A pause
 * moves the resting overlay onto the stage, with a picture of the level or hall, and mutes the
 * sound; resuming reverses this.
 */
#include "game/quillaby.h"
#include "screens/menus.h"
#include "stage/drawing.h"
#include "stage/stage.h"

// Pausing, the back key, and the app's coming and going.

namespace quillaby {
namespace {

constexpr Rect snapshotArea{0, 0, 800, 480};

} // namespace

// A deactivation calls this twice, once from the shell.
void Quillaby::pauseGame() {
    // Once the game is closing, even the volumes are left as they are.
    if (goingToClose)
        return;
    // With neither a level nor the hall, as in the menu, only the muting below happens.
    if (const Ref played = container ? container : selectionscreen) {
        if (!pauseScreen) {
            // This leaves the resting pointer null, so a second call must skip it; that call only
            // renews the overlay and its picture.
            pauseScreen = addChild(std::move(restingPauseScreen_));
            pausedBmp = pauseScreen->addChild(stage().make());
            pausedBmp->sendToBack();
        }
        pauseScreen.as<PauseScreen_Quillaby>()->init();
        // Drawn from the screen alone, so the overlay is not in its own picture.
        pausedBmp->setDrawing(snapshotOf(*played, snapshotArea));
        GameState = "pause";
        globals().Paused = true;
    }
    soundController().setMusicVolume(0);
    soundController().setSoundVolume(0);
}

void Quillaby::unpauseGame() {
    Globals& state = globals();
    if (auto* overlay = pauseScreen.as<PauseScreen_Quillaby>()) {
        GameState = "game";
        overlay->remove();
        soundController().playSound(SOUND_CLICK);
        pausedBmp->removeFromParent();
        restingPauseScreen_ = overlay->takeFromParent();
    }
    restoreVolumes(state.gameIsActive ? 80 : 100);
    state.Paused = false;
    // Comes after the overlay has gone; otherwise setState would turn the welcome screen's "menu"
    // into "pause".
    if (state.pauseHome) {
        state.pauseHome = false;
        createWelcome();
    }
}

// What is muted stays at the 0 that the pause set.
void Quillaby::restoreVolumes(int effects) {
    if (!globals().musicOff)
        soundController().setMusicVolume(80);
    if (!globals().soundOff)
        soundController().setSoundVolume(effects);
}

void Quillaby::onBackPressed() {
    const auto* shell = parent().as<ShellServices>();
    if (!shell || shell->GameState != "play")
        return;

    if (GameState == "play" || GameState == "game") {
        globals().Paused = false;
        createWelcome();
    } else if (GameState == "menu" && !exitScreen) {
        // While the exit screen is up, another back key in the menu does nothing.
        exitScreen = addChild(stage().make<ExitScreen_Quillaby>());
        exitScreen.as<ExitScreen_Quillaby>()->init();
    } else if (GameState == "inst") {
        removeInstructionScreen();
    } else if (GameState == "setting") {
        removeSettingScreen();
    } else if (GameState == "credit") {
        removeCreditScreen();
    } else if (GameState == "pause") {
        unpauseGame();
    }
}

// A paused game stays silent until it is resumed.
void Quillaby::handleActive() {
    globals().gameIsActive = true;
    if (!pauseScreen)
        restoreVolumes(100);
}

void Quillaby::handleDeactive() {
    globals().gameIsActive = false;
    pauseGame();
}

} // namespace quillaby
