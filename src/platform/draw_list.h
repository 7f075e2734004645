#pragma once

#include "platform/geometry.h"
#include "platform/shared_bytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quillaby {

// A compressed bitmap. It stays at one address for the whole run, so platforms cache by that address.
// A large one is stored as bands of `bandRows` rows from the top, the last one shorter, each a whole WebP file of the
// image's width, so that they decode side by side. Their rows are a multiple of the codec's blocks, so that no block
// straddles two bands.
struct Image {
    static constexpr int bandRows = 128;

    Size size;
    SharedBytes webp; // of the whole image, when it has no bands
    std::vector<SharedBytes> bands;

    int rowsOfBand(std::size_t band) const {
        return std::min(bandRows, size.height - static_cast<int>(band) * bandRows);
    }
};

// Four rows (red, green, blue, alpha) of four factors and an offset, on unpremultiplied channels from 0 to 255.
using ColorMatrix = std::array<float, 20>;

struct DrawItem {
    const Image* image = nullptr; // none: plain white
    Matrix matrix;                // from the image's unit square to the stage
    float alpha = 1;
    Rect window;                       // nothing outside it is drawn
    float blur = 0;                    // how far the image spreads, in stage units
    std::optional<ColorMatrix> colors; // applied after the blur
    bool still = false;                // no timeline moves it, so it is worth caching at its exact size

    bool operator==(const DrawItem&) const = default;
};

// One frame, back to front.
using DrawList = std::vector<DrawItem>;

} // namespace quillaby
