#pragma once

#include "platform/geometry.h"
#include "platform/render/pixels.h"

namespace quillaby {

// Rows of premultiplied pixels, `stride` apart.
template <class Pixels>
struct Rows {
    Pixels* first;
    int stride;
    Size size;
};

// Makes `to` a smaller copy of `from`: each of its pixels is the mean of the part of `from` that it covers, as the
// decoder's own scaling gives, but in a fraction of the time. Neither side of `to` may be larger than that of `from`,
// and the rows of `from` may be read four pixels past their end.
void shrink(Rows<const Pixel> from, Rows<Pixel> to);

} // namespace quillaby
