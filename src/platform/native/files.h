#pragma once

#include "platform/draw_list.h"

#include <filesystem>
#include <span>

namespace quillaby {

std::optional<Bytes> readFile(const std::filesystem::path& file);

// The file, mapped read-only into memory. Its pages are given back to the system every tenth of a second and whenever
// its bytes let go, and read again as they are needed: what has been decoded from it stops taking room. The file must
// not change while it is mapped; replacing it by another is safe.
std::optional<SharedBytes> mapFile(const std::filesystem::path& file);

// The file appears whole or not at all.
bool writeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// Where the running executable lies, links followed. The modules and packs lie beside it.
std::filesystem::path executableFolder();

} // namespace quillaby
