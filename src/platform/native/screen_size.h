/*
 * Reads a screen size from text, giving nothing unless both sides are from 16 to 8192.
 */
#pragma once

#include "platform/geometry.h"

#include <cstdio>
#include <string>

namespace quillaby {

// "1280x720"
inline std::optional<Size> parseScreenSize(const std::string& text) {
    Size size;
    char rest = 0;
    // Trailing text fills `rest`, making the count 3.
    const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) == 2;
    const auto fits = [](int side) { return side >= 16 && side <= 8192; };
    return read && fits(size.width) && fits(size.height) ? std::optional(size) : std::nullopt;
}

} // namespace quillaby
