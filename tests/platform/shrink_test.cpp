/*
 * Checks shrinking in two ways: on bare pixels, against an average worked out slowly from its
 * definition, and through Bitmap, where one made from another bitmap must match one decoded from
 * the picture. The bare pixels are random but come from a fixed seed, so a failure repeats in the
 * next run.
 */
#include "bake/raster.h"
#include "platform/native/bitmap.h"

#include <gmock/gmock.h>

#include <random>

namespace quillaby {
namespace {

// Takes one byte of the pixel, counted from the lowest, so that index 3 is the alpha. Of
// 0x80402010, index 1 gives 0x20.
int channel(Pixel pixel, int index) {
    return pixel >> (8 * index) & 255;
}

// Each pixel of the smaller is the mean of what it covers of the larger, within rounding, whether it shrinks by
// little or much, along one side or both; and colour never exceeds its cover.
TEST(Shrink, AveragesWhatEachPixelCovers) {
    constexpr Size from{37, 29};
    // Rows lie four pixels further apart than the image is wide, so code that took them as packed
    // would read the wrong pixels.
    const int stride = from.width + 4;
    std::vector<Pixel> pixels(stride * from.height);
    std::mt19937 random(7);
    for (Pixel& pixel : pixels) {
        const Pixel alpha = random() % 256;
        pixel = alpha << 24;
        // No colour is drawn above its alpha, as premultiplied pixels require; the check below
        // that colour stays within cover rests on this.
        for (int index = 0; index < 3; ++index)
            pixel |= (random() % (alpha + 1)) << (8 * index);
    }

    // These go from one pixel less on both sides, through one side alone, to a single pixel that
    // averages the entire image.
    for (const Size to : {Size{36, 28}, Size{18, 14}, Size{5, 3}, Size{37, 20}, Size{11, 29}, Size{1, 1}}) {
        std::vector<Pixel> shrunk(to.width * to.height);
        shrink({pixels.data(), stride, from}, {shrunk.data(), to.width, to});

        // How many pixels of the larger one pixel of the smaller covers, often with a fraction.
        // From 37 to 5 across it is 7.4, so pixel 1 covers 7.4 to 14.8: 0.6 of column 7, all of 8
        // to 13 and 0.8 of column 14.
        const double across = 1.0 * from.width / to.width, down = 1.0 * from.height / to.height;
        const auto overlap = [](int pixel, double begin, double end) {
            return std::max(0.0, std::min(end, pixel + 1.0) - std::max(begin, 1.0 * pixel));
        };
        for (int y = 0; y < to.height; ++y) {
            for (int x = 0; x < to.width; ++x) {
                const Pixel result = shrunk[y * to.width + x];
                for (int index = 0; index < 4; ++index) {
                    double sum = 0;
                    for (int v = 0; v < from.height; ++v)
                        for (int u = 0; u < from.width; ++u)
                            sum += overlap(u, x * across, (x + 1) * across) * overlap(v, y * down, (y + 1) * down) *
                                   channel(pixels[v * stride + u], index);
                    EXPECT_NEAR(channel(result, index), sum / (across * down), 1.5)
                        << to.width << "x" << to.height << " at " << x << ", " << y;
                    EXPECT_LE(channel(result, index), channel(result, 3));
                }
            }
        }
    }
}

// Takes the margin on all sides along with the picture, so that comparisons also see what a filter
// spreads into it.
std::vector<Pixel> pixelsOf(const Bitmap& bitmap) {
    std::vector<Pixel> pixels;
    for (int y = -Bitmap::margin; y < bitmap.size().height + Bitmap::margin; ++y)
        pixels.insert(pixels.end(), bitmap.at(-Bitmap::margin, y), bitmap.at(-Bitmap::margin, y) + bitmap.stride());
    return pixels;
}

// A bitmap made from another of its picture is the one that decoding gives: the same pixels when it only adds
// filters, nearly the same when it shrinks too, as is one shrunk quickly; and its margin stays clear.
TEST(Shrink, MakesBitmapsFromOthersOfTheirPicture) {
    // The random number keeps test runs at the same time out of each other's cache folder.
    const auto cache =
        std::filesystem::temp_directory_path() / ("quillaby-shrink-" + std::to_string(std::random_device()()));
    const Picture picture = bake::rasterise(
        "<defs><linearGradient id='g'><stop offset='0' stop-color='#f0a020'/><stop offset='1' stop-color='#2040c0' "
        "stop-opacity='0.5'/></linearGradient></defs><circle r='60' fill='url(#g)'/>",
        1, cache);
    std::filesystem::remove_all(cache);
    const Size stored = picture.image.size;

    const BitmapRecipe whole{&picture.image, stored.width, stored.height, 0, false, std::nullopt};
    const Bitmap source(whole);
    BitmapRecipe glowing = whole;
    glowing.spread = 6;
    glowing.mirrored = true;
    // In rows of five, the last of each is a constant: the colours become 255, 200 and 40 whatever
    // they were, and the alpha stays as it is.
    glowing.colors = ColorMatrix{0, 0, 0, 0, 255, 0, 0, 0, 0, 200, 0, 0, 0, 0, 40, 0, 0, 0, 1, 0};
    EXPECT_EQ(pixelsOf(Bitmap(glowing, source)), pixelsOf(Bitmap(glowing)));

    BitmapRecipe small = glowing;
    // The two sides shrink by different factors, to two fifths and to a third.
    small.width = stored.width * 2 / 5;
    small.height = stored.height / 3;
    const auto decoded = pixelsOf(Bitmap(small));
    for (const auto& made : {pixelsOf(Bitmap(small, source)), pixelsOf(Bitmap(small, Bitmap::Shrinking::quickly))}) {
        // The loop below indexes both by the same position, so a difference in size has to end the
        // test first.
        ASSERT_EQ(made.size(), decoded.size());
        for (std::size_t at = 0; at < made.size(); ++at)
            for (int index = 0; index < 4; ++index)
                ASSERT_NEAR(channel(made[at], index), channel(decoded[at], index), 3) << at;
    }

    // With no spread and no colours, nothing may reach the margin, so a pixel there that is not
    // zero comes from the shrinking itself.
    const Bitmap plain(BitmapRecipe{&picture.image, small.width, small.height, 0, false, std::nullopt}, source);
    for (int y = -Bitmap::margin; y < plain.size().height + Bitmap::margin; ++y) {
        for (int x = -Bitmap::margin; x < plain.size().width + Bitmap::margin; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < plain.size().width && y < plain.size().height;
            ASSERT_TRUE(inside || *plain.at(x, y) == 0) << x << ", " << y;
        }
    }
}

} // namespace
} // namespace quillaby
