#pragma once

#include "bake/ruler.h"

namespace quillaby::bake {

// A layer at one moment.
struct Pose {
    bool present = true;
    const Source* show = nullptr; // the key that says what it shows
    const Source* frame = nullptr;
    Point at;
    float rotate = 0;
    Point scale{1, 1};
    float alpha = 1;

    Matrix matrix() const;
};

// Adds its share to a layer's pose. The pose points into the animation, which must outlive it.
using Animation = std::function<void(Time, Pose&)>;

// The properties of a layer or a move that can change with time.
Animation animationOf(const Source& properties, const Ruler& ruler);

Animation fitted(Animation animation, Fit fit);

} // namespace quillaby::bake
