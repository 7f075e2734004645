#pragma once

#include "stage/script.h"

namespace quillaby {

// The clips of level 4.
void addLevel4Scripts(Scripts& scripts);

} // namespace quillaby
