/*
 * Turns the command line into Options, stopping at the first argument it does not understand.
 */
#include "platform/desktop/options.h"

#include "platform/native/screen_size.h"

namespace quillaby {

const char* const usage = "usage: quillaby [--fullscreen] [--size WIDTHxHEIGHT] [--help] [--version]\n"
                          "\n"
                          "A story game for children of three to seven. Play by touch or with the mouse;\n"
                          "Escape goes back.\n";

// Pass the arguments without the program name, which would count as an unknown option.
Options parseOptions(std::span<char* const> arguments) {
    Options options;
    // "--size" takes the following argument too, by moving next on inside the loop; if nothing
    // follows, the end is noticed before that step, and the mistake is set.
    for (auto next = arguments.begin(); next != arguments.end() && options.mistake.empty(); ++next) {
        const std::string option = *next;
        if (option == "--fullscreen")
            options.fullscreen = true;
        else if (option == "--help")
            options.help = true;
        else if (option == "--version")
            options.version = true;
        else if (option != "--size")
            options.mistake = "unknown option '" + option + "'; try --help";
        else if (const auto size = next + 1 == arguments.end() ? std::nullopt : parseScreenSize(*++next))
            options.size = *size;
        else
            options.mistake = "--size needs a size such as 1280x720";
    }
    return options;
}

} // namespace quillaby
