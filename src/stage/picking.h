#pragma once

#include "stage/clip.h"

namespace quillaby {

// The touched element: the topmost, innermost clip that takes pointer input and has ink or an area at this point.
Ref pick(Clip& root, Point point);

} // namespace quillaby
