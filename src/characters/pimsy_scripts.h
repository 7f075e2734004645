#pragma once

#include "stage/script.h"

namespace quillaby {

// Pimsy's clips that several hosts show.
void addPimsyScripts(Scripts& scripts);

} // namespace quillaby
