#include "drive/player/player.h"

namespace quillaby::drive {

Move nextMove(const SelectionScreen_Quillaby&) {
    return {};
}

} // namespace quillaby::drive
