/*
 * Decides which part of the auto player has the say. Before the game is loaded that is the loading
 * bar, then whatever overlay is open, then the level-up panel, and last the player of the hall or
 * level that is shown. Nothing here touches the game; the caller gets a move to perform.
 */
#include "drive/player/player.h"

#include "drive/playthrough.h"
#include "hall/selection_screen.h"
#include "levels/level1/step1.h"
#include "levels/level2/step2.h"
#include "levels/level3/step3.h"
#include "levels/level4/step4.h"

namespace quillaby::drive {
namespace {

Move nextMoveIn(const Skeleton& host) {
    // Past its first frame the panel takes over from the level, and its button is left alone until
    // `clickLevelup` is set.
    if (const Ref panel = host.find("levelUp"); panel->frame() > 1)
        return globals().clickLevelup ? tap(panel->child("scoreBox.btnNext")) : Move{};
    // The casts are not checked, so `kind` must match the real class. Whatever is not one of the
    // four levels is taken for the hall.
    switch (host.kind) {
    case Level1:
        return nextMove(static_cast<const Step1_Quillaby&>(host));
    case Level2:
        return nextMove(static_cast<const Step2_Quillaby&>(host));
    case Level3:
        return nextMove(static_cast<const Step3_Quillaby&>(host));
    case Level4:
        return nextMove(static_cast<const Step4_Quillaby&>(host));
    default:
        return nextMove(static_cast<const SelectionScreen_Quillaby&>(host));
    }
}

} // namespace

Move nextMove(const Playthrough& game) {
    const Quillaby* root = game.root();
    if (!root) {
        // The start button is tapped only once the bar stands on its last frame.
        const Ref bar = game.shell().mainClass().child("bar.bar");
        return bar->frame() == bar->frameCount() ? tap(bar->child("start2")) : Move{};
    }

    // The way on from each screen, the topmost first.
    const std::pair<Ref, std::string_view> buttons[] = {
        {root->pauseScreen, "btnPlay"}, {root->exitScreen, "exitpopup.btnNo"}, {root->creditScreen, "BtnBack"},
        {root->setting, "BtnBack"},     {root->instruction, "BtnBack"},        {root->welcome, "BtnPlay"},
        {root->tutorial, "btnStart"},   {root->youWin, "BtnPlayAgain"},        {root->youLose, "BtnPlayAgain"},
    };
    // The first open screen settles it: if its button cannot be reached, the move waits and does
    // not go on to a screen beneath.
    for (const auto& [screen, button] : buttons)
        if (screen)
            return tap(screen->child(button));
    return nextMoveIn(*game.host());
}

} // namespace quillaby::drive
