#include "platform/render/bitmap_recipe.h"

namespace quillaby {
namespace {

using Channels = std::array<int, 4>; // blue, green, red, alpha

Channels channelsOf(std::uint32_t pixel) {
    const auto at = [pixel](int shift) { return static_cast<int>(pixel >> shift & 255); };
    return {at(0), at(8), at(16), at(24)};
}

std::uint32_t pixelOf(const Channels& channels) {
    return channels[0] | channels[1] << 8 | channels[2] << 16 | static_cast<std::uint32_t>(channels[3]) << 24;
}

// Averages each of `count` pixels, `step` apart, with its neighbours within `radius`.
void smear(std::uint32_t* line, int count, int step, int radius) {
    std::vector<Channels> sums(count + 1);
    for (int at = 0; at < count; ++at) {
        const Channels channels = channelsOf(line[at * step]);
        for (int channel = 0; channel < 4; ++channel)
            sums[at + 1][channel] = sums[at][channel] + channels[channel];
    }
    for (int at = 0; at < count; ++at) {
        const Channels &from = sums[std::max(0, at - radius)], &to = sums[std::min(count, at + radius + 1)];
        Channels mean;
        for (int channel = 0; channel < 4; ++channel)
            mean[channel] = (to[channel] - from[channel]) / (2 * radius + 1);
        line[at * step] = pixelOf(mean);
    }
}

// Two box blurs are round enough.
void blur(std::span<std::uint32_t> pixels, Size size, int spread) {
    const auto [width, height] = size;
    for (int radius : {spread / 2, spread - spread / 2}) {
        for (int y = 0; y < height; ++y)
            smear(&pixels[y * width], width, 1, radius);
        for (int x = 0; x < width; ++x)
            smear(&pixels[x], height, width, radius);
    }
}

void recolor(std::span<std::uint32_t> pixels, const ColorMatrix& colors) {
    for (std::uint32_t& pixel : pixels) {
        if (pixel == 0)
            continue;
        const auto [blue, green, red, alpha] = channelsOf(pixel);
        const float straight = 255.0f / std::max(alpha, 1);
        const auto mixed = [&, r = red, g = green, b = blue, a = alpha](int row) {
            const float* m = &colors[5 * row];
            return static_cast<int>(
                std::clamp((m[0] * r + m[1] * g + m[2] * b) * straight + m[3] * a + m[4], 0.0f, 255.0f));
        };
        const int cover = mixed(3);
        pixel = pixelOf({mixed(2) * cover / 255, mixed(1) * cover / 255, mixed(0) * cover / 255, cover});
    }
}

} // namespace

void BitmapRecipe::filter(std::span<std::uint32_t> pixels) const {
    const Size size = bitmapSize();
    if (mirrored)
        for (int y = 0; y < size.height; ++y)
            std::ranges::reverse(pixels.subspan(y * size.width, size.width));
    if (spread > 0)
        blur(pixels, size, spread);
    if (colors)
        recolor(pixels, *colors);
}

} // namespace quillaby
