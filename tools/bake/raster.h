#pragma once

#include "stage/pack.h"

#include <filesystem>

namespace quillaby::bake {

// Lets text find the fonts in this folder, and no others. Call it before any rasterising.
void useFonts(const std::filesystem::path& folder, const std::filesystem::path& cache);

// An SVG fragment as a picture, sharp enough to be shown at `scale`. It is taken from `cache` if it is there.
// Safe to call from several threads.
Picture rasterise(const std::string& fragment, float scale, const std::filesystem::path& cache);

} // namespace quillaby::bake
