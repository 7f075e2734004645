/*
 * Builds the map of bare jewel slots from a short table, once, at the first call; later calls
 * return the same map. A row of prefix, piece and count becomes one entry for each number.
 */
#include "state/player_look.h"

namespace quillaby {
namespace {

struct SlotGroup {
    const char* prefix;
    const char* piece;
    int count; // 0: one slot, without a number
};

constexpr SlotGroup slotGroups[] = {
    {"bb", "Bead", 0},    {"bc", "Cone", 4}, {"bf", "Flower", 2}, {"bs", "Star", 2}, // bracelet
    {"eb", "Bead", 4},    {"ec", "Cone", 2}, {"ef", "Flower", 4}, {"es", "Star", 2}, // earrings
    {"nd", "Diamond", 0}, {"nb", "Bead", 2}, {"nc", "Cone", 8},   {"ns", "Star", 3}, // necklace
    {"cb", "Bead", 2},    {"cc", "Cone", 8}, {"cf", "Flower", 4}, {"cs", "Star", 1}, // crown
};

} // namespace

const JewelSlots& bareJewelSlots() {
    static const JewelSlots bare = [] {
        // A count of 0 runs the inner loop once, with number 0, and gives "bbColor" the piece
        // "Bead1". A count of 1 does write its number: "cs1Color" gets "Star1".
        JewelSlots slots;
        for (const auto& [prefix, piece, count] : slotGroups)
            for (int number = count == 0 ? 0 : 1; number <= count; ++number)
                slots[prefix + (number == 0 ? "" : std::to_string(number)) + "Color"] = piece + std::string("1");
        return slots;
    }();
    return bare;
}

} // namespace quillaby
