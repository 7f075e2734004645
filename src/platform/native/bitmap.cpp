#include "platform/native/bitmap.h"

#include "platform/native/shrink.h"

#include <webp/decode.h>

#include <string_view>

namespace quillaby {
namespace {

std::size_t pixelsOf(Size size) {
    return std::size_t{1} * size.width * size.height;
}

bool isShrunk(const BitmapRecipe& recipe, Bitmap::Shrinking shrinking) {
    const Size stored = recipe.image->size;
    return shrinking == Bitmap::Shrinking::quickly && Size{recipe.width, recipe.height} != stored &&
           recipe.width <= stored.width && recipe.height <= stored.height;
}

// At the size of `to`, which the decoder scales it to.
void decode(const Image& image, Rows<Pixel> to) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return;
    config.options.use_scaling = to.size != image.size;
    config.options.use_threads = pixelsOf(image.size) >= 512 * 1024; // a helper filters
    config.options.scaled_width = to.size.width;
    config.options.scaled_height = to.size.height;
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(to.first), 4 * to.stride,
                            4 * (std::size_t{1} * to.stride * (to.size.height - 1) + to.size.width)};

    // A damaged pack may lie about the size, and the decoder would then write over the margin.
    const Bytes& webp = image.webp;
    Size stored;
    if (WebPGetInfo(webp.data(), webp.size(), &stored.width, &stored.height) && stored == image.size)
        WebPDecode(webp.data(), webp.size(), &config);
}

} // namespace

Bitmap::Bitmap(const BitmapRecipe& recipe, Shrinking shrinking)
    : size_(recipe.bitmapSize()), pixels_(stride() * (size_.height + 2 * margin)) {
    const Rows<Pixel> inside = insideFor(recipe);
    if (isShrunk(recipe, shrinking)) {
        const Size size = recipe.image->size;
        const int stride = (size.width + 3) / 4 * 4; // as the shrinking reads rows in fours
        std::vector<Pixel> whole(std::size_t{1} * stride * size.height);
        decode(*recipe.image, {whole.data(), stride, size});
        shrink({whole.data(), stride, size}, inside);
    } else {
        decode(*recipe.image, inside);
    }
    finish(recipe);
}

Bitmap::Bitmap(const BitmapRecipe& recipe, const Bitmap& source)
    : size_(recipe.bitmapSize()), pixels_(stride() * (size_.height + 2 * margin)) {
    const Rows<Pixel> inside = insideFor(recipe);
    if (source.size() == inside.size) {
        for (int y = 0; y < inside.size.height; ++y)
            std::copy_n(source.at(0, y), inside.size.width, inside.first + y * inside.stride);
    } else {
        shrink({source.at(0, 0), source.stride(), source.size()}, inside);
    }
    finish(recipe);
}

Rows<Pixel> Bitmap::insideFor(const BitmapRecipe& recipe) {
    return {&pixels_[indexOf(recipe.spread, recipe.spread)], stride(), {recipe.width, recipe.height}};
}

void Bitmap::finish(const BitmapRecipe& recipe) {
    recipe.filter(pixels_, margin);
    mapCells();
}

// A picture's transparency follows its header, and its bits tell first whether it is stored with a palette.
std::size_t Bitmap::decodingBytes(const Image& image) {
    const Bytes& webp = image.webp;
    const std::size_t pixels = std::size_t{1} * image.size.width * image.size.height;
    std::size_t at = 12;
    while (at + 9 < webp.size() && std::string_view(reinterpret_cast<const char*>(&webp[at]), 4) != "ALPH")
        at += (9 + (webp[at + 4] | webp[at + 5] << 8 | webp[at + 6] << 16 | std::size_t{webp[at + 7]} << 24)) & ~1;
    if (at + 9 >= webp.size())
        return 64 * image.size.width;
    const bool hasPalette = (webp[at + 9] & 7) == 7; // a transform, and it is the palette
    return (hasPalette ? 3 : 6) * pixels;
}

std::size_t Bitmap::decodingBytes(const BitmapRecipe& recipe, Shrinking shrinking) {
    return decodingBytes(*recipe.image) +
           (isShrunk(recipe, shrinking) ? sizeof(Pixel) * pixelsOf(recipe.image->size) : 0);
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
