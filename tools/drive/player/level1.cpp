#include "drive/player/player.h"

namespace quillaby::drive {

Move nextMove(const Step1_Quillaby&) {
    return {};
}

} // namespace quillaby::drive
