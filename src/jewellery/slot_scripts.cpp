#include "jewellery/slot_scripts.h"

namespace quillaby {

void addJewelSlotScripts(Scripts&) {}

} // namespace quillaby
