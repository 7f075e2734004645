/*
 * Turns a table of named buttons into one listener, which runs the entries that match the touched
 * element's name.
 */
#include "screens/buttons.h"

#include "state/globals.h"

namespace quillaby {

void listenForButtons(Clip& screen, Event event, std::vector<Button> buttons) {
    screen.listen(event, [&screen, buttons = std::move(buttons)](const PointerEvent& touch) {
        for (const Button& button : buttons) {
            // Looked up at each press, not when the listener is made; without a flow the press
            // does nothing.
            GameFlow* flow = flowOf(screen);
            if (button.name != touch.name || !flow)
                continue;
            button.act(*flow);
            if (button.clicks)
                soundController().playSound(SOUND_CLICK);
        }
    });
}

} // namespace quillaby
