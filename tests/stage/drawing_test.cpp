/*
 * Checks the list of items that the stage hands over for drawing. One test sets properties on a
 * scene and on clips inside it and reads what reaches each item. The other compares a snapshot
 * with a scene that has moved on and then gone; the toy moves 10 units a frame, so a snapshot that
 * followed it would show.
 */
#include "stage/drawing.h"
#include "support/small_stage.h"

namespace quillaby {
namespace {

constexpr const char* art = R"(
scene:
  frames: 10
  layers:
    - {show: toy, name: toy, x: {1: 100, 10 linear: 190}, alpha: 0.5}
    - {show: toy, at: [900, 0]}
    - {show: toy, hidden: true}
toy: {layers: [{show: shapes#square, name: paint, alpha: 0.5}]}
)";

std::array<float, 3> recoloured(const DrawItem& item, std::array<float, 3> color) {
    std::array<float, 3> result{};
    for (int channel = 0; channel < 3; ++channel) {
        // A row holds five entries: three colour weights, one that is skipped here, and an offset
        // on the 0 to 255 scale.
        const float* row = &item.colors.value()[5 * channel];
        result[channel] = std::round(row[0] * color[0] + row[1] * color[1] + row[2] * color[2] + row[4]);
    }
    return result;
}

using Drawing = SmallStage;

TEST_F(Drawing, PlaceAlphaWindowAndFiltersAreHandedDownToWhatCanBeSeen) {
    load(art);
    const Ref scene = show("scene");
    scene->setPosition({0, 50});
    scene->setWindow({0, 0, 110, 100});
    scene->setTint(0x0000c8, 0.5f);
    scene->child("toy")->setFilters({.glow = Glow{.color = 0x00ff00}});
    scene->child("toy.paint")->setFilters({.colors = adjustmentMatrix(20, 0, 0, 0)});

    const DrawList list = stage.draw();
    ASSERT_EQ(list.size(), 2);
    const DrawItem &glow = list[0], &toy = list[1];
    EXPECT_GT(glow.blur, 0);
    EXPECT_THAT(recoloured(glow, {100, 0, 0}), testing::ElementsAre(0, 255, 0));
    // The paint's own +20 comes first and the scene's half tint second: 100, 0, 0 becomes 120, 20,
    // 20 and then 60, 10, 110. The other order would give 70, 20, 120.
    EXPECT_THAT(recoloured(toy, {100, 0, 0}), testing::ElementsAre(60, 10, 110));
    EXPECT_NEAR(toy.matrix(Point{0.5f, 0.5f}).x, 110, 1);
    EXPECT_NEAR(toy.matrix(Point{0.5f, 0.5f}).y, 60, 1);
    EXPECT_EQ(toy.alpha, 0.25f);
    EXPECT_EQ(toy.window, (Rect{0, 50, 110, 100}));
}

TEST_F(Drawing, ASnapshotStaysAsItWasOnWhiteAndOutlivesItsSubject) {
    load(art);
    const Ref scene = show("scene");
    const DrawItem toy = stage.draw().at(0);
    show("")->setDrawing(snapshotOf(*scene, {0, 0, 800, 480}));
    tick(5);
    scene->removeFromParent();
    tick();

    const DrawList list = stage.draw();
    ASSERT_EQ(list.size(), 2);
    // The item without an image is the white ground.
    EXPECT_EQ(list[0].image, nullptr);
    EXPECT_EQ(list[1].image, toy.image);
    EXPECT_EQ(list[1].matrix, toy.matrix);
}

} // namespace
} // namespace quillaby
