/*
 * Plays the second level from what is carried and what is demanded. Something in the hand is
 * delivered first; otherwise the demand leads to a card, a dress, the palette or an entry of the
 * table of answers, and an unknown demand waits. Where several things would do, the seed picks
 * one, so the ticks in between keep aiming at the same thing.
 */
#include "drive/player/player.h"

#include "levels/level2/step2.h"
#include "state/globals.h"

namespace quillaby::drive {
namespace {

using Level = Step2_Quillaby;

// The demands that a tap on one thing answers, or begins to answer.
constexpr std::pair<std::string_view, std::string_view> answers[] = {
    {"h_broom", "broom"},
    {"h_pimsy", "pimsy.hitpimsy"},
    {"h_cupboard", "hitcupboard"},
    {"h_cupboard1", "pimsy1.hitpimsy"},
    {"h_lamp", "lamp"},
    {"h_genie", "genie.hitgenie"},
    {"h_wand", "genie.hitgenie"},
    {"h_pimsy32", "pimsy1.hitpimsy"},
    {"h_pimsy33", "pimsy1.hitpimsy"},
    {"h_pimsywand", "wand"},
};

// The first of `count` that `isLeft`, counted round from where the seed says.
int nextOf(const Level& level, std::string_view topic, int count, const std::function<bool(int)>& isLeft) {
    // The last candidate is returned without being asked. With a count of 4 and a start at 2, it
    // asks 2, 3 and 0, and falls back on 1, so the result is a valid index even if nothing is
    // left.
    int index = choose(level, topic, count);
    for (int tried = 1; tried < count && !isLeft(index); ++tried)
        index = (index + 1) % count;
    return index;
}

Move deliver(const Level& level) {
    if (level.carried() == "drag_broom") {
        // The same web is chosen for as long as it is visible, so the rubbing stays on it until it
        // is gone and then goes round to the next.
        const int web = nextOf(level, "cobweb", 4, [&](int i) { return level.child(Level::webs[i])->visible(); });
        return rub(level.child(Level::rubAreas[web]));
    }
    if (level.openDemand() == "h_cardboard")
        return dropOn(level.slotOf(level.carried()));
    return dropOn(level.carried() == "Dpimsy" ? level.child("hitdrop") : level.currentBaby->child("hitpimsy"));
}

Move takeCard(const Level& level) {
    const auto card = [&](int i) { return level.child(Level::cards[i]); };
    // A card labelled "blank" is passed over.
    return tap(card(nextOf(level, "card", 3, [&](int i) { return card(i)->label() != "blank"; })));
}

// One colour, and Done when she has shown how she likes it.
Move usePalette(const Level& level) {
    const Ref palette = level.butterfly();
    // The palette is left alone until its clip reaches the label "activity".
    if (palette->label() != "activity")
        return {};
    if (!globals().isColor)
        return tap(palette->child(Level::colours[choose(level, "dress colour", 4)]));
    return level.currentBaby->label() == "normal" ? tap(palette->child("btnDone")) : Move{};
}

} // namespace

Move nextMove(const Step2_Quillaby& level) {
    // This comes before the demand, because h_cardboard means taking a card with an empty hand but
    // filling a slot with a full one.
    if (level.dragObject)
        return deliver(level);

    const std::string_view demand = level.openDemand();
    if (demand == "h_cardboard")
        return takeCard(level);
    if (demand == "h_dress1")
        return tap(level.cupboard()->child(Level::dresses[choose(level, "dress", 4)]));
    if (demand == Level::atPalette)
        return usePalette(level);
    for (const auto& [asked, target] : answers)
        if (asked == demand)
            return tap(level.child(target));
    return {};
}

} // namespace quillaby::drive
