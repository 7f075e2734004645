#include "stage/clip.h"
#include "stage/script.h"
#include "stage/stage.h"

#include <utility>

// How a clip moves along its timeline, and when its scripts run.

namespace quillaby {

void Clip::stopAll() {
    stop();
    for (const auto& child : children_)
        child->stopAll();
}

void Clip::gotoIfLabelled(std::string_view label) {
    if (const auto frame = symbol_ ? symbol_->frameOf(label) : std::nullopt)
        goTo(*frame, false);
}

void Clip::goTo(std::string_view label, bool playing) {
    if (const auto frame = symbol_ ? symbol_->frameOf(label) : std::nullopt)
        goTo(*frame, playing);
    else
        reportMiss("label", label);
}

void Clip::goTo(int frame, bool playing) {
    runDueScript(); // a new clip's first script is never skipped
    if (removed_)
        return;
    playing_ = playing;
    frame = std::clamp(frame, 1, frameCount());
    if (frame != frame_)
        enter(frame);
}

// A clip that was made or moved during this tick has had its frame for it.
void Clip::advance() {
    if (!playing_ || removed_ || enteredAt_ == stage_->ticks())
        return;
    if (symbol_->once && frame_ == frameCount())
        stop();
    else
        enter(frame_ % frameCount() + 1);
}

void Clip::enter(int frame) {
    const int previous = std::exchange(frame_, frame);
    enteredAt_ = stage_->ticks();
    scriptDue_ = true;
    arrangeChildren(previous);
    if (!scripting_)
        settle();
}

void Clip::arrangeChildren(int previousFrame) {
    for (std::size_t index = children_.size(); index-- > 0;)
        if (const Span* span = children_[index]->span_; span && !span->holds(frame_))
            children_[index]->removeFromParent();
    for (const Span& span : symbol_->spans)
        if (span.holds(frame_) && !span.holds(previousFrame))
            insert(std::unique_ptr<Clip>(new Clip(*this, span)));
}

// A script that moves its own clip leaves the new frame's script due, unless it comes back to where it began.
void Clip::runDueScript() {
    if (!scriptDue_ || scripting_)
        return;
    scripting_ = true;
    while (scriptDue_ && !removed_) {
        const int entered = frame_;
        applyCues();
        if (script_)
            script_->run(*this, entered);
        scriptDue_ = frame_ != entered;
    }
    scripting_ = false;
}

// Runs this clip's script, and then those of the children that are new.
void Clip::settle() {
    unsettled_ = false;
    runDueScript();
    const auto isNew = [](const auto& child) { return child->unsettled_; };
    for (auto next = children_.begin(); !removed_; next = children_.begin()) {
        next = std::find_if(next, children_.end(), isNew);
        if (next == children_.end())
            break;
        (*next)->settle();
    }
}

void Clip::applyCues() {
    // By index: a cued child's script may change the children.
    for (std::size_t index = 0; index < children_.size(); ++index) {
        Clip& child = *children_[index];
        if (!child.span_)
            continue;
        const auto& cues = child.span_->cues;
        int current = -1;
        while (current + 1 < std::ssize(cues) && cues[current + 1].from <= frame_)
            ++current;
        if (std::exchange(child.cue_, current) != current && current >= 0)
            child.gotoAndStop(cues[current].frame);
    }
}

void Clip::followLeader() {
    if (const Ref leader = parent()->find(span_->follow))
        copyLabels(*leader);
}

void Clip::copyLabels(const Clip& leader) {
    if (label() != leader.label())
        gotoIfLabelled(leader.label());
    for (std::size_t index = 0; index < children_.size(); ++index)
        if (const Ref namesake = leader.find(children_[index]->name()))
            children_[index]->copyLabels(*namesake);
}

} // namespace quillaby
