#pragma once

#include "stage/script.h"

namespace quillaby {

// The level-up panel, the pause button, and the bubble that levels 2 and 3 share.
void addHudScripts(Scripts& scripts);

} // namespace quillaby
