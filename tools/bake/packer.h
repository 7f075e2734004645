#pragma once

#include "bake/studio.h"

namespace quillaby::bake {

// A pack of these symbols and all that they show. Mistakes are noted in the studio and left out.
Pack packSymbols(Studio& studio, const std::vector<std::string>& names, const std::filesystem::path& cache);

} // namespace quillaby::bake
