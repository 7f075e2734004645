/*
 * Runs the pause overlay: two pairs of buttons switch music and effects off and on, and two more
 * resume the game or leave for home. The flags live in Globals, and showToggles redraws both
 * switches from them after each change. A hand-shaped clip follows the pointer on every frame.
 */
#include "screens/pause_screen.h"

#include "screens/buttons.h"
#include "stage/stage.h"
#include "state/globals.h"

namespace quillaby {

void PauseScreen_Quillaby::init() {
    // Makes the action for one button from the flag to write and its value: s1 sets musicOff to
    // true, s2 sets it to false.
    const auto choose = [this](bool Globals::*muted, bool value) {
        return [=, this](GameFlow&) {
            globals().*muted = value;
            showToggles();
            if (globals().soundOff)
                soundController().muteFireLoops();
        };
    };
    const auto goHome = [](GameFlow& flow) {
        // Once the game is no longer paused, a further press does nothing.
        if (!globals().Paused)
            return;
        // Raised before unpauseGame, which btnPlay also calls, so that the flag tells the two ways
        // out apart.
        globals().pauseHome = true;
        flow.unpauseGame();
        soundController().playSound(SOUND_CLICK);
    };
    listenForButtons(*this, Event::down,
                     {
                         {"s1", choose(&Globals::musicOff, true), silent},
                         {"s2", choose(&Globals::musicOff, false), silent},
                         {"s3", choose(&Globals::soundOff, true), silent},
                         {"s4", choose(&Globals::soundOff, false), silent},
                         {"btnPlay", &GameFlow::unpauseGame, silent},
                         {"BtnHome", goHome, silent},
                     });
    listen(Event::frame, [this] { moveCursor(); });
    // The button that last took the overlay down left with it before the finger was lifted.
    for (std::string_view button : {"btnPlay", "BtnHome"})
        child(button)->gotoAndStop(1);
    // Both are called once here, so that the switches and the hand are right before any press or
    // frame event.
    showToggles();
    moveCursor();
}

void PauseScreen_Quillaby::showToggles() {
    // Frame 2 stands for off and frame 1 for on.
    child("soundBn")->gotoAndStop(globals().musicOff ? 2 : 1);
    child("soundBnEffects")->gotoAndStop(globals().soundOff ? 2 : 1);
}

void PauseScreen_Quillaby::moveCursor() {
    const Ref cursor = child("bighand");
    cursor->drawOnlyForMouse();
    cursor->setPosition(stage().pointer().positionIn(*this));
    // The hand lies on top, right under the pointer, and would otherwise take the presses meant
    // for the buttons.
    cursor->setMouse(false);
    cursor->bringToFront();
}

} // namespace quillaby
