#include "platform/native/bitmap.h"

#include "platform/native/shrink.h"

#include <webp/decode.h>

#include <algorithm>
#include <string_view>
#include <thread>

namespace quillaby {
namespace {

std::size_t pixelsOf(Size size) {
    return std::size_t{1} * size.width * size.height;
}

// The bands of a large picture decode side by side at any size, so that it is never held whole.
bool isShrunk(const BitmapRecipe& recipe, Bitmap::Shrinking shrinking) {
    const Size stored = recipe.image->size;
    return shrinking == Bitmap::Shrinking::quickly && recipe.image->bands.empty() &&
           Size{recipe.width, recipe.height} != stored && recipe.width <= stored.width &&
           recipe.height <= stored.height;
}

// Decodes a WebP file that must be of `stored` size into `to`, scaled to its size. Whatever a damaged file says, the
// decoder writes nothing outside those rows, and what it wrote before it stopped is cleared.
void decodeInto(const SharedBytes& webp, Size stored, Rows<Pixel> to) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return;
    config.options.use_scaling = to.size != stored;
    config.options.use_threads = pixelsOf(stored) >= 512 * 1024; // a helper filters
    config.options.scaled_width = to.size.width;
    config.options.scaled_height = to.size.height;
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(to.first), 4 * to.stride,
                            4 * (std::size_t{1} * to.stride * (to.size.height - 1) + to.size.width)};

    Size size;
    if (!WebPGetInfo(webp.data(), webp.size(), &size.width, &size.height) || size != stored)
        return;
    if (WebPDecode(webp.data(), webp.size(), &config) != VP8_STATUS_OK)
        for (int row = 0; row < to.size.height; ++row)
            std::fill_n(to.first + std::size_t{1} * row * to.stride, to.size.width, 0);
}

// At the size of `to`. The bands of an image decode side by side, each scaled to its share of the rows: they meet
// where they would in the whole image.
void decode(const Image& image, Rows<Pixel> to) {
    if (image.bands.empty()) {
        decodeInto(image.webp, image.size, to);
        return;
    }

    // Where a band begins in the bitmap: its first stored row, scaled and rounded.
    const auto rowOf = [&](std::size_t band) {
        const std::int64_t stored = std::min<std::int64_t>(image.size.height, std::int64_t{Image::bandRows} * band);
        return static_cast<int>((stored * to.size.height + image.size.height / 2) / image.size.height);
    };
    const auto decodeBand = [&](std::size_t band) {
        const int top = rowOf(band), bottom = rowOf(band + 1);
        if (bottom > top)
            decodeInto(image.bands[band], {image.size.width, image.rowsOfBand(band)},
                       {to.first + std::size_t{1} * top * to.stride, to.stride, {to.size.width, bottom - top}});
    };
    std::vector<std::jthread> others;
    for (std::size_t band = 1; band < image.bands.size(); ++band)
        if (rowOf(band + 1) > rowOf(band))
            others.emplace_back(decodeBand, band);
    decodeBand(0);
}

// While it decodes a file, the decoder holds its plane of transparency, whose encoding its header tells.
std::size_t decodingBytesOf(const SharedBytes& webp, Size size) {
    std::size_t at = 12;
    while (at + 9 < webp.size() && std::string_view(reinterpret_cast<const char*>(&webp[at]), 4) != "ALPH")
        at += (9 + (webp[at + 4] | webp[at + 5] << 8 | webp[at + 6] << 16 | std::size_t{webp[at + 7]} << 24)) & ~1;
    if (at + 9 >= webp.size())
        return 64 * size.width;
    const bool hasPalette = (webp[at + 9] & 7) == 7; // a transform, and it is the palette
    return (hasPalette ? 3 : 6) * pixelsOf(size);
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
    if (image.bands.empty())
        return decodingBytesOf(image.webp, image.size);
    std::size_t bytes = 0;
    for (std::size_t band = 0; band < image.bands.size(); ++band)
        bytes += decodingBytesOf(image.bands[band], {image.size.width, image.rowsOfBand(band)});
    return bytes;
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
