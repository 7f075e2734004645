/*
 * Builds the colour matrices that filters are made of: four rows, one for each channel, of four
 * factors and an offset, stored row after row. Tints and brightness come from one gain matrix,
 * saturation and hue from a chroma matrix that starts as the identity, and combined chains two of
 * them into one.
 */
#include "stage/filters.h"

#include <numbers>

namespace quillaby {
namespace {

constexpr float luma[] = {0.213f, 0.715f, 0.072f};

ColorMatrix gainMatrix(float gain, std::array<float, 3> offset) {
    ColorMatrix matrix{};
    // In rows of five, 6 * channel is the diagonal and 5 * channel + 4 the offset, which is on the
    // scale of 0 to 255; entry 18 passes alpha through.
    for (int channel = 0; channel < 3; ++channel) {
        matrix[6 * channel] = gain;
        matrix[5 * channel + 4] = offset[channel];
    }
    matrix[18] = 1;
    return matrix;
}

// Keeps the grey of each colour, and scales and turns the rest of it.
ColorMatrix chromaMatrix(float gain, float angle) {
    constexpr float quarterTurn[3][3] = {
        {-0.213f, -0.715f, 0.928f}, {0.143f, 0.140f, -0.283f}, {-0.787f, 0.715f, 0.072f}};
    ColorMatrix matrix = gainMatrix(1, {});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The luma weights add up to 1 and each row of quarterTurn to 0, so equal channels
            // gain nothing here and greys stay put. Gain 1 at angle 0 adds nothing at all; gain 0
            // leaves the luma weights in each row.
            const float chroma = (row == column) - luma[column];
            matrix[5 * row + column] +=
                (gain * std::cos(angle) - 1) * chroma + gain * std::sin(angle) * quarterTurn[row][column];
        }
    }
    return matrix;
}

} // namespace

ColorMatrix combined(const ColorMatrix& outer, const ColorMatrix& inner) {
    ColorMatrix product{};
    for (int row = 0; row < 4; ++row) {
        // An offset acts as if a fifth row of 0 0 0 0 1 stood below, so the outer offset is added
        // once, to the inner offsets scaled by outer.
        product[5 * row + 4] = outer[5 * row + 4];
        for (int column = 0; column < 5; ++column)
            for (int step = 0; step < 4; ++step)
                product[5 * row + column] += outer[5 * row + step] * inner[5 * step + column];
    }
    return product;
}

ColorMatrix tintMatrix(std::uint32_t color, float amount) {
    return gainMatrix(1 - amount, {amount * (color >> 16 & 255), amount * (color >> 8 & 255), amount * (color & 255)});
}

ColorMatrix adjustmentMatrix(int brightness, int contrast, int saturation, int hue) {
    const float gain = 1 + contrast / 100.0f;
    // Contrast pivots on 128: a contrast of 50 gives gain 1.5 and offset -64, and 128 * 1.5 - 64
    // is 128 again.
    const float offset = brightness + 128 * (1 - gain);
    return combined(chromaMatrix(1 + saturation / 100.0f, hue * std::numbers::pi_v<float> / 180),
                    gainMatrix(gain, {offset, offset, offset}));
}

} // namespace quillaby
