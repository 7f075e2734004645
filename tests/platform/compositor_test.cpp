#include "bake/raster.h"
#include "platform/native/compositor.h"

#include <gmock/gmock.h>

#include <chrono>
#include <random>
#include <thread>

namespace quillaby {
namespace {

std::vector<std::uint32_t> pixelsOf(const Compositor& compositor) {
    const auto pixels = compositor.screen().pixels();
    return {pixels.begin(), pixels.end()};
}

// A zoom: the picture is drawn at one size, then at a larger one. Aside, the smaller stands in at once, and the frame
// shows the picture all the same; once the larger is decoded, the frame is what it is when decoded in the frame.
TEST(Compositor, DrawsAnotherSizeOfAPictureWhileItsOwnIsDecodedAside) {
    const auto cache =
        std::filesystem::temp_directory_path() / ("quillaby-compositor-" + std::to_string(std::random_device()()));
    const Picture square = bake::rasterise("<rect x='-50' y='-50' width='100' height='100' fill='#2060c0'/>", 1, cache);
    std::filesystem::remove_all(cache);

    constexpr Size screen{320, 240};
    const auto zoomed = [&](float side) {
        DrawItem item;
        item.image = &square.image;
        item.matrix = Matrix::translation(160 - side / 2, 120 - side / 2) * Matrix::scaling(side, side);
        item.window = rectOf(screen);
        return DrawList{item};
    };
    Compositor inTheFrame(screen), aside(screen, Compositor::Decoding::aside);
    for (Compositor* compositor : {&inTheFrame, &aside}) {
        compositor->draw(zoomed(40), screen);
        compositor->draw(zoomed(200), screen);
    }
    for (const auto& [x, y] : {std::pair{160, 120}, std::pair{70, 30}, std::pair{250, 210}}) {
        const std::uint32_t standIn = pixelsOf(aside)[y * screen.width + x],
                            own = pixelsOf(inTheFrame)[y * screen.width + x];
        for (int shift : {0, 8, 16, 24})
            EXPECT_NEAR(standIn >> shift & 255, own >> shift & 255, 4) << x << ", " << y;
    }

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (pixelsOf(aside) != pixelsOf(inTheFrame) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        aside.draw(zoomed(200), screen);
    }
    EXPECT_EQ(pixelsOf(aside), pixelsOf(inTheFrame));
}

} // namespace
} // namespace quillaby
