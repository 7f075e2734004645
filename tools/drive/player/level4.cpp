/*
 * Plays the fourth level. In the jewel editor it takes pieces from the palette, puts them into
 * free slots and taps Done when none is free. Outside it, a carried thing is delivered, then
 * something that glows is taken, and last the baby is tapped if the level wants it.
 */
#include "drive/player/player.h"
#include "levels/level4/step4.h"

namespace quillaby::drive {
namespace {

// A free slot of the piece's kind, or else any.
Move placePiece(const Step4_Quillaby& level) {
    // There must be at least one slot for the piece's kind, since the first one serves when none
    // is free.
    const auto slots = slotsFor(level.myJewel->jewel, kindOf(level.dragObject->label()));
    const auto free = std::ranges::find_if(slots, &Slot::isFree);
    return dropOn(level.child("zoomJewel.jewel")->child(free == slots.end() ? slots.front().path : free->path));
}

Move pickPieceOrFinish(const Step4_Quillaby& level) {
    // The choice runs from 0 to pieceVariants - 2, so adding 2 gives the pieces 2 to
    // pieceVariants, and never piece 1.
    for (const Pool& pool : poolsOf(level.myJewel->jewel))
        for (const Slot& slot : pool.slots)
            if (slot.isFree())
                return tap(level.palettePiece(pieceName(pool.kind, 2 + choose(level, slot.value, pieceVariants - 1))));
    return tap(level.child("zoomJewel.btnDone"));
}

Move takeWhatGlows(const Step4_Quillaby& level) {
    const int count = static_cast<int>(level.glowArr.size());
    // Count and action make up the topic, as in "3h_keys", so a new choice is made when either
    // changes.
    return tap(level.glowArr[choose(level, std::to_string(count) + std::string(level.nextAction), count)]);
}

} // namespace

Move nextMove(const Step4_Quillaby& level) {
    if (level.busy || level.isFlyingBack())
        return {};
    if (level.isEditing())
        return level.dragObject ? placePiece(level) : pickPieceOrFinish(level);
    if (level.dragObject)
        return dropOn(level.child(level.nextAction == "h_keys" ? "box.hitbox" : "hitBaby"));
    if (!level.glowArr.empty())
        return takeWhatGlows(level);
    return level.wantsATap() ? tap(level.currentBaby) : Move{};
}

} // namespace quillaby::drive
