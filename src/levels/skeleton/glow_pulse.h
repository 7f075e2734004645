#pragma once

#include "stage/clip.h"

namespace quillaby {

// The highlight of what the player may take next: a glow that swells for five frames and fades for five.
class GlowPulse {
public:
    static constexpr std::uint32_t green = 0x00ff00;
    static constexpr std::uint32_t white = 0xffffff;

    // A pulse that chimes restarts its sound where it is rising, and stops it at the end of the cycle.
    enum class Beat { none, rising, end };

    explicit GlowPulse(std::uint32_t color) : gf(glowAt(color, 0)) {}

    // One frame of the cycle. A clip keeps the last glow it got, and a later pulse goes on where this one stopped.
    Beat step(std::span<const Ref> clips);

    Glow gf; // the glow last given

private:
    static constexpr int timeToBlink = 10;
    static constexpr int glowFreq = 2;

    static Glow glowAt(std::uint32_t color, int level);

    int glowCnt = 0;
    int glowCntI = 0;
};

} // namespace quillaby
