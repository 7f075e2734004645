#pragma once

#include "platform/native/surface.h"
#include "shell/shell.h"

namespace quillaby::drive {

// The app's icon on a clear ground, large enough for any launcher.
Surface iconOf(Shell& shell);

} // namespace quillaby::drive
