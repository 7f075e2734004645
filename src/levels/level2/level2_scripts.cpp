#include "levels/level2/level2_scripts.h"

namespace quillaby {

void addLevel2Scripts(Scripts&) {}

} // namespace quillaby
