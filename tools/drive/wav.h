/*
 * Turns interleaved 16-bit stereo samples into a WAV file.
 */
#pragma once

#include "platform/draw_list.h"

#include <span>

namespace quillaby::drive {

Bytes wavOf(std::span<const std::int16_t> stereo, int rate);

} // namespace quillaby::drive
