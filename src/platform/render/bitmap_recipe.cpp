/*
 * Applies a recipe's filters in place to a decoded bitmap: mirroring first, then blurring along
 * rows and along columns, then recolouring. The blur gathers four neighbouring lines into vectors
 * and averages them with running sums, while the recolouring takes four pixels of one row at a
 * time. Both work on premultiplied channels.
 */
#include "platform/render/bitmap_recipe.h"

#include "platform/render/pixels.h"

namespace quillaby {
namespace {

// Averages each pixel of four lines with its neighbours within `radius`. The sums may wrap; their differences do not.
void smear(std::span<Pixels> lines, int radius) {
    const int length = static_cast<int>(lines.size());
    std::vector<Channels> sums(length + 1);
    // Each sum covers all pixels before its index, so the total of any window is one subtraction,
    // whatever the radius. Sums have 16 bits a channel, so a window's own total must fit: 255 * (2
    // * radius + 1) stays within 65535 up to a radius of 128.
    for (int at = 0; at < length; ++at)
        sums[at + 1] = sums[at] + Channels::of(lines[at]);

    const auto divided = [share = 1.0f / (2 * radius + 1)](Pixels sum) { return rounded(floatsOf(sum) * share); };
    const auto mean = [&](Shorts pairs) {
        return divided(Pixels(pairs) & 0xffff) | divided(Pixels(pairs) >> 16) << 16;
    };
    for (int at = 0; at < length; ++at) {
        // At the ends the window is cut short but still divided by its full width, so what lies
        // outside counts as clear. With radius 1, the first pixel becomes a third of the first two
        // pixels' sum.
        const Channels &from = sums[std::max(0, at - radius)], &to = sums[std::min(length, at + radius + 1)];
        lines[at] = mean(to.blueRed - from.blueRed) | mean(to.greenAlpha - from.greenAlpha) << 8;
    }
}

// One direction through a bitmap.
struct Axis {
    int length;
    int step;
};

// Four lines at a time. Two box blurs are round enough.
void blur(std::span<Pixel> pixels, Axis along, Axis across, int spread) {
    std::vector<Pixels> lines(along.length);
    for (int first = 0; first < across.length; first += 4) {
        const auto pixel = [&](int line, int at) -> Pixel& {
            return pixels[std::min(first + line, across.length - 1) * across.step + at * along.step];
        };
        for (int at = 0; at < along.length; ++at)
            lines[at] = Pixels{pixel(0, at), pixel(1, at), pixel(2, at), pixel(3, at)};
        // The two radii add up to the spread, so colour reaches no further than the margin: a
        // spread of 5 gives 2 and 3.
        smear(lines, spread / 2);
        smear(lines, spread - spread / 2);
        for (int at = 0; at < along.length; ++at)
            for (int line = 0; line < 4; ++line)
                pixel(line, at) = lines[at][line];
    }
}

// Clear pixels stay clear.
Pixels recolored(Pixels pixels, const ColorMatrix& colors) {
    const auto channel = [&](int shift) { return floatsOf(pixels >> shift & 255); };
    // Undoes the premultiplication, as the matrix works on straight colours. The small addend
    // avoids a division by zero for clear pixels.
    const Floats alpha = channel(24), straight = 255.0f / (alpha + 0.001f);
    const auto mixed = [&](int row) {
        // A row holds factors for red, green, blue and alpha, then an offset on the scale of 0 to
        // 255.
        const float* m = &colors[5 * row];
        return clamped((m[0] * channel(16) + m[1] * channel(8) + m[2] * channel(0)) * straight + m[3] * alpha + m[4],
                       255);
    };
    const Floats cover = mixed(3), share = cover * (1.0f / 255);
    const Pixels result = rounded(cover) << 24 | rounded(mixed(0) * share) << 16 | rounded(mixed(1) * share) << 8 |
                          rounded(mixed(2) * share);
    return result & Pixels(pixels != 0);
}

void recolor(std::span<Pixel> pixels, const ColorMatrix& colors) {
    for (; pixels.size() >= 4; pixels = pixels.subspan(4))
        store(pixels.data(), recolored(load(pixels.data()), colors));
    // The last one to three pixels go through the same arithmetic, with the other places zero.
    for (Pixel& pixel : pixels)
        pixel = recolored(Pixels{pixel}, colors)[0];
}

} // namespace

void BitmapRecipe::filter(std::span<Pixel> pixels, int margin) const {
    // A step along y skips a whole row, margins included, so `pixels` must hold x.length *
    // y.length pixels.
    const Axis x{bitmapSize().width + 2 * margin, 1}, y{bitmapSize().height + 2 * margin, x.length};
    if (mirrored)
        for (int row = 0; row < y.length; ++row)
            std::ranges::reverse(pixels.subspan(row * y.step, x.length));
    if (spread > 0) {
        blur(pixels, x, y, spread);
        blur(pixels, y, x, spread);
    }
    if (colors)
        recolor(pixels, *colors);
}

} // namespace quillaby
