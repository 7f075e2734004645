/*
 * Registers the clip scripts of level 2: the props, Pimsy's poses and the genie's.
 */
#include "levels/level2/level2_scripts.h"

#include "levels/level2/wardrobe_clips.h"

namespace quillaby {

void addLevel2Scripts(Scripts& scripts) {
    script::wardrobe::addProps(scripts);
    script::wardrobe::addPoses(scripts);
    script::wardrobe::addGenie(scripts);
}

} // namespace quillaby
