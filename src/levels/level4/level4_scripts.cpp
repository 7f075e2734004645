#include "levels/level4/level4_scripts.h"

namespace quillaby {

void addLevel4Scripts(Scripts&) {}

} // namespace quillaby
