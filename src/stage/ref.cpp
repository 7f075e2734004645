#include "stage/ref.h"

#include "stage/clip.h"

namespace quillaby {

Ref::Ref(Clip& clip) {
    if (!clip.anchor_)
        clip.anchor_ = std::make_shared<Clip*>(&clip);
    anchor_ = clip.anchor_;
}

Clip* Ref::get() const {
    Clip* clip = anchor_ ? *anchor_ : nullptr;
    return clip && !clip->removed_ ? clip : nullptr;
}

Clip* Ref::operator->() const {
    Clip* clip = get();
    return clip ? clip : &Clip::nobody();
}

} // namespace quillaby
