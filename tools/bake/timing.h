#pragma once

#include "bake/ruler.h"

namespace quillaby::bake {

// A symbol's length and labels, from what it says itself, what it is like and its first motion.
Ruler rulerOf(const Source& symbol, const Ruler* model, const Ruler* firstMotion);

} // namespace quillaby::bake
