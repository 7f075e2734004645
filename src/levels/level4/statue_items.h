#pragma once

#include "jewellery/slots.h"
#include "state/player_look.h"

namespace quillaby {

// One of the four statues, and the jewel that it wears.
struct StatueItem {
    std::string_view name; // also its label in the editor and in the drag proxy
    std::string_view symbol;
    Jewel jewel;
    std::vector<std::string_view> parts;    // the children that show the jewel
    std::vector<std::string_view> drawings; // what holds its slots, from the level down; the editor's copy aside
    bool PlayerLook::*worn;
    std::string_view reaction; // Pimsy's pose on being given it
};

std::span<const StatueItem> statueItems();

// Null if no statue has that name.
const StatueItem* findStatueItem(std::string_view name);

} // namespace quillaby
