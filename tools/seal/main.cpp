#include "platform/desktop/shared_object.h"
#include "platform/native/files.h"

#include <iostream>

using namespace quillaby;

// Seals the game module after each link, so that the shell can tell a damaged copy.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quillaby-seal MODULE\n";
        return 2;
    }
    std::error_code error;
    const auto permissions = std::filesystem::status(argv[1], error).permissions();
    auto module = readFile(argv[1]);
    if (!module || !writeFile(argv[1], sealed(std::move(*module)))) {
        std::cerr << "quillaby-seal: cannot seal " << argv[1] << '\n';
        return 1;
    }
    std::filesystem::permissions(argv[1], permissions, error); // as the linker made it
    return 0;
}
