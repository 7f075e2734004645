#include "platform/web/web_screen.h"

#include <gmock/gmock.h>

#include <set>
#include <string_view>

namespace quillaby {
namespace {

constexpr Size stage{800, 480}; // drawn on a screen of the same size
constexpr float wholeScreen = 800 * 480;

// Of a WebP file, only its chunks' names and lengths matter to the page's planner.
SharedBytes webp(bool hasClearPixels) {
    Bytes file{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'};
    const auto chunk = [&](std::string_view name, Bytes payload) {
        file.insert(file.end(), name.begin(), name.end());
        const auto length = static_cast<std::uint32_t>(payload.size());
        file.insert(file.end(), {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8), 0, 0});
        file.insert(file.end(), payload.begin(), payload.end());
        if (length % 2)
            file.push_back(0);
    };
    if (hasClearPixels) {
        chunk("VP8X", {0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        chunk("ALPH", {0});
    }
    chunk("VP8 ", {0, 0, 0});
    return Bytes(file);
}

// A frame as the page reads it.
struct Frame {
    std::vector<std::vector<float>> made, sprites, areas;
    std::vector<float> freed;

    explicit Frame(const std::vector<float>& numbers) {
        auto next = numbers.begin() + 4;
        const auto take = [&](std::vector<std::vector<float>>& into, float count, int fields) {
            for (int i = 0; i < static_cast<int>(count); ++i, next += fields)
                into.emplace_back(next, next + fields);
        };
        take(made, numbers[0], WebScreen::newBitmapFields);
        take(sprites, numbers[1], WebScreen::spriteFields);
        take(areas, numbers[2], 5);
        freed.assign(next, next + static_cast<int>(numbers[3]));
    }

    float handle(std::size_t sprite) const { return sprites.at(sprite)[0]; }
    float across(std::size_t sprite) const { return sprites.at(sprite)[1]; } // the matrix's a
};

DrawItem placed(const Image& image, Rect onStage, bool still = false) {
    return {&image, Matrix::onto(onStage), 1, rectOf(stage), 0, std::nullopt, still};
}

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The page leaves out what lies under a sprite that hides a whole area, and the white under all: it must be upright,
// opaque, of a picture without clear pixels and with colours that keep its cover, and cover all of the area.
TEST(WebScreen, LeavesOutWhatAnOpaqueSpriteHidesOfAnArea) {
    const Image opaque{{800, 480}, webp(false), {}}, clear{{800, 480}, webp(true), {}};
    const Rect all = rectOf(stage);
    ColorMatrix fading{};
    fading[0] = fading[6] = fading[12] = 1;
    fading[18] = 0.5f;
    DrawItem turned = placed(opaque, all);
    turned.matrix = turned.matrix * Matrix{0.96f, 0.28f, -0.28f, 0.96f, 0, 0};
    DrawItem seeThrough = placed(opaque, all, true), faded = placed(opaque, all, true);
    seeThrough.alpha = 0.5f;
    faded.colors = fading;
    const DrawItem white{nullptr, Matrix::onto(all), 1, all, 0, std::nullopt, false};

    const struct {
        const char* what;
        DrawList list;
        float first; // to draw in the screen's one area
    } cases[] = {
        {"an opaque background under a clear picture", {placed(opaque, all, true), placed(clear, {10, 10, 50, 50})}, 0},
        {"a clear picture under an opaque one, left out", {placed(clear, all), placed(opaque, all, true)}, 0},
        {"a white square over all", {placed(clear, all), white}, 0},
        {"a picture with clear pixels", {placed(clear, all, true)}, -1},
        {"an opaque picture drawn half see-through", {seeThrough}, -1},
        {"an opaque picture whose colours take away cover", {faded}, -1},
        {"an opaque picture that is turned", {turned}, -1},
        {"an opaque picture that leaves a strip", {placed(opaque, {0, 0, 800, 470}, true)}, -1},
    };
    for (const auto& each : cases) {
        WebScreen screen;
        const Frame frame(screen.plan(each.list, stage, stage));
        ASSERT_EQ(frame.areas.size(), 1u) << each.what;
        EXPECT_THAT(frame.areas[0], ElementsAre(0, 0, 800, 480, each.first)) << each.what;
    }
}

// What lies wholly under an opaque sprite is left out of the frame, and moving there changes nothing on the screen:
// a level goes on under the opaque backdrop of the panel that ends it.
TEST(WebScreen, LeavesOutWhatLiesWhollyUnderAnOpaqueSprite) {
    const Image card{{400, 300}, webp(false), {}}, star{{100, 100}, webp(true), {}};
    const Rect peeking{450, 150, 100, 100}, spark{300, 300, 20, 20};
    const auto scene = [&](Rect star1, Rect spark) {
        return DrawList{placed(star, star1), placed(star, peeking), placed(card, {100, 100, 400, 300}, true),
                        placed(star, spark)};
    };

    WebScreen screen;
    const Frame first(screen.plan(scene({150, 150, 50, 50}, spark), stage, stage));
    EXPECT_EQ(first.sprites.size(), 3u); // the peeking star, the card and the spark above
    const Frame moved(screen.plan(scene({250, 250, 50, 50}, spark), stage, stage));
    EXPECT_EQ(moved.sprites.size(), 3u);
    EXPECT_TRUE(moved.areas.empty());
    EXPECT_TRUE(moved.made.empty());

    // Where the spark moves on the card, the peeking star below it is not drawn again.
    const Frame sparkling(screen.plan(scene({250, 250, 50, 50}, {460, 300, 20, 20}), stage, stage));
    EXPECT_THAT(sparkling.areas,
                UnorderedElementsAre(ElementsAre(300, 300, 20, 20, 1), ElementsAre(460, 300, 20, 20, 1)));

    const Frame out(screen.plan(scene({600, 20, 50, 50}, {460, 300, 20, 20}), stage, stage));
    EXPECT_EQ(out.sprites.size(), 4u);
    EXPECT_THAT(out.areas, ElementsAre(ElementsAre(600, 20, 50, 50, -1)));
}

// In the middle of a scene a frame makes only a share of a screen in bitmaps that another size of the same picture
// can stand in for; the rest wait their turn, and are drawn meanwhile from the stand-in, stretched to their place.
TEST(WebScreen, LetsAnotherSizeStandInWhileABitmapWaits) {
    const Image star{{400, 400}, webp(true), {}}, moon{{400, 400}, webp(true), {}};
    const DrawList small{placed(star, {0, 0, 200, 200}), placed(moon, {400, 0, 200, 200})};
    const DrawList large{placed(star, {0, 0, 300, 300}), placed(moon, {400, 0, 300, 300})};
    ASSERT_GT(400 * 400, wholeScreen / WebScreen::framesToMakeAScreen); // each large bitmap is more than a share

    WebScreen screen;
    const Frame first(screen.plan(small, stage, stage));
    ASSERT_EQ(first.made.size(), 2u);
    const Frame growing(screen.plan(large, stage, stage));
    ASSERT_EQ(growing.made.size(), 1u);
    EXPECT_EQ(growing.made[0][2], 400); // the star at its full size
    EXPECT_EQ(growing.handle(1), first.handle(1));
    EXPECT_FLOAT_EQ(growing.across(1), 1.5f); // the moon's small bitmap, stretched

    const Frame after(screen.plan(large, stage, stage));
    ASSERT_EQ(after.made.size(), 1u);
    EXPECT_EQ(after.handle(1), after.made[0][0]);
    EXPECT_FLOAT_EQ(after.across(1), 0.75f);
    ASSERT_EQ(after.areas.size(), 1u); // where the moon is drawn again
    EXPECT_THAT(after.areas[0], ElementsAre(400, 0, 300, 300, -1));
    EXPECT_TRUE(Frame(screen.plan(large, stage, stage)).made.empty());

    // Nor does it make more than a few of them, however small.
    const std::vector<Image> sparks(WebScreen::mostMadeAFrame + 2, Image{{40, 40}, webp(true), {}});
    DrawList dim, bright;
    for (std::size_t at = 0; at < sparks.size(); ++at) {
        dim.push_back(placed(sparks[at], {50.0f * at, 300, 20, 20}));
        bright.push_back(placed(sparks[at], {50.0f * at, 300, 30, 30}));
    }
    WebScreen sparkling;
    sparkling.plan(dim, stage, stage);
    EXPECT_EQ(Frame(sparkling.plan(bright, stage, stage)).made.size(), std::size_t{WebScreen::mostMadeAFrame});
    EXPECT_EQ(Frame(sparkling.plan(bright, stage, stage)).made.size(), 2u);

    // However much a zoom brings, what another size stands in for waits.
    const Image sun{{400, 400}, webp(true), {}};
    DrawList three = small, zoomed = large;
    three.push_back(placed(sun, {200, 200, 200, 200}));
    zoomed.push_back(placed(sun, {200, 200, 300, 300}));
    ASSERT_GT(3 * 400 * 400, wholeScreen);
    WebScreen zooming;
    zooming.plan(three, stage, stage);
    EXPECT_EQ(Frame(zooming.plan(zoomed, stage, stage)).made.size(), 1u);
}

// A new scene comes whole, however many bitmaps it brings; a bitmap that waited and is no longer wanted is given up,
// and made when it is wanted again.
TEST(WebScreen, MakesANewSceneWholeAndGivesUpWhatIsNoLongerWanted) {
    const Image star{{400, 400}, webp(true), {}}, moon{{400, 400}, webp(true), {}};
    const Image room{{800, 480}, webp(false), {}};
    const DrawList small{placed(star, {0, 0, 200, 200}), placed(moon, {400, 0, 200, 200})};
    const DrawList large{placed(star, {0, 0, 300, 300}), placed(moon, {400, 0, 300, 300})};
    DrawList scene = large;
    scene.insert(scene.begin(), placed(room, rectOf(stage), true));

    WebScreen whole;
    whole.plan(small, stage, stage);
    EXPECT_EQ(Frame(whole.plan(scene, stage, stage)).made.size(), 3u);

    WebScreen waiting;
    waiting.plan(small, stage, stage);
    ASSERT_EQ(Frame(waiting.plan(large, stage, stage)).made.size(), 1u); // the moon waits
    EXPECT_TRUE(Frame(waiting.plan(small, stage, stage)).made.empty());
    const Frame again(waiting.plan(large, stage, stage));
    ASSERT_EQ(again.made.size(), 1u);
    EXPECT_EQ(again.handle(1), again.made[0][0]);
}

// When the system is short of memory, the bitmaps kept in case they are wanted again go with the next frame, and
// those that the last frame drew stay.
TEST(WebScreen, ForgetsWhatTheLastFrameDidNotUse) {
    const Image star{{400, 400}, webp(true), {}}, moon{{400, 400}, webp(true), {}};
    const DrawList both{placed(star, {0, 0, 200, 200}), placed(moon, {400, 0, 200, 200})};
    const DrawList starOnly{placed(star, {0, 0, 200, 200})};

    WebScreen screen;
    const Frame first(screen.plan(both, stage, stage));
    EXPECT_TRUE(Frame(screen.plan(starOnly, stage, stage)).freed.empty()); // the moon is kept a while
    EXPECT_EQ(screen.forgetUnused(), 1);
    const Frame after(screen.plan(starOnly, stage, stage));
    EXPECT_THAT(after.freed, ElementsAre(first.handle(1)));
    EXPECT_EQ(after.handle(0), first.handle(0));
    EXPECT_TRUE(after.made.empty());
    EXPECT_EQ(screen.forgetUnused(), 0);
    EXPECT_EQ(Frame(screen.plan(both, stage, stage)).made.size(), 1u); // the moon anew
}

// Before a new module's first screen shows, the page decodes the images of the bitmaps that its first frame makes:
// each once, back to front, and none that lies off the screen.
TEST(WebScreen, NamesTheImagesOfTheBitmapsThatAFrameMakes) {
    const Image room{{800, 480}, webp(false), {}}, star{{400, 400}, webp(true), {}}, moon{{400, 400}, webp(true), {}};
    const DrawItem white{nullptr, Matrix::onto({0, 0, 10, 10}), 1, rectOf(stage), 0, std::nullopt, false};
    const DrawList list{placed(room, rectOf(stage), true), white, placed(star, {0, 0, 200, 200}),
                        placed(moon, {900, 0, 200, 200}), placed(star, {400, 0, 300, 300})};

    WebScreen screen;
    const std::vector<int> shown = screen.imagesShown(list, stage, stage);
    EXPECT_THAT(shown, ElementsAre(screen.imageOf(&room), screen.imageOf(&star)));
    std::set<int> made;
    for (const auto& bitmap : Frame(screen.plan(list, stage, stage)).made)
        made.insert(static_cast<int>(bitmap[1]));
    EXPECT_EQ(made, std::set<int>(shown.begin(), shown.end()));
}

} // namespace
} // namespace quillaby
