#include "platform/native/bitmap.h"

#include <webp/decode.h>

#include <string_view>

namespace quillaby {

Bitmap::Bitmap(const BitmapRecipe& recipe)
    : size_(recipe.bitmapSize()), pixels_(stride() * (size_.height + 2 * margin)) {
    decode(recipe);
    recipe.filter(pixels_, margin);
    mapCells();
}

void Bitmap::decode(const BitmapRecipe& recipe) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return;
    const auto inside = std::span(pixels_).subspan(indexOf(recipe.spread, recipe.spread));
    config.options.use_scaling = Size{recipe.width, recipe.height} != recipe.image->size;
    config.options.use_threads = recipe.image->size.width * recipe.image->size.height >= 512 * 1024; // a helper filters
    config.options.scaled_width = recipe.width;
    config.options.scaled_height = recipe.height;
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(inside.data()), 4 * stride(), inside.size_bytes()};

    // A damaged pack may lie about the size, and the decoder would then write over the margin.
    const SharedBytes& webp = recipe.image->webp;
    Size stored;
    if (WebPGetInfo(webp.data(), webp.size(), &stored.width, &stored.height) && stored == recipe.image->size)
        WebPDecode(webp.data(), webp.size(), &config);
}

// A picture's transparency follows its header, and its bits tell first whether it is stored with a palette.
std::size_t Bitmap::decodingBytes(const Image& image) {
    const SharedBytes& webp = image.webp;
    const std::size_t pixels = std::size_t{1} * image.size.width * image.size.height;
    std::size_t at = 12;
    while (at + 9 < webp.size() && std::string_view(reinterpret_cast<const char*>(&webp[at]), 4) != "ALPH")
        at += (9 + (webp[at + 4] | webp[at + 5] << 8 | webp[at + 6] << 16 | std::size_t{webp[at + 7]} << 24)) & ~1;
    if (at + 9 >= webp.size())
        return 64 * image.size.width;
    const bool hasPalette = (webp[at + 9] & 7) == 7; // a transform, and it is the palette
    return (hasPalette ? 3 : 6) * pixels;
}

// The last cell of a row may reach into the margin, and then counts as having gaps.
void Bitmap::mapCells() {
    for (int top = 0; top < size_.height; top += cellSide) {
        for (int left = 0; left < size_.width; left += cellSide) {
            Pixels any{}, all = ~any;
            for (int y = top; y < std::min(top + cellSide, size_.height); ++y) {
                for (int x = left; x < std::min(left + cellSide, size_.width); x += 4) {
                    any |= load(at(x, y));
                    all &= load(at(x, y));
                }
            }
            cells_.push_back((any[0] | any[1] | any[2] | any[3] ? ink : 0) |
                             ((all[0] & all[1] & all[2] & all[3]) >> 24 < 255 ? gaps : 0));
        }
    }
}

Cover Bitmap::coverOf(const Rect& area) const {
    const Rect whole = rectOf(size_);
    const Rect inside = area.intersected(whole);
    if (inside.empty())
        return Cover::none;

    const auto firstCell = [](float start) { return static_cast<int>(start) / cellSide; };
    const auto lastCell = [](float end, int side) {
        return std::min(static_cast<int>(end - 0.01f), side - 1) / cellSide;
    };
    const int left = firstCell(inside.x), right = lastCell(inside.right(), size_.width);
    int holds = area.x < 0 || area.y < 0 || area.right() > whole.width || area.bottom() > whole.height ? gaps : 0;
    for (int y = firstCell(inside.y); y <= lastCell(inside.bottom(), size_.height); ++y)
        for (int x = left; x <= right; ++x)
            holds |= cells_[y * cellsAcross() + x];
    return holds == ink ? Cover::opaque : holds & ink ? Cover::partial : Cover::none;
}

} // namespace quillaby
