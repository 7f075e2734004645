#include "levels/level3/level3_scripts.h"

namespace quillaby {

void addLevel3Scripts(Scripts&) {}

} // namespace quillaby
