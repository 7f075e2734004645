#pragma once

#include "platform/draw_list.h"

namespace quillaby {

struct Glow {
    std::uint32_t color = 0xffffff;
    float alpha = 1;
    float blur = 6; // the width of the soft edge, in stage units
    float strength = 2;
    int quality = 1; // each step softens it once more

    bool operator==(const Glow&) const = default;
};

// `clip.setFilters({.glow = Glow{...}})` replaces all that a clip had, and `setFilters({})` takes them off.
struct Filters {
    std::optional<Glow> glow{};
    std::optional<ColorMatrix> colors{};
    float blur = 0;

    bool operator==(const Filters&) const = default;
};

// `inner` is applied first.
ColorMatrix combined(const ColorMatrix& outer, const ColorMatrix& inner);

// Mixes `amount`, from 0 to 1, of a colour into everything.
ColorMatrix tintMatrix(std::uint32_t color, float amount);

// Brightness, contrast and saturation run from -100 to 100, hue from -180 to 180; all zero changes nothing.
ColorMatrix adjustmentMatrix(int brightness, int contrast, int saturation, int hue);

} // namespace quillaby
