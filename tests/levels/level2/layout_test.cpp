#include "drive/player/move.h"
#include "levels/level2/wardrobe.h"

// The butterfly palette is laid out around everything that she may still need while it is open.

namespace quillaby {
namespace {

// How much of a thing a box hides, from 0 to 1. Bounds are boxes, so round edges count a little.
float hiddenPart(const Rect& cover, const Rect& thing) {
    const Rect common = cover.intersected(thing);
    return common.width * common.height / (thing.width * thing.height);
}

TEST(Level2Layout, TheOpenPaletteHidesNothingSheMayNeed) {
    Wardrobe game(1);
    ASSERT_TRUE(game.playToPalette());
    game.tick(3);
    const Step2_Quillaby& level = game.level();

    struct Piece {
        std::string_view name;
        float side;
    };
    constexpr Piece pieces[] = {{"pink", 44}, {"red", 44}, {"green", 44}, {"blue", 44}, {"btnDone", 60}};
    for (const Piece& piece : pieces) {
        const Ref part = level.butterfly()->child(piece.name);
        const Rect box = part->bounds();
        EXPECT_GE(std::min(box.width, box.height), piece.side) << piece.name;
        EXPECT_GE(box.y, 62.f) << piece.name << " under the score bar";
        EXPECT_LE(box.y + box.height, 480.f) << piece.name;
        EXPECT_TRUE(drive::tap(part)) << "no touch reaches " << piece.name;
    }

    // What she may tap: herself, for a dress, the dresses and the pots; and what she sees and needs later.
    std::vector<Ref> tappable = {level.child("pimsy2.hitpimsy"), level.child("pot1"), level.child("pot2"),
                                 level.child("pot3")};
    for (std::string_view dress : {"d1", "d2", "d3", "d4"})
        if (const Ref hanging = level.cupboard()->child(dress); hanging->label() != "blank")
            tappable.push_back(hanging);
    std::vector<Ref> needed = tappable;
    for (std::string_view thing : {"wand", "lamp", "broom"})
        needed.push_back(level.child(thing));

    for (const Ref& thing : needed)
        for (const Piece& piece : pieces)
            EXPECT_LT(hiddenPart(level.butterfly()->child(piece.name)->bounds(), thing->bounds()), 0.05f)
                << thing->name() << " under " << piece.name;
    for (const Ref& thing : tappable)
        EXPECT_TRUE(drive::tap(thing)) << "no touch reaches " << thing->name();
}

} // namespace
} // namespace quillaby
