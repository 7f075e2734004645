#include "platform/native/bitmap.h"

#include <webp/decode.h>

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

Surface decode(const BitmapRecipe& recipe) {
    const Bytes& webp = recipe.image->webp;
    WebPDecoderConfig config;
    const bool readable =
        WebPInitDecoderConfig(&config) && WebPGetFeatures(webp.data(), webp.size(), &config.input) == VP8_STATUS_OK;
    const bool opaque = readable && !config.input.has_alpha && recipe.spread == 0 && !recipe.colors;
    Surface bitmap({recipe.width + 2 * recipe.spread, recipe.height + 2 * recipe.spread},
                   opaque ? Surface::Format::opaque : Surface::Format::translucent);
    if (!readable)
        return bitmap;

    const auto inside = bitmap.pixels().subspan(recipe.spread * (bitmap.size().width + 1));
    config.options.use_scaling = Size{recipe.width, recipe.height} != recipe.image->size;
    config.options.scaled_width = recipe.width;
    config.options.scaled_height = recipe.height;
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(inside.data()), 4 * bitmap.size().width,
                            inside.size_bytes()};
    WebPDecode(webp.data(), webp.size(), &config);
    return bitmap;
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
void blur(Surface& bitmap, int spread) {
    const auto [width, height] = bitmap.size();
    for (int radius : {spread / 2, spread - spread / 2}) {
        for (int y = 0; y < height; ++y)
            smear(bitmap.row(y).data(), width, 1, radius);
        for (int x = 0; x < width; ++x)
            smear(&bitmap.pixels()[x], height, width, radius);
    }
}

void recolor(Surface& bitmap, const ColorMatrix& colors) {
    for (std::uint32_t& pixel : bitmap.pixels()) {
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

Surface makeBitmap(const BitmapRecipe& recipe) {
    Surface bitmap = decode(recipe);
    if (recipe.mirrored)
        for (int y = 0; y < bitmap.size().height; ++y)
            std::ranges::reverse(bitmap.row(y));
    if (recipe.spread > 0)
        blur(bitmap, recipe.spread);
    if (recipe.colors)
        recolor(bitmap, *recipe.colors);
    cairo_surface_mark_dirty(bitmap);
    return bitmap;
}

} // namespace quillaby
