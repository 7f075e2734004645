#pragma once

#include "stage/script.h"

#include <array>
#include <span>

// The rules of level 1: what the player does about each demand. Paths and actions start from the level itself.

namespace quillaby::level1 {

// A task of two taps: one picks something up, the other puts it down.
struct Errand {
    struct Load {
        std::string_view proxy;
        std::string_view label{};
    };

    struct Destination {
        std::string_view path;
        bool byOverlap; // it is enough that the load touches it; otherwise the finger must
    };

    std::string_view demand;
    std::string_view shownByHand{}; // it waits for this place of the hand, not for the bubble
    std::string_view take;
    Load load;
    Action onPickUp;
    std::string_view handToTarget{};
    Destination target;
    Action onDrop;
};

// A task of one tap. It counts as soon as it is demanded, hinted or not.
struct TapTask {
    std::string_view demand;
    std::string_view tap;
    Action onTap;
};

// A prop that answers a tap with a little show of its own, just for fun.
struct Plaything {
    std::string_view name;
    Action show;
    std::array<std::string_view, 2> neededFor{}; // it keeps still for these demands

    bool isNeededFor(std::string_view demand) const { return demand == neededFor[0] || demand == neededFor[1]; }
};

std::span<const Errand> errands();
std::span<const TapTask> tapTasks();
std::span<const Plaything> playthings();

// Where the hand points for a demand while nothing is carried. Empty if it does not.
std::string_view handFor(std::string_view demand);

} // namespace quillaby::level1
