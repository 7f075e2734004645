#pragma once

#include "stage/pack.h"

namespace quillaby {

// Whether every index, frame and size in the pack is in range. The stage relies on it and checks nothing again.
bool isPlayable(const Pack& pack);

} // namespace quillaby
