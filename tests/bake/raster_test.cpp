#include "bake/raster.h"
#include "platform/native/bitmap.h"

#include <gmock/gmock.h>

#include <random>

namespace quillaby {
namespace {

// A large picture with clear parts stores its transparency with a palette, which the decoder keeps at one byte a
// pixel; a small one keeps the tighter encoding. Both decode whole.
TEST(Rasterising, LargePicturesStoreTheirTransparencySoThatItDecodesLightly) {
    const auto cache =
        std::filesystem::temp_directory_path() / ("quillaby-raster-" + std::to_string(std::random_device()()));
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

} // namespace
} // namespace quillaby
