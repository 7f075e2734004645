/*
 * Seals module files and loads only those whose seal matches. A sealed file of 1000 module bytes
 * has 1012: the sum at offset 1000 and the mark at 1008.
 */
#include "platform/desktop/shared_object.h"

#include "platform/checksum.h"
#include "platform/native/files.h"

#include <dlfcn.h>

namespace quillaby {
namespace {

// The module's bytes are followed by their sum and this mark.
constexpr std::uint32_t mark = 0x314d4c51; // "QLM1"
constexpr std::size_t sealSize = sizeof(std::uint64_t) + sizeof mark;

} // namespace

bool isSealed(std::span<const std::uint8_t> file) {
    // A shorter file would make the subtractions below wrap around.
    if (file.size() < sealSize)
        return false;
    std::uint64_t sum = 0;
    std::uint32_t found = 0;
    std::memcpy(&sum, &file[file.size() - sealSize], sizeof sum);
    std::memcpy(&found, &file[file.size() - sizeof found], sizeof found);
    return found == mark && sum == checksum(file.first(file.size() - sealSize));
}

Bytes sealed(Bytes module) {
    if (isSealed(module))
        return module;
    const std::uint64_t sum = checksum(module);
    module.resize(module.size() + sealSize);
    std::memcpy(&module[module.size() - sealSize], &sum, sizeof sum);
    std::memcpy(&module[module.size() - sizeof mark], &mark, sizeof mark);
    return module;
}

std::function<void*(const std::string& symbol)> openSharedObject(const std::filesystem::path& file) {
    const auto bytes = readFile(file);
    // The seal is checked first because dlopen maps the file as it stands. RTLD_NOW makes an
    // unresolved function fail here, not at its first call.
    void* handle = bytes && isSealed(*bytes) ? dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!handle)
        return nullptr;
    // The handle is never closed, so symbols found through it stay valid.
    return [handle](const std::string& symbol) { return dlsym(handle, symbol.c_str()); };
}

} // namespace quillaby
