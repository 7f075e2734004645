#pragma once

#include "stage/script.h"

namespace quillaby {

// The clips of level 2.
void addLevel2Scripts(Scripts& scripts);

} // namespace quillaby
