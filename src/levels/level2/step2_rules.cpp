/*
 * Turns touches into story steps by table lookup: a row matches when its demand equals
 * openDemand() and the touched or carried name is among its names, and its member function then
 * runs. A pick-up puts a proxy on the pointer; a drop row must also pass its hit test. While
 * openDemand() is empty no row matches, and a tap can only make the cupboard refuse or a pot
 * shake.
 */
#include "levels/level2/step2.h"

#include <algorithm>

// What a touch does at each demand. Every table is in the order of the story.

namespace quillaby {
namespace {

using Level = Step2_Quillaby;
using Deed = void (Level::*)();

struct Pick {
    std::string_view demand;
    Level::Names touched;
    Deed deed;
    std::string_view carries = {}; // a label of `Dobject`, or "Dpimsy"; by default the touched name
};

// The name is tested before lands is called, so the hit tests may rely on a listed item being
// carried.
struct Drop {
    std::string_view demand;
    Level::Names carried;
    bool (*lands)(const Level& level, Point pointer);
    Deed deed;
};

struct Tap {
    std::string_view demand;
    Level::Names touched;
    Deed deed;
};

// Names has four entries, so {"broom"} leaves three empty ones; without the empty check, an empty
// carried() would match that padding.
bool isAmong(std::string_view name, const Level::Names& names) {
    return !name.empty() && std::ranges::find(names, name) != names.end();
}

// The pointer, not the card's outline, must be in the slot: for "c2" that is the cupboard's child
// "Dc2".
bool inItsSlot(const Level& level, Point pointer) {
    return level.slotOf(level.carried())->hitTest(pointer);
}

bool onTheSpot(const Level& level, Point) {
    return level.dragObject->hitTest(level.child("hitdrop"));
}

bool pointerOnPimsy(const Level& level, Point pointer) {
    return level.currentBaby->child("hitpimsy")->hitTest(pointer);
}

// The pointer plays no part here; it is enough that the part overlaps her hit area.
bool touchesPimsy(const Level& level, const Ref& part) {
    return part->hitTest(level.currentBaby->child("hitpimsy"));
}

bool lampOnPimsy(const Level& level, Point) {
    return touchesPimsy(level, level.dragObject->child("hitchirag"));
}

bool hemOnPimsy(const Level& level, Point) {
    return touchesPimsy(level, level.dragObject);
}

bool dressOnPimsy(const Level& level, Point) {
    return touchesPimsy(level, level.dragObject->child("hitdress"));
}

} // namespace

// A card or dress that has been taken is blank, and so cannot be touched again.
void Step2_Quillaby::attachDragObject() {
    static constexpr Pick picks[] = {
        {"h_broom", {"broom"}, &Level::takeBroom, "drag_broom"},
        {"h_cardboard", cards, &Level::takeCard},
        {"h_pimsy", {"hitpimsy"}, &Level::liftPimsy, "Dpimsy"},
        {"h_lamp", {"lamp"}, &Level::takeLamp, "drag_lamp"},
        {"h_wand", {"hitgenie"}, &Level::takeGeniesWand, "drag_wand"},
        {"h_dress1", dresses, &Level::takeFirstDress},
        {"h_pimsy33", {"hitpimsy"}, &Level::liftPimsy, "Dpimsy"},
        {atPalette, dresses, &Level::takeOtherDress},
        {"h_pimsywand", {"wand"}, &Level::takeWand, "drag_wand"},
    };
    for (const Pick& pick : picks) {
        if (pick.demand != openDemand() || !isAmong(str, pick.touched))
            continue;
        const Ref proxy = child(pick.carries == "Dpimsy" ? "Dpimsy" : "Dobject");
        // carried() later reads this label, and the drop rows compare it. Taking "d2" at
        // "h_dress1" finds carries empty, so Dobject goes to "d2", which putOnDress stores as the
        // dress type. Dpimsy is known by its name instead.
        if (pick.carries != "Dpimsy")
            proxy->gotoAndStop(pick.carries.empty() ? str : pick.carries);
        (this->*pick.deed)();
        playEffects("click");
        carry(proxy);
        return;
    }
}

// What misses its target stays on the pointer. The broom is not dropped: it goes back when the cobwebs are gone.
void Step2_Quillaby::dropDragObject() {
    static constexpr Drop drops[] = {
        {"h_cardboard", cards, inItsSlot, &Level::placeCard},
        {"h_pimsy", {"Dpimsy"}, onTheSpot, &Level::reachCupboard},
        {"h_lamp", {"drag_lamp"}, lampOnPimsy, &Level::giveLamp},
        {"h_wand", {"drag_wand"}, pointerOnPimsy, &Level::giveGeniesWand},
        {"h_dress1", dresses, hemOnPimsy, &Level::putOnDress},
        {"h_pimsy33", {"Dpimsy"}, onTheSpot, &Level::reachPalette},
        {atPalette, dresses, dressOnPimsy, &Level::swapDress},
        {"h_pimsywand", {"drag_wand"}, pointerOnPimsy, &Level::giveWand},
    };
    // Returning with the deed ends the search: reachPalette sets pickDress, which changes
    // openDemand(), and later rows would be judged by the new state.
    for (const Drop& drop : drops)
        if (drop.demand == openDemand() && isAmong(carried(), drop.carried) && drop.lands(*this, pointerPosition()))
            return (this->*drop.deed)();
}

void Step2_Quillaby::clickActivity(std::string_view name) {
    static constexpr Names cupboardParts{"hitcupboard", "magicanim"};
    static constexpr Tap taps[] = {
        {"h_cupboard", cupboardParts, &Level::openCupboard}, //
        {"h_cupboard1", {"hitpimsy"}, &Level::reachForDress}, {"h_genie", {"hitgenie"}, &Level::askGenie},
        {"h_pimsy32", {"hitpimsy"}, &Level::waveWand},        {atPalette, colours, &Level::chooseColour},
        {atPalette, {"btnDone"}, &Level::closePalette},
    };
    for (const Tap& tap : taps)
        if (tap.demand == openDemand() && isAmong(name, tap.touched))
            return (this->*tap.deed)();

    // A tap that a row has taken never gets here. A pot answers only on frame 1, so tapping it
    // again while it shakes changes nothing.
    if (isAmong(name, cupboardParts) && cupboard()->label() == "refusing") {
        playEffects("error");
    } else if (isAmong(name, {"pot1", "pot2", "pot3"}) && child(name)->frame() == 1) {
        child(name)->gotoAndStop(2);
        playEffects("shake");
    }
}

} // namespace quillaby
