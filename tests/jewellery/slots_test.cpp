/*
 * Checks the tables of jewel slots against each other and against the art. The pools must cover
 * the bare look exactly, a clip made from a slot's symbol must show the piece that the slot held,
 * and clearing must stay within one jewel.
 */
#include "jewellery/slots.h"
#include "stage/stage.h"
#include "support/playing.h"

namespace quillaby {
namespace {

TEST(JewelSlots, ThePoolsHoldEverySlotOfTheLookOnce) {
    JewelSlots pooled;
    for (Jewel jewel : {Jewel::bracelet, Jewel::earrings, Jewel::necklace, Jewel::crown})
        for (const Pool& pool : poolsOf(jewel))
            for (const Slot& slot : pool.slots)
                EXPECT_TRUE(pooled.emplace(slot.value, pieceName(pool.kind, 1)).second) << slot.value;
    EXPECT_EQ(pooled, bareJewelSlots());
    EXPECT_EQ(pooled.size(), 50);
}

TEST(JewelSlots, ASlotClipShowsThePieceThatItsSlotHeldWhenItWasMade) {
    Playing game;
    ASSERT_TRUE(game.playTo("menu"));
    int clips = 0;
    for (const Pool& pool : allPools()) {
        for (const Slot& slot : pool.slots) {
            for (std::string_view symbol : slot.clips) {
                // Runs through the variants 2, 3, 4, 5 and again 2. Variant 1 is left out because
                // it is the bare piece, which would also show if the slot were ignored.
                const int variant = 2 + clips++ % 4;
                slot.piece() = pieceName(pool.kind, variant);
                const auto clip = game.shell().stage().make(symbol);
                // Cleared before the checks, so the clip must have kept its piece from the moment
                // it was made. It also leaves the jewel bare for the next round.
                clearJewel(pool.jewel);
                ASSERT_EQ(clip->children().size(), 2) << symbol;
                const Clip& piece = *clip->children()[1];
                EXPECT_EQ(piece.symbolName(), pieceName(pool.art, variant)) << symbol;
                EXPECT_EQ(piece.frame(), piece.frameCount()) << symbol; // settled: worn jewels do not pop anew
            }
        }
    }
    EXPECT_EQ(clips, 93); // with the pool that is its own slot clip, the bracelet's bead
}

TEST(JewelSlots, ClearingOneJewelLeavesTheOthers) {
    // Starts from fresh globals, as no game is played here and an earlier test may have left
    // jewels on.
    globals() = {};
    globals().jewelSlots["eb4Color"] = "Bead3";
    globals().jewelSlots["cb2Color"] = "Bead5";
    clearJewel(Jewel::earrings);
    EXPECT_EQ(globals().jewelSlots["eb4Color"], "Bead1");
    EXPECT_EQ(globals().jewelSlots["cb2Color"], "Bead5");
}

} // namespace
} // namespace quillaby
