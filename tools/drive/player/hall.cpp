/*
 * Looks the hall's demand up in a table, and lights a lamp if the table does not have it. A carry
 * takes two calls: the first taps the thing, and a later one finds `dragObject` set and drops it.
 */
#include "drive/player/player.h"
#include "hall/selection_screen.h"

namespace quillaby::drive {
namespace {

// `carriedTo` stays empty where the tap alone is the answer, as for h_updoor.
struct Wish {
    std::string_view demand;
    std::string_view tapped;
    std::string_view carriedTo{};
};

constexpr Wish wishes[] = {
    {"h_updoor", "hitupdoor"},
    {"h_pimsy21", "pimsy.hitpimsy"},
    {"h_pimsy1", "pimsy2.hitpimsy", "hitpimsydrop"},
    {"h_star", "star1", "hitdoor"},
    {"h_pimsyclick", "pimsy2.hitpimsy"},
    {"h_pimsy2", "pimsy2.hitpimsy", "hitPimsy6"},
    {"h_star2", "star2", "hitmdoor"},
    {"h_mpimsy", "pimsy2.hitpimsy", "hitmdoor"},
    {"h_pimsy4", "pimsy1", "hitPimsy6"},
    {"h_star3", "star3", "hitdoor1"},
    {"h_jpimsy", "pimsy1", "hitdoor1"},
};

Move lightALamp(const SelectionScreen_Quillaby& hall) {
    std::vector<int> glowing;
    for (int number = 1; number <= hall.lamps; ++number)
        if (hall.lampGlows(number))
            glowing.push_back(number);
    if (glowing.empty())
        return {};
    // The choice is an index into `glowing`, not a lamp number: if lamps 2 and 5 glow, 1 means
    // lamp 5.
    return tap(hall.lampPad(glowing[choose(hall, "lamp", static_cast<int>(glowing.size()))]));
}

} // namespace

Move nextMove(const SelectionScreen_Quillaby& hall) {
    const Wish* wish = std::ranges::find(wishes, hall.demand(), &Wish::demand);
    if (wish == std::end(wishes))
        return lightALamp(hall);
    if (hall.dragObject)
        return dropOn(hall.child(wish->carriedTo));
    // Only the tap waits for the bubble or the hand; a drop does not.
    const bool isShown = hall.bubbleHasPopped() || hall.hand()->frame() > 1;
    return isShown ? tap(hall.child(wish->tapped)) : Move{};
}

} // namespace quillaby::drive
