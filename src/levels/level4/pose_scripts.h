#pragma once

#include "stage/script.h"

namespace quillaby {

// The poses of Pimsy that only level 4 shows.
void addLevel4PoseScripts(Scripts& scripts);

} // namespace quillaby
