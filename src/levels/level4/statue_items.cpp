/*
 * Ties each statue's name to its clip symbol, jewel, worn flag and Pimsy's reaction in one fixed
 * table, and finds rows in it by name. The drawing paths repeat the statue and part names, so a
 * renamed statue or part must change there too.
 */
#include "levels/level4/statue_items.h"

namespace quillaby {

std::span<const StatueItem> statueItems() {
    // Static, because callers keep the addresses of rows: the editor compares `myJewel` with each
    // display copy's item by pointer, and the clip scripts capture rows by reference.
    static const StatueItem items[] = {
        {.name = "crownstatue",
         .symbol = "Hairstatue_1217",
         .jewel = Jewel::crown,
         .parts = {"crown"},
         .drawings = {"statue.crownstatue.crown"},
         .worn = &PlayerLook::dropCrown,
         .reaction = "niceCrown"},
        {.name = "necklacestatue",
         .symbol = "Neckstatue_1223",
         .jewel = Jewel::necklace,
         .parts = {"necklace"},
         .drawings = {"statue.necklacestatue.necklace"},
         .worn = &PlayerLook::dropNecklace,
         .reaction = "fkiss"},
        {.name = "bracletstatue",
         .symbol = "Handstatue_1231",
         .jewel = Jewel::bracelet,
         .parts = {"lbracelet", "rbracelet"},
         .drawings = {"statue.bracletstatue.lbracelet", "statue.bracletstatue.rbracelet"},
         .worn = &PlayerLook::dropBracelet,
         .reaction = "nice2"},
        {.name = "ringstatue",
         .symbol = "Ringstatue_1227",
         .jewel = Jewel::earrings,
         .parts = {"Lring", "Rring"},
         .drawings = {"statue.ringstatue"},
         .worn = &PlayerLook::dropRing,
         .reaction = "laugh1"},
    };
    return items;
}

const StatueItem* findStatueItem(std::string_view name) {
    // Only the whole name matches: "crownstatue" finds the first row, its symbol "Hairstatue_1217"
    // finds none.
    for (const StatueItem& item : statueItems())
        if (item.name == name)
            return &item;
    return nullptr;
}

} // namespace quillaby
