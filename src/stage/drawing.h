#pragma once

#include "stage/clip.h"

namespace quillaby {

// What `clip` looks like when `place` puts it on the stage, as far as it lies within `window`.
DrawList drawingOf(const Clip& clip, const Matrix& place, const Rect& window);

// The clip as it is now, at its own origin, on white. It keeps the bitmaps, so it is as sharp as any screen.
DrawList snapshotOf(const Clip& clip, const Rect& area);

} // namespace quillaby
