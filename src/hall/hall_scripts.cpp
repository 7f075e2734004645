/*
 * Registers the hall's pose scripts, then its prop scripts.
 */
#include "hall/hall_scripts.h"

#include "hall/hall_clips.h"

namespace quillaby {

void addHallScripts(Scripts& scripts) {
    script::addHallPoses(scripts);
    script::addHallProps(scripts);
}

} // namespace quillaby
