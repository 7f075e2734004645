#pragma once

#include "platform/draw_list.h"

#include <filesystem>
#include <span>

namespace quillaby {

std::optional<Bytes> readFile(const std::filesystem::path& file);

// The file appears whole or not at all.
bool writeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// Where the running executable lies, links followed. The modules and packs lie beside it.
std::filesystem::path executableFolder();

} // namespace quillaby
