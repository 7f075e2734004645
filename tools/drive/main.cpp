/*
 * Reads commands from standard input, one to a line, and hands each to a driver that holds one
 * game on the headless platform. The answer goes to standard output, and the errors that the
 * platform gathered meanwhile go to standard error after it. The loop ends when the game quits or
 * the input does.
 */
#include "drive/driver.h"
#include "platform/native/screen_size.h"

#include <charconv>
#include <iostream>

using namespace quillaby;

namespace {

struct Options {
    std::uint64_t seed = 1;
    Size screen{800, 480};
};

std::optional<Options> parseOptions(const std::vector<std::string>& words) {
    Options options;
    // Words go in pairs of name and value. A lone `--seed` at the end gets an empty value and is
    // refused.
    for (std::size_t at = 0; at < words.size(); at += 2) {
        const std::string value = at + 1 < words.size() ? words[at + 1] : "";
        const char* end = value.data() + value.size();
        if (words[at] == "--screen" && parseScreenSize(value))
            options.screen = *parseScreenSize(value);
        else if (words[at] != "--seed" || value.empty() || std::from_chars(value.data(), end, options.seed).ptr != end)
            return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char** argv) try {
    const auto options = parseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "usage: quillaby-drive [--seed N] [--screen WIDTHxHEIGHT]\n";
        return 2;
    }
    drive::Driver driver(options->seed, options->screen);
    HeadlessPlatform& platform = driver.game.platform();
    for (std::string line; !platform.hasQuit && std::getline(std::cin, line);) {
        // endl flushes, so a program that talks through a pipe gets its answer before it must send
        // the next line.
        std::cout << driver.answer(line) << std::endl;
        // The exchange empties the list, so an error is printed once and not again after the next
        // command.
        for (const std::string& error : std::exchange(platform.errors, {}))
            std::cerr << "quillaby-drive: " << error << '\n';
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quillaby-drive: " << error.what() << '\n';
    return 1;
}
