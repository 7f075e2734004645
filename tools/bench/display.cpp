/*
 * Runs child programs for as long as their objects live, and an Xvfb server among them as a
 * display to measure on. Display waits for the server's number, points this process's environment
 * at it, and later reads the server's pixel file.
 */
#include "bench/display.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace quillaby::bench {

Process::Process(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawnp(&id_, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start " + words[0]);
}

Process::~Process() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
}

Display::Display(Size size) {
    std::string folder = std::filesystem::temp_directory_path() / "quillaby-bench-XXXXXX";
    int ends[2];
    if (!mkdtemp(folder.data()) || pipe(ends) != 0)
        throw std::runtime_error("cannot prepare a display");
    folder_ = folder;

    // The server keeps its pixels in a file, and writes its number into the pipe when it is ready.
    const std::string shape = std::to_string(size.width) + "x" + std::to_string(size.height) + "x24";
    server_.emplace(std::vector<std::string>{"Xvfb", "-screen", "0", shape, "-noreset", "-fbdir", folder, "-displayfd",
                                             std::to_string(ends[1])});
    // The server holds its own copy of this end. If ours stayed open, the read below would wait
    // forever when the server exits without a number.
    close(ends[1]);
    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
        name += digit;
    close(ends[0]);
    if (name == ":")
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

Display::~Display() {
    // The server must be gone before its folder, as it keeps its pixel file there.
    server_.reset();
    std::error_code ignored;
    remove_all(folder_, ignored);
}

bool Display::showsPicture() const {
    char pixel[4]{};
    // If the file cannot be read the bytes stay zero, which counts as not painted yet. The fourth
    // byte is ignored.
    std::ifstream(folder_ / "Xvfb_screen0", std::ios::binary).seekg(-4, std::ios::end).read(pixel, 4);
    return pixel[0] || pixel[1] || pixel[2];
}

} // namespace quillaby::bench
