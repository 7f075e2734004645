/*
 * Shows the card of the current level, whose start button begins the game on level 1 and opens the
 * selection screen on other levels.
 */
#include "screens/tutorial.h"

#include "screens/buttons.h"
#include "stage/stage.h"
#include "state/globals.h"

namespace quillaby {

void Tutorial_Quillaby::init() {
    stage().pointer().show();
    const auto start = [](GameFlow& flow) {
        globals().currentLevel == 1 ? flow.startGame() : flow.createSelectionScreen();
    };
    listenForButtons(*this, Event::down, {{"btnStart", start}});
    gotoAndStop(globals().currentLevel);
}

} // namespace quillaby
