#include "levels/level1/level1_scripts.h"

namespace quillaby {

void addLevel1Scripts(Scripts&) {}

} // namespace quillaby
