#pragma once

#include "stage/clip.h"

namespace quillaby::drive {

// What the auto player does in one tick. `Move{}` waits.
struct Move {
    enum class Kind { wait, tap, move };

    Kind kind = Kind::wait;
    Point at;
    std::string target; // of a tap
    Rect bounds;

    explicit operator bool() const { return kind != Kind::wait; }
};

// A tap at a point where the touch really reaches the target or a part of it. It waits if there is no such point.
Move tap(const Ref& target);

// A tap within the target's bounds, whatever takes the touch there but a button: for putting something down.
Move dropOn(const Ref& target);

// A move to the other side of the target's middle than the pointer is on.
Move rub(const Ref& target);

// Which of `count` things to choose. It depends on the seed and the topic alone, so asking again changes nothing.
int choose(const Clip& anywhere, std::string_view topic, int count);

} // namespace quillaby::drive
