#pragma once

#include "stage/script.h"

namespace quillaby {

// The jewel slot clips, which show the piece that the player put in their slot.
void addJewelSlotScripts(Scripts& scripts);

} // namespace quillaby
