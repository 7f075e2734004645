#include "bake/raster.h"
#include "platform/native/bitmap.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <random>

namespace quillaby {
namespace {

std::filesystem::path freshCache() {
    return std::filesystem::temp_directory_path() / ("quillaby-raster-" + std::to_string(std::random_device()()));
}

// Grey rising and falling every 48 pixels from the top, 600 pixels wide, with a clear strip on its right and a speck
// beyond: 960 rows, in four bands.
Picture bandedPicture(const std::filesystem::path& cache) {
    return bake::rasterise(
        "<linearGradient id='g' gradientUnits='userSpaceOnUse' x2='0' y2='20' spreadMethod='reflect'>"
        "<stop offset='0' stop-color='#000'/><stop offset='1' stop-color='#fff'/></linearGradient>"
        "<rect width='200' height='400' fill='url(#g)'/><rect x='240' width='10' height='10'/>",
        1, cache);
}

// The grey of a bitmap's row in the gradient, against what the whole picture has there, both from 0 to 1.
std::pair<float, float> greyOf(const Bitmap& bitmap, int row) {
    const float storedRow = (row + 0.5f) * 960 / bitmap.size().height;
    const float phase = std::fmod(storedRow / 48, 2.0f);
    return {(*bitmap.at(bitmap.size().width / 4, row) & 255) / 255.0f, phase < 1 ? phase : 2 - phase};
}

// A large picture with clear parts stores its transparency with a palette, which the decoder keeps at one byte a
// pixel; a small one keeps the tighter encoding. Both decode whole.
TEST(Rasterising, LargePicturesStoreTheirTransparencySoThatItDecodesLightly) {
    const auto cache = freshCache();
    for (const auto& [radius, hasPalette] : {std::pair{200, true}, std::pair{50, false}}) {
        const Picture picture =
            bake::rasterise("<circle r='" + std::to_string(radius) + "' fill='#c04080'/>", 1, cache);
        const Size size = picture.image.size;
        ASSERT_GT(size.width, 2 * radius);
        EXPECT_EQ(Bitmap::decodingBytes(picture.image), std::size_t{hasPalette ? 3u : 6u} * size.width * size.height);

        const Bitmap bitmap(BitmapRecipe{&picture.image, size.width, size.height, 0, false, std::nullopt});
        EXPECT_EQ(*bitmap.at(size.width / 2, size.height / 2) >> 24, 255u) << radius;
        EXPECT_EQ(*bitmap.at(1, 1), 0u) << radius;
    }
    std::filesystem::remove_all(cache);
}

// Each band is scaled to its share of the rows, so that the gradient runs on over every seam, at any size.
TEST(Rasterising, LargePicturesDecodeFromBandsAsOne) {
    const auto cache = freshCache();
    const Picture picture = bandedPicture(cache);
    const Image& image = picture.image;
    ASSERT_EQ(image.size, (Size{600, 960}));
    ASSERT_EQ(image.bands.size(), std::size_t{(960 + Image::bandRows - 1) / Image::bandRows});
    EXPECT_TRUE(image.webp.empty());

    for (const Size size : {image.size, Size{600, 893}, Size{360, 576}, Size{780, 1248}}) {
        const Bitmap bitmap(BitmapRecipe{&image, size.width, size.height, 0, false, std::nullopt});
        float worst = 0;
        for (int row = 0; row < size.height; ++row) {
            const auto [grey, wanted] = greyOf(bitmap, row);
            worst = std::max(worst, std::abs(grey - wanted));
            EXPECT_EQ(*bitmap.at(size.width * 7 / 8, row), 0u) << "the clear strip, at row " << row;
        }
        EXPECT_LT(worst, 0.03f) << size.width << "x" << size.height;
    }
    std::filesystem::remove_all(cache);
}

// A band whose file is not of its rows, or is cut short, leaves its rows clear, and the others as they are.
TEST(Rasterising, ABandThatLiesShowsAsNothing) {
    const auto cache = freshCache();
    const Picture picture = bandedPicture(cache);
    for (const auto& damage : std::vector<std::function<void(Image&)>>{
             [](Image& image) { image.bands[1] = image.bands.back(); },
             [](Image& image) { image.bands[1] = image.bands[1].part(0, image.bands[1].size() / 2); },
             [](Image& image) { image.bands[1] = Bytes(image.bands[1].size(), 0xff); },
         }) {
        Image image = picture.image;
        damage(image);
        for (const Size size : {image.size, Size{300, 480}}) {
            const Bitmap bitmap(BitmapRecipe{&image, size.width, size.height, 0, false, std::nullopt});
            const int seam = size.height * Image::bandRows / image.size.height;
            for (int row = 0; row < size.height; ++row) {
                const bool isClear = *bitmap.at(size.width / 4, row) >> 24 == 0;
                EXPECT_EQ(isClear, row >= seam && row < 2 * seam) << "row " << row << " of " << size.height;
            }
        }
    }
    std::filesystem::remove_all(cache);
}

} // namespace
} // namespace quillaby
