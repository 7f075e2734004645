#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillaby::soak {

// One game of a soak: the auto player plays to a moment that the seed picks, a child has a go at it, and then the
// auto player must still win.
struct Outcome {
    std::string fault;               // empty if all went well
    bool quit = false;               // the child left the game by its exit question
    std::vector<std::string> replay; // the driver's commands that play it all again
};

Outcome soakOne(std::uint64_t seed, Size screen);

// The screens that the seed picks between.
Size screenFor(std::uint64_t seed);

} // namespace quillaby::soak
