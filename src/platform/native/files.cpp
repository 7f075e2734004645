#include "platform/native/files.h"

#include <fstream>
#include <random>

namespace quillaby {

std::optional<Bytes> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    Bytes bytes(size);
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool writeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path unfinished = file.string() + "." + std::to_string(std::random_device()());
    std::ofstream stream(unfinished, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    stream.close();

    std::error_code error;
    if (stream)
        std::filesystem::rename(unfinished, file, error);
    const bool written = stream && !error;
    if (!written)
        std::filesystem::remove(unfinished, error);
    return written;
}

std::filesystem::path executableFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

} // namespace quillaby
