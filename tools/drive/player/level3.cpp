/*
 * Plays the third level, one move for each call. While the level is busy it waits; then come the
 * thing in the hand, the open make-up view, the dolls, the way into the make-up and last the
 * errands. The order matters, because the later questions are meant for an empty hand and a closed
 * view.
 */
#include "drive/player/player.h"
#include "levels/level3/errands.h"
#include "levels/level3/makeup_tools.h"
#include "levels/level3/step3.h"
#include "state/globals.h"

namespace quillaby::drive {
namespace {

Move deliver(const Step3_Quillaby& level) {
    // The label of the carried thing tells a doll. If it is none, the demand tells the errand, and
    // without an errand the mirror is rubbed.
    if (const Doll* doll = dollNamed(level.dragObject->label()))
        return dropOn(level.child(doll->target));
    if (const Errand* errand = errandFor(level.demand()))
        return dropOn(level.child(errand->target));
    return rub(level.child("mirror.hitmirror"));
}

Move takeADoll(const Step3_Quillaby& level) {
    const int first = choose(level, "doll", std::size(dolls));
    // The remainder wraps the search round: with three dolls and a start at 2, the order is 2, 0,
    // 1.
    for (std::size_t step = 0; step < std::size(dolls); ++step)
        if (const Ref doll = level.find(dolls[(first + step) % std::size(dolls)].path); doll->visible())
            return tap(doll);
    return {};
}

// Each tool that she does not wear yet, and then Done.
Move makeUp(const Step3_Quillaby& level) {
    for (const MakeupTool& tool : makeupTools) {
        // A value that is not empty means that this tool is done.
        if (!(globals().*tool.value).empty())
            continue;
        // A tool takes two taps in different calls: one on its hit area to bring up its tray, and
        // one on a swatch once the popup shows that tray.
        if (level.popup()->label() != tool.tray)
            return tap(level.child(tool.hitArea));
        const Swatch& swatch = tool.swatches[choose(level, tool.tray, tool.swatches.size())];
        return level.canChoose() ? tap(level.child("popup.panel")->child(swatch.touched)) : Move{};
    }
    return level.canChoose() ? tap(level.child("babyZoom.btnDone")) : Move{};
}

} // namespace

Move nextMove(const Step3_Quillaby& level) {
    if (level.busy)
        return {};
    if (level.dragObject)
        return deliver(level);
    if (level.isZoomOpen())
        return makeUp(level);
    if (level.isAskingForDolls())
        return takeADoll(level);
    if (level.isAskingForMakeup())
        return tap(level.child("pimsy2.hitpimsy"));
    if (const Errand* errand = errandFor(level.demand()); errand && level.bubbleHasPopped()) {
        const Ref source = level.child(errand->source);
        return tap(errand->babyProxy.empty() ? source : source->child("hitpimsy"));
    }
    return {};
}

} // namespace quillaby::drive
