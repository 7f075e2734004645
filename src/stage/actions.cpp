/*
 * Builds the actions and conditions that frame scripts are made of. A Subject tells how to reach a
 * clip; its methods return a function that keeps a copy of the Subject and looks the clip up only
 * when the script runs. The plain functions such as stop have the shape of an action themselves
 * and work on the running clip.
 */
#include "stage/actions.h"

#include "stage/stage.h"

namespace quillaby::script {

Ref Subject::operator()(const Run& run) const {
    const Ref base = base_(run);
    // An empty path stands for the base clip itself.
    if (path_.empty())
        return base;
    return required_ ? base->child(path_) : base->find(path_);
}

Action Subject::to(Target target) const {
    return [subject = *this, target](const Run& run) {
        // A target with a label goes by it, and its frame number counts only when the label is
        // empty.
        target.label.empty() ? subject(run)->gotoAndStop(target.frame) : subject(run)->gotoAndStop(target.label);
    };
}

Action Subject::playFrom(Target target) const {
    return [subject = *this, target](const Run& run) {
        target.label.empty() ? subject(run)->gotoAndPlay(target.frame) : subject(run)->gotoAndPlay(target.label);
    };
}

Action Subject::nextFrame() const {
    return [subject = *this](const Run& run) { subject(run)->nextFrame(); };
}

Action Subject::setVisible(bool visible) const {
    return [subject = *this, visible](const Run& run) { subject(run)->setVisible(visible); };
}

Action Subject::setAlpha(float alpha) const {
    return [subject = *this, alpha](const Run& run) { subject(run)->setAlpha(alpha); };
}

Action Subject::setMouseTarget(bool on) const {
    return [subject = *this, on](const Run& run) { subject(run)->setMouseTarget(on); };
}

Action Subject::setMouseChildren(bool on) const {
    return [subject = *this, on](const Run& run) { subject(run)->setMouseChildren(on); };
}

Action Subject::setScaleX(float scale) const {
    return [subject = *this, scale](const Run& run) { subject(run)->setScaleX(scale); };
}

Action Subject::flip() const {
    return [subject = *this](const Run& run) {
        const Ref clip = subject(run);
        // Turns the sign and keeps the size: 0.5 becomes -0.5, and a second run brings 0.5 back.
        clip->setScaleX(-clip->scaleX());
    };
}

Condition Subject::exists() const {
    return [subject = ifThere(path_)](const Run& run) { return static_cast<bool>(subject(run)); };
}

Condition Subject::isAt(Target target) const {
    return [subject = *this, target](const Run& run) {
        return target.label.empty() ? subject(run)->frame() == target.frame : subject(run)->label() == target.label;
    };
}

Condition Subject::isNamed(std::string_view name) const {
    // Keeps only a view of the name, so its characters must outlive the condition, as those of a
    // string literal do.
    return [subject = *this, name](const Run& run) { return subject(run)->name() == name; };
}

void stop(const Run& run) {
    run.clip.stop();
}

void play(const Run& run) {
    run.clip.play();
}

void mouseTargetOn(const Run& run) {
    run.clip.setMouseTarget(true);
}

void mouseTargetOff(const Run& run) {
    run.clip.setMouseTarget(false);
}

void mouseChildrenOn(const Run& run) {
    run.clip.setMouseChildren(true);
}

void mouseChildrenOff(const Run& run) {
    run.clip.setMouseChildren(false);
}

void buttonModeOn(const Run& run) {
    run.clip.setButtonMode(true);
}

void showSystemPointer(const Run& run) {
    run.clip.stage().pointer().show();
}

Action onClick(Subject subject, std::function<void(Clip&, const PointerEvent&)> handler) {
    // The handler is given the clip that runs the script, not the clicked subject: a click on
    // start2 hands over the loading bar whose script this is. owner is kept because run can be
    // used only during the action.
    return [=](const Run& run) {
        subject(run)->listen(Event::click,
                             [handler, owner = Ref(run.clip)](const PointerEvent& event) { handler(*owner, event); });
    };
}

} // namespace quillaby::script
