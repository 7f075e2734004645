#pragma once

#include "stage/clip.h"

namespace quillaby {

// Makes these four values the clip's only filter. All zero changes nothing.
void adjustColors(int brightness, int contrast, int saturation, int hue, const Ref& clip);

// The preset of this lipstick; a colour without a preset leaves the lips as they are.
void tintLips(const Ref& lips, std::string_view lipColor);

} // namespace quillaby
