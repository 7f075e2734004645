#pragma once

#include "platform/draw_list.h"

#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace quillaby {

// The build seals the game module with a sum of its bytes, so that a damaged copy is refused rather than run: the
// system's loader maps a file that was cut off or changed without a word, and then crashes on it. Sealing twice
// changes nothing.
Bytes sealed(Bytes module);
bool isSealed(std::span<const std::uint8_t> file);

// Loads it for the rest of the run, and gives the look-up of its symbols; none if it is missing, unsealed, damaged or
// no module.
std::function<void*(const std::string& symbol)> openSharedObject(const std::filesystem::path& file);

} // namespace quillaby
