#pragma once

#include "stage/script.h"

namespace quillaby {

// The clips of level 1.
void addLevel1Scripts(Scripts& scripts);

} // namespace quillaby
