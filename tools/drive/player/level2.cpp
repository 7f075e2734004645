#include "drive/player/player.h"

namespace quillaby::drive {

Move nextMove(const Step2_Quillaby&) {
    return {};
}

} // namespace quillaby::drive
