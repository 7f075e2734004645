/*
 * Steps a glow up and down over ten calls and sets it on the clips given.
 */
#include "levels/skeleton/glow_pulse.h"

namespace quillaby {

Glow GlowPulse::glowAt(std::uint32_t color, int level) {
    return {.color = color, .blur = 5 + 0.8f * level, .strength = 0.7f * level, .quality = 3};
}

GlowPulse::Beat GlowPulse::step(std::span<const Ref> clips) {
    const bool rising = ++glowCnt <= timeToBlink / 2;
    glowCntI += rising ? 1 : -1;
    // Over ten steps glowCntI climbs to 5 and returns to 0, so the even steps give levels 1, 2, 2,
    // 1 and 0.
    if (glowCntI % glowFreq == 0) {
        gf = glowAt(gf.color, glowCntI / glowFreq);
        for (const Ref& clip : clips)
            clip->setFilters({.glow = gf});
    }
    glowCnt %= timeToBlink;
    if (glowCnt == 0)
        return Beat::end;
    return rising && glowCntI == 3 ? Beat::rising : Beat::none;
}

} // namespace quillaby
