#pragma once

#include "drive/playthrough.h"
#include "platform/native/compositor.h"

namespace quillaby::drive {

// Answers each line of text with one line of JSON. The commands are listed in docs/driver.md.
class Driver {
public:
    Driver(std::uint64_t seed, Size screen) : game(seed, screen) {}

    std::string answer(const std::string& line);

    Playthrough game;

private:
    struct Commands;

    std::optional<Compositor> compositor_;
};

} // namespace quillaby::drive
