#pragma once

#include "stage/script.h"

namespace quillaby {

// The clips of level 3.
void addLevel3Scripts(Scripts& scripts);

// Those of them that play in the makeup zoom.
void addMakeupScripts(Scripts& scripts);

} // namespace quillaby
