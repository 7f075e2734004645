#pragma once

#include "stage/script.h"

namespace quillaby {

// The clips of level 3.
void addLevel3Scripts(Scripts& scripts);

} // namespace quillaby
