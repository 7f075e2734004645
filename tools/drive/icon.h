#pragma once

#include "platform/native/surface.h"
#include "shell/shell.h"

namespace quillaby::drive {

// The app's icon, or one of its layers, on a clear ground.
Surface iconOf(Shell& shell, int side = 384, const std::string& symbol = "app_icon");

} // namespace quillaby::drive
