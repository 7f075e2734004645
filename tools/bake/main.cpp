/*
 * Bakes a folder of assets into two packs, one for the shell and one for the game. Both come from
 * the same studio, which gathers mistakes on the way; unless this is a draft, a single mistake
 * keeps both files from being written. The exit code is 0 for success, 1 for a failed bake and 2
 * for wrong arguments.
 */
#include "bake/packer.h"
#include "bake/raster.h"
#include "platform/native/files.h"
#include "stage/pack_file.h"

#include <iostream>

using namespace quillaby;
namespace fs = std::filesystem;

namespace {

constexpr const char* usage = "usage: quillaby-bake ASSETS OUTPUT CACHE [--draft]\n"
                              "  --draft  write the packs in spite of mistakes, without what is wrong\n";

// The shell's pack holds these and what they show; the game's pack holds the rest.
const std::vector<std::string> shellSymbols = {"MainClass", "app_icon", "app_icon_ground", "app_icon_face"};

int bakeAll(const fs::path& assets, const fs::path& output, const fs::path& cache, bool draft) {
    // Fonts come before any packing, since packing draws the text in the pictures.
    bake::useFonts(assets / "fonts", cache);
    bake::Studio studio;
    studio.addFolder(assets);

    const Pack shell = bake::packSymbols(studio, shellSymbols, cache);
    std::vector<std::string> gameSymbols = studio.symbolNames();
    // A symbol left out here still gets into the game's pack if a game symbol shows it.
    std::erase_if(gameSymbols, [&](const std::string& name) { return shell.findSymbol(name) != nullptr; });
    Pack game = bake::packSymbols(studio, gameSymbols, cache);
    game.sounds = studio.sounds();

    // Read after both packs are made, because packing notes mistakes of its own.
    for (const std::string& mistake : studio.mistakes())
        std::cerr << mistake << '\n';
    if (!studio.mistakes().empty() && !draft)
        return 1;
    if (!writeFile(output / "shell.pack", writePack(shell)) || !writeFile(output / "Quillaby.pack", writePack(game))) {
        std::cerr << "quillaby-bake: cannot write to " << output << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool draft = argc == 5 && argv[4] == std::string_view("--draft");
    if (argc != 4 && !draft) {
        std::cerr << usage;
        return 2;
    }
    try {
        return bakeAll(argv[1], argv[2], argv[3], draft);
    } catch (const std::exception& error) {
        std::cerr << "quillaby-bake: " << error.what() << '\n';
        return 1;
    }
}
