#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace quillaby {

// Loads it for the rest of the run, and gives the look-up of its symbols; none if it is missing, cut off or no module.
std::function<void*(const std::string& symbol)> openSharedObject(const std::filesystem::path& file);

} // namespace quillaby
