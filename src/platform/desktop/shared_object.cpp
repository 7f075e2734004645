#include "platform/desktop/shared_object.h"

#include <dlfcn.h>
#include <link.h>

#include <fstream>

namespace quillaby {
namespace {

// The system's loader maps a file that was cut off without a word, and then crashes on it. The table of sections
// comes last, so a file that holds it is whole.
bool isWhole(const std::filesystem::path& file) {
    ElfW(Ehdr) header{};
    std::error_code error;
    return std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header) &&
           header.e_shoff + header.e_shnum * sizeof(ElfW(Shdr)) <= std::filesystem::file_size(file, error);
}

} // namespace

std::function<void*(const std::string&)> openSharedObject(const std::filesystem::path& file) {
    void* handle = isWhole(file) ? dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!handle)
        return nullptr;
    return [handle](const std::string& symbol) { return dlsym(handle, symbol.c_str()); };
}

} // namespace quillaby
