#pragma once

#include "stage/script.h"

namespace quillaby {

// The studio logo, which opens the main site.
void addStudioLogoScripts(Scripts& scripts);

} // namespace quillaby
