/*
 * Finishes a carried errand before it takes up an open one, and looks for a tap task only when
 * there is neither. Errands do not wait for the bubble or the hand, but tap tasks do.
 */
#include "drive/player/player.h"
#include "levels/level1/step1.h"

namespace quillaby::drive {

Move nextMove(const Step1_Quillaby& level) {
    if (const level1::Errand* errand = level.carriedErrand())
        return dropOn(level.child(errand->target.path));
    if (const level1::Errand* errand = level.openErrand())
        return tap(level.child(errand->take));

    const bool hinted = level.bubbleHasPopped() || level.hand()->frame() > 1;
    for (const level1::TapTask& task : level1::tapTasks())
        if (hinted && task.demand == level.demand())
            return tap(level.child(task.tap));
    return {};
}

} // namespace quillaby::drive
