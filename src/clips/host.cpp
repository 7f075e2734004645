/*
 * Paints the pose inside `currentBaby` by the profile of this host's kind.
 */
#include "clips/host.h"

#include "clips/painter.h"

namespace quillaby {

void Host::setDressVisibility() {
    paintPose(kind, currentBaby->find("inbaby"));
}

} // namespace quillaby
