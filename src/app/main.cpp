/*
 * Runs the game as a desktop program: it reads the options, loads the shell's pack from the
 * executable's folder, opens a window and gives both to a shell that the platform runs. A mistaken
 * option ends with status 2, a pack or window that fails with 1.
 */
#include "platform/desktop/desktop_platform.h"
#include "platform/native/files.h"
#include "shell/shell.h"
#include "stage/pack_file.h"

#include <cstdio>

using namespace quillaby;

namespace {

int fail(const std::string& reason, int status) {
    std::fprintf(stderr, "quillaby: %s\n", reason.c_str());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(std::span(argv, argc).subspan(1));
    if (!options.mistake.empty())
        return fail(options.mistake, 2);
    if (options.help || options.version) {
        std::fputs(options.help ? usage : "quillaby " QUILLABY_VERSION "\n", stdout);
        return 0;
    }

    const auto folder = executableFolder();
    // A file that cannot be mapped goes on as empty bytes, so `readPack` alone decides whether
    // there is a pack.
    auto pack = readPack(mapFile(folder / "shell.pack").value_or(SharedBytes()));
    if (!pack)
        return fail("cannot read " + (folder / "shell.pack").string(), 1);
    Window window(options);
    if (!window.failure().empty())
        return fail(window.failure(), 1);

    DesktopPlatform platform(window, folder);
    Shell shell(platform, std::make_shared<Pack>(std::move(*pack)));
    constexpr int iconSide = 128;
    window.setIcon(shell.drawIcon(iconSide), iconSide);
    platform.run(shell);
    return 0;
}
