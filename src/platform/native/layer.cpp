/*
 * Draws one sprite into a tile of the screen, four pixels at a time. The sprite's matrix is
 * inverted once, so that drawing walks the screen's pixels and looks up where each lies in the
 * bitmap. `drawOn` picks the source of colour, and `blend` does the clipping and fading for every
 * kind.
 */
#include "platform/native/layer.h"

namespace quillaby {
namespace {

// Lays what `source` gives for four pixels from (x, y) of the screen over that part of the tile.
void blend(Tile& tile, const Rect& part, int alpha, const auto& source) {
    const int tileX = static_cast<int>(tile.area.x), tileY = static_cast<int>(tile.area.y);
    const int left = static_cast<int>(part.x), right = static_cast<int>(part.right());
    const int top = static_cast<int>(part.y), bottom = static_cast<int>(part.bottom());
    // A part from 5 to 10 is drawn in groups at 4 and 8, so columns 4, 10 and 11 need a share of 0
    // to keep what the tile holds.
    const bool isPlain = alpha == 256 && left % 4 == 0 && right % 4 == 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left & ~3; x < right; x += 4) {
            Channels upper = source(x, y);
            if (!isPlain) {
                const Ints columns = x + Ints{0, 1, 2, 3};
                // A true comparison has all bits set, which leaves `alpha` itself.
                upper = upper * Share(Pixels((columns >= left) & (columns < right) & alpha));
            }
            Pixel* lower = &tile.pixels[y - tileY][x - tileX];
            store(lower, over(upper, load(lower)));
        }
    }
}

// The bitmap at four places at once, each mixed from the four pixels around it.
inline Channels sample(const Bitmap& bitmap, Floats x, Floats y) {
    // In 256ths, counted from the middle of pixel -1: 2.75 becomes 832, which is index 3 (pixel 2)
    // and 64/256 of the way to pixel 3. At the upper clamp, reads reach pixel side + 1.
    const auto fixedPoint = [](Floats at, int side) { return rounded(clamped(at + 0.5f, side + 1) * 256); };
    const Pixels across = fixedPoint(x, bitmap.size().width), down = fixedPoint(y, bitmap.size().height);
    const Pixels index = (down >> 8) * bitmap.stride() + (across >> 8);
    const auto sampleRow = [&](const Pixel* row) {
        const Pixels first = loadPairs(row + index[0], row + index[1]),
                     last = loadPairs(row + index[2], row + index[3]);
        return between(Channels::of(__builtin_shufflevector(first, last, 0, 2, 4, 6)),
                       Channels::of(__builtin_shufflevector(first, last, 1, 3, 5, 7)), Share(across & 255));
    };
    return between(sampleRow(bitmap.at(-1, -1)), sampleRow(bitmap.at(-1, 0)), Share(down & 255));
}

// How much of four pixels lies between 0 and 1, if their middles are `at` and each is `width` wide.
Floats overlap(Floats at, float width) {
    // The share of each pixel past 0, less that past 1: a width of 0.25 at 0.0625 gives 0.75 - 0.
    return clamped(at / width + 0.5f, 1) - clamped((at - 1) / width + 0.5f, 1);
}

} // namespace

// The matrix must have an inverse.
Layer::Layer(const Sprite& sprite, const Bitmap* bitmap)
    : bitmap_(bitmap), toBitmap_(*sprite.matrix.inverse()), covers_(sprite.covers),
      alpha_(static_cast<int>(256 * std::clamp(sprite.alpha, 0.0f, 1.0f) + 0.5f)),
      aligned_(sprite.matrix == Matrix::translation(std::rint(sprite.matrix.tx), std::rint(sprite.matrix.ty))) {}

Cover Layer::coverOf(const Rect& area) const {
    if (!bitmap_)
        return Cover::partial;
    const Rect part = area.intersected(covers_);
    // Mixing reads neighbouring pixels too, so an unaligned part must be judged with a margin.
    const Cover cover = bitmap_->coverOf(toBitmap_(part).grown(aligned_ ? 0 : 1));
    return cover == Cover::opaque && (alpha_ < 256 || part != area) ? Cover::partial : cover;
}

void Layer::drawOn(Tile& tile) const {
    const Matrix m = toBitmap_;
    const auto placesOf = [m](int x, int y) {
        const Floats across = static_cast<float>(x) + Floats{0.5f, 1.5f, 2.5f, 3.5f};
        const float down = y + 0.5f;
        return std::pair(m.a * across + (m.c * down + m.tx), m.b * across + (m.d * down + m.ty));
    };
    const Rect part = tile.area.intersected(covers_);

    if (!bitmap_) {
        // White with its alpha multiplied in: an overlap of 0.6 gives 153, or 0x99, in all four
        // channels.
        blend(tile, part, alpha_, [&, pixel = m(Rect{0, 0, 1, 1})](int x, int y) {
            const auto [u, v] = placesOf(x, y);
            return Channels::of(rounded(255 * overlap(u, pixel.width) * overlap(v, pixel.height)) * 0x01010101);
        });
    } else if (aligned_) {
        // Both offsets are whole here, so the casts lose nothing.
        blend(tile, part, alpha_, [&, dx = static_cast<int>(m.tx), dy = static_cast<int>(m.ty)](int x, int y) {
            __builtin_prefetch(bitmap_->at(x + dx, y + dy + 2)); // a tile reads short pieces of many rows
            return Channels::of(load(bitmap_->at(x + dx, y + dy)));
        });
    } else {
        blend(tile, part, alpha_, [&](int x, int y) {
            const auto [u, v] = placesOf(x, y);
            return sample(*bitmap_, u, v);
        });
    }
}

} // namespace quillaby
