#include "characters/pimsy_scripts.h"

namespace quillaby {

void addPimsyScripts(Scripts&) {}

} // namespace quillaby
