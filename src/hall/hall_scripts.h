#pragma once

#include "stage/script.h"

namespace quillaby {

// The clips of the hall.
void addHallScripts(Scripts& scripts);

} // namespace quillaby
