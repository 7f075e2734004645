#pragma once

#include "state/player_look.h"

#include <array>
#include <string_view>

// The six tools of the makeup zoom, and the four choices on the tray of each.

namespace quillaby {

struct Swatch {
    std::string_view touched; // the first of a tray lies under a hit area of its own
    std::string_view value;   // what it writes into the look
};

using Swatches = std::array<Swatch, 4>;

inline constexpr Swatches inks = {{{"hitblue", "blue"}, {"red", "red"}, {"pink", "pink"}, {"violet", "violet"}}};
inline constexpr Swatches shades = {{{"hitblue", "blue"}, {"pink", "pink"}, {"yellow", "yellow"}, {"green", "green"}}};
inline constexpr Swatches blushes = {
    {{"hitblue", "blushblue"}, {"pink", "blushpink"}, {"yellow", "blushlpink"}, {"green", "blushviolet"}}};
inline constexpr Swatches hairStyles = {
    {{"hitstyle1", "style1"}, {"style2", "style2"}, {"style3", "style3"}, {"style4", "style4"}}};

struct MakeupTool {
    std::string_view tray; // its label on `popup`
    std::string_view hitArea;
    std::string_view picture; // in the makeup box
    std::string_view pose;    // in which it is applied
    Swatches swatches;
    bool PlayerLook::*chosen;
    std::string PlayerLook::*value;
    bool repeats = false; // the colour that she already wears is applied again
};

// Beware: the picture "blushbrush" is the mascara, and the tray "blushbrush" is the blush.
// clang-format off
inline constexpr MakeupTool makeupTools[] = {
    {"lipstick",   "hitlipstick", "lipstick",   "lipstick",   inks,       &PlayerLook::isLipstick, &PlayerLook::lipColor},
    {"eyeliner",   "hiteyeliner", "eyeliner",   "eyeliner",   inks,       &PlayerLook::isEyeliner, &PlayerLook::eyeColor, true},
    {"hair",       "hitcomb",     "comb",       "normalzoom", hairStyles, &PlayerLook::isComb,     &PlayerLook::hairType},
    {"mascara",    "hitbrush",    "blushbrush", "mascara",    inks,       &PlayerLook::isMascara,  &PlayerLook::mascaraColor, true},
    {"eyeshadow",  "hitshade1",   "pallet1",    "eyeshade",   shades,     &PlayerLook::isShade,    &PlayerLook::shadeColor},
    {"blushbrush", "hitshade",    "pallet2",    "blushshade", blushes,    &PlayerLook::isBrush,    &PlayerLook::blushColor},
};
// clang-format on

constexpr const MakeupTool* toolWithTray(std::string_view tray) {
    for (const MakeupTool& tool : makeupTools)
        if (tool.tray == tray)
            return &tool;
    return nullptr;
}

} // namespace quillaby
