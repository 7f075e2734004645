#include "hall/hall_scripts.h"

namespace quillaby {

void addHallScripts(Scripts&) {}

} // namespace quillaby
