#include "drive/player/player.h"

namespace quillaby::drive {

Move nextMove(const Step4_Quillaby&) {
    return {};
}

} // namespace quillaby::drive
