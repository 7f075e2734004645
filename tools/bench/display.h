#pragma once

#include "platform/geometry.h"

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quillaby::bench {

// A program that runs as long as this lives.
class Process {
public:
    explicit Process(std::vector<std::string> words);
    Process(const Process&) = delete;
    ~Process();

private:
    pid_t id_ = 0;
};

// A private X server whose pixels can be watched. Windows open on it from now on. It throws if there is no Xvfb.
class Display {
public:
    explicit Display(Size size);
    ~Display();

    // Whether the last pixel of the screen has been painted.
    bool showsPicture() const;

private:
    std::filesystem::path folder_;
    std::optional<Process> server_;
};

} // namespace quillaby::bench
