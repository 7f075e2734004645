#include "clips/lip_tint.h"

namespace quillaby {
namespace {

struct LipPreset {
    std::string_view name;
    int brightness, contrast, saturation, hue;
};

constexpr LipPreset lipPresets[] = {
    {"pink", 12, -5, 12, -12},
    {"violet", 12, 12, -12, 41},
    {"blue", 41, 0, 12, -12},
    {"red", 9, 12, 9, 12},
};

// A plain adjustment would leave "blue" a paler pink and turn "violet" orange. So each of the four values also casts a
// colour, solved so that the presets turn her bare lips (#e8737f) into #ff6fb5, #a24fd8, #6f9cff and #e8202c.
constexpr float castPerUnit[3][4] = {
    {-4.88f, -7.45f, 6.42f, 4.24f},  // red
    {0.81f, -1.33f, -5.29f, -2.98f}, // green
    {3.66f, -12.43f, -1.65f, 5.28f}, // blue
};

} // namespace

void adjustColors(int brightness, int contrast, int saturation, int hue, const Ref& clip) {
    ColorMatrix colors = adjustmentMatrix(brightness, contrast, saturation, hue);
    for (int channel = 0; channel < 3; ++channel) {
        const float* cast = castPerUnit[channel];
        colors[5 * channel + 4] += cast[0] * brightness + cast[1] * contrast + cast[2] * saturation + cast[3] * hue;
    }
    clip->setFilters({.colors = colors});
}

void tintLips(const Ref& lips, std::string_view lipColor) {
    for (const auto& [name, brightness, contrast, saturation, hue] : lipPresets)
        if (name == lipColor)
            adjustColors(brightness, contrast, saturation, hue, lips);
}

} // namespace quillaby
