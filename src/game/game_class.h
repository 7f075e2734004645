#pragma once

#include "module/game_module.h"

namespace quillaby {

// The game, for platforms that link it in. The desktop finds the same in the module, under the name "Quillaby".
extern const GameClass gameClass;

} // namespace quillaby
