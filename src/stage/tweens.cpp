/*
 * Moves clips from where they stood at the start towards a target, tick by tick. Each step is
 * worked out from the recorded place and alpha and not from the current ones, so rounding does not
 * add up. A second start for the same clip drops the first tween without calling its completion.
 */
#include "stage/tweens.h"

#include "platform/platform.h"

namespace quillaby {

void Tweens::start(const Ref& clip, Tween tween) {
    stop(clip);
    if (clip)
        running_.push_back({clip, std::move(tween), clip->position(), clip->alpha()});
}

void Tweens::stop(const Ref& clip) {
    std::erase_if(running_, [&](const Running& running) { return running.clip == clip; });
}

bool Tweens::isMoving(const Ref& clip) const {
    return clip &&
           std::any_of(running_.begin(), running_.end(), [&](const Running& running) { return running.clip == clip; });
}

void Tweens::releaseRemoved() {
    // An empty Ref matches the entries whose clip has been removed. tick uses each clip without a
    // check and relies on these being gone.
    stop({});
}

void Tweens::tick() {
    const auto progress = [](const Running& running) {
        // At least one tick, so that a tween of 0 seconds does not divide by zero and is over
        // after its first tick.
        return running.ticks / std::max(1.0f, std::round(running.tween.seconds * ticksPerSecond));
    };
    for (Running& running : running_) {
        ++running.ticks;
        const Tween& tween = running.tween;
        const float share = eased(tween.ease, progress(running));
        const auto between = [share](float from, float to) { return from * (1 - share) + to * share; };
        running.clip->setPosition({between(running.from.x, tween.to.x), between(running.from.y, tween.to.y)});
        if (tween.alpha)
            running.clip->setAlpha(std::clamp(between(running.fromAlpha, *tween.alpha), 0.0f, 1.0f));
    }

    // One by one: a completion may start and stop others.
    const auto isOver = [&](const Running& running) { return progress(running) >= 1; };
    for (;;) {
        const auto over = std::find_if(running_.begin(), running_.end(), isOver);
        if (over == running_.end())
            return;
        // Taken out before the erase, which destroys the tween that holds it.
        const auto onComplete = std::move(over->tween.onComplete);
        running_.erase(over);
        if (onComplete)
            onComplete();
    }
}

} // namespace quillaby
