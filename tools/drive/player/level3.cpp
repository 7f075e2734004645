#include "drive/player/player.h"

namespace quillaby::drive {

Move nextMove(const Step3_Quillaby&) {
    return {};
}

} // namespace quillaby::drive
