/*
 * Makes the level for the current number, sets it up and passes frame and pointer events on to it.
 * The listeners belong to the container but refer to the level, so they must end before the level
 * goes.
 */
#include "game/container.h"

#include "levels/level1/step1.h"
#include "levels/level2/step2.h"
#include "levels/level3/step3.h"
#include "levels/level4/step4.h"
#include "stage/stage.h"
#include "state/globals.h"

namespace quillaby {

std::unique_ptr<Step_Quillaby> makeGameLevel(Stage& stage, int number) {
    switch (number) {
    case 1:
        return stage.make<Step1_Quillaby>();
    case 2:
        return stage.make<Step2_Quillaby>();
    case 3:
        return stage.make<Step3_Quillaby>();
    case 4:
        return stage.make<Step4_Quillaby>();
    default:
        return nullptr;
    }
}

void Container_Quillaby::init() {
    // For a number outside 1 to 4 the container stays empty and listens to nothing.
    auto made = makeLevel_(stage(), globals().currentLevel);
    if (!made)
        return;
    // Taken before the move below empties `made`; the level itself stays where it is in memory.
    Step_Quillaby& level = *made;
    step = addChild(std::move(made));
    level.gotoAndStop(1);
    level.init();

    listen(Event::frame, [&level] { level.onEnter(); });
    listen(Event::down, [&level](const PointerEvent& event) { level.onDown(event); });
    listen(Event::move, [&level](const PointerEvent& event) { level.onMove(event); });
    listen(Event::rollOver, [&level](const PointerEvent& event) { level.onRoll(event); });
    listen(Event::out, [&level](const PointerEvent& event) { level.onOut(event); });
    listen(Event::over, [&level](const PointerEvent& event) { level.onOver(event); });
}

void Container_Quillaby::removeListeners() {
    // First, so that no event reaches a level that is being taken down.
    stopListening();
    step->stopAll();
    step->removeFromParent();
}

} // namespace quillaby
