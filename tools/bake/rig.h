#pragma once

#include "bake/animation.h"

#include <map>

namespace quillaby::bake {

struct DigitStyle {
    float size = 20;
    std::uint32_t color = 0;
    std::optional<std::uint32_t> outline;
    float anchor = 0;

    auto operator<=>(const DigitStyle&) const = default;
};

struct Layer {
    enum class Kind { show, area, digits, joint };

    Kind kind = Kind::show;
    std::string id;
    bool included = false; // its id gives way to those of the symbol's own layers
    int on = -1;           // the layer it hangs on
    int group = -1;        // the include that brought it
    int liftedOver = -1;
    Point pivot;
    Span span; // all that does not change with time
    DigitStyle digits;
    std::vector<Animation> animations;

    Pose poseAt(Time time) const;
};

// A change to the layer of that id, in whichever puppet it is applied to.
struct Move {
    std::string id;
    Source properties;
    Animation animation;
};

// A symbol with all that it borrows worked in, before it is sampled frame by frame.
struct Rig {
    Ruler ruler;
    Symbol fields; // all but its frames, labels and spans
    float sharp = 1;
    std::vector<Layer> layers;
    std::vector<int> order;  // back to front
    std::vector<Move> moves; // of a motion

    bool isMotion() const { return layers.empty() && !moves.empty(); }
};

using RigFinder = std::function<const Rig&(const Source& name)>;

Rig buildRig(const Source& symbol, const RigFinder& findRig);

} // namespace quillaby::bake
