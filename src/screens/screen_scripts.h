#pragma once

#include "stage/script.h"

namespace quillaby {

// The clips of the menus and of the end screens.
void addScreenScripts(Scripts& scripts);

} // namespace quillaby
