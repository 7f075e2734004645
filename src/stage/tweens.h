#pragma once

#include "stage/clip.h"
#include "stage/easing.h"

namespace quillaby {

struct Tween {
    Point to;
    std::optional<float> alpha{};
    float seconds = 1;
    Ease ease = Ease::out;
    std::function<void()> onComplete{};
};

// A clip has one tween at a time. It ends, without completing, when the clip is removed.
class Tweens {
public:
    void start(const Ref& clip, Tween tween);
    void stop(const Ref& clip);
    bool isMoving(const Ref& clip) const;

    void tick();
    void releaseRemoved();

private:
    struct Running {
        Ref clip;
        Tween tween;
        Point from;
        float fromAlpha;
        int ticks = 0;
    };

    std::vector<Running> running_;
};

} // namespace quillaby
