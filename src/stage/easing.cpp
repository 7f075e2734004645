/*
 * Turns the elapsed share of a movement into the share of the way covered, which may pass 1 for a
 * while.
 */
#include "stage/easing.h"

namespace quillaby {
namespace {

// A fall, and three ever smaller hops.
float bounce(float time) {
    // The pieces meet at 1, where it touches the ground: at t = 2 both 0.25 + 0.75 and 0.0625 +
    // 0.9375 give 1.
    const float t = time * 2.75f;
    const auto hop = [t](float middle, float top) { return (t - middle) * (t - middle) + top; };
    if (t < 1)
        return hop(0, 0);
    if (t < 2)
        return hop(1.5f, 0.75f);
    return t < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

} // namespace

float eased(Ease ease, float time) {
    // Ends every curve exactly at 1; `hold` stays at 0 until then.
    if (time >= 1)
        return 1;
    const float left = 1 - time;
    switch (ease) {
    case Ease::smooth:
        return time * time * (3 - 2 * time);
    case Ease::linear:
        return time;
    case Ease::in:
        return time * time;
    case Ease::out:
        return 1 - left * left;
    case Ease::back:
        // Overshoots: halfway it is already at 1.0875.
        return 1 - left * left * (2.7f * left - 1.7f);
    case Ease::bounce:
        return bounce(time);
    case Ease::hold:
        break;
    }
    return 0;
}

} // namespace quillaby
