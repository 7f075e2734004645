#pragma once

#include "platform/geometry.h"

#include <span>
#include <string>

namespace quillaby {

struct Options {
    Size size{1280, 768};
    bool fullscreen = false;
    bool help = false;
    bool version = false;
    std::string mistake; // empty if the arguments were understood
};

Options parseOptions(std::span<char* const> arguments);

extern const char* const usage;

} // namespace quillaby
