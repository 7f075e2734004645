#include "platform/render/bitmap_cache.h"

#include <gmock/gmock.h>

namespace quillaby {
namespace {

constexpr Size screen{100, 100}; // what waits may take 10,000 pixels

// A cache of stand-ins for bitmaps, which tells which bitmaps a frame had to make.
class Cache {
public:
    std::vector<BitmapRecipe> frame(const std::vector<BitmapRecipe>& recipes) {
        std::vector<BitmapRecipe> made;
        for (const auto& order : cache_.beginFrame(recipes, screen)) {
            order.bitmap->emplace(0);
            made.push_back(*order.recipe);
        }
        return made;
    }

    BitmapCache<int>& operator*() { return cache_; }

private:
    BitmapCache<int> cache_;
};

BitmapRecipe sized(const Image& image, int width, int height) {
    return {&image, width, height, 0, false, std::nullopt};
}

using testing::ElementsAre;
using testing::IsEmpty;

// A small bitmap of a large picture costs as much to make again as the picture at its full size, so it outlasts
// larger bitmaps that are cheap for their size, even those used after it; among those, the oldest go first.
TEST(BitmapCache, KeepsWhatCostsMostToMakeAgainForItsSize) {
    const Image large{{1000, 1000}, {}, {}};
    const std::vector<Image> small(5, {{60, 60}, {}, {}});
    const BitmapRecipe star = sized(large, 20, 20);
    std::vector<BitmapRecipe> stills;
    for (const Image& image : small)
        stills.push_back(sized(image, 60, 60));

    Cache cache;
    cache.frame({star});
    for (const BitmapRecipe& still : stills) {
        cache.frame({still});
        cache.frame({}); // nothing is kept for being in the frame before
    }
    EXPECT_THAT(cache.frame({star, stills[4], stills[3], stills[2]}), IsEmpty());
    EXPECT_THAT(cache.frame({stills[0], stills[1]}), ElementsAre(stills[0], stills[1]));
}

// A large picture hidden for one frame is not decoded again when it comes back, though it is larger than what may
// wait; but a frame with a new scene's worth of bitmaps does not keep the last scene.
TEST(BitmapCache, KeepsTheFrameBeforeUnlessANewSceneComes) {
    const Image backdrop{{200, 150}, {}, {}}, overlay{{200, 150}, {}, {}}, scene{{120, 100}, {}, {}};
    const BitmapRecipe back = sized(backdrop, 200, 150), front = sized(overlay, 200, 150);
    const BitmapRecipe spark = sized(scene, 10, 10), next = sized(scene, 120, 100);

    Cache cache;
    cache.frame({back, front});
    EXPECT_THAT(cache.frame({back, spark}), ElementsAre(spark));
    EXPECT_THAT(cache.frame({back, front}), IsEmpty());

    EXPECT_THAT(cache.frame({next}), ElementsAre(next));
    EXPECT_THAT(cache.frame({back, front}), ElementsAre(back, front));
}

// The nearest ready bitmap of the same picture: one that may stand in keeps its filters; one to make another from
// has none and is at least as large.
TEST(BitmapCache, FindsStandInsAndSources) {
    const Image picture{{400, 400}, {}, {}};
    const BitmapRecipe big = sized(picture, 400, 400), middle = sized(picture, 200, 200);
    BitmapRecipe mirrored = middle, glowing = sized(picture, 100, 100);
    mirrored.mirrored = true;
    glowing.spread = 8;

    Cache cache;
    cache.frame({big, middle, mirrored});
    EXPECT_EQ((*cache).standInFor(sized(picture, 150, 150)), middle);
    BitmapRecipe small = sized(picture, 150, 150);
    small.mirrored = true;
    EXPECT_EQ((*cache).standInFor(small), mirrored);
    EXPECT_EQ((*cache).standInFor(glowing), std::nullopt);

    EXPECT_EQ((*cache).sourceFor(glowing), middle);
    EXPECT_EQ((*cache).sourceFor(mirrored), middle);
    EXPECT_EQ((*cache).sourceFor(sized(picture, 300, 300)), big);
    EXPECT_EQ((*cache).sourceFor(sized(picture, 300, 450)), std::nullopt);
}

} // namespace
} // namespace quillaby
