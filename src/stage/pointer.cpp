#include "stage/pointer.h"

#include "stage/picking.h"
#include "stage/stage.h"

#include <utility>

namespace quillaby {
namespace {

bool contains(const Ref& outer, Ref inner) {
    while (inner && inner != outer)
        inner = inner->parent();
    return static_cast<bool>(inner);
}

void showPressed(const Ref& clip, bool pressed) {
    if (!clip->isButton())
        return;
    if (pressed)
        clip->gotoIfLabelled("down");
    else if (clip->label() == "down")
        clip->gotoAndStop(1);
}

} // namespace

Point Pointer::positionIn(const Clip& clip) const {
    return clip.toStage().inverse().value_or(Matrix{})(position_);
}

void Pointer::startDrag(const Ref& clip) {
    dragged_ = clip;
    moveTo(position_);
}

Cursor Pointer::cursor() const {
    if (!shown_)
        return Cursor::hidden;
    for (Ref clip = hovered_; clip; clip = clip->parent())
        if (clip->buttonMode())
            return Cursor::hand;
    return Cursor::arrow;
}

void Pointer::moveTo(Point position) {
    position_ = position;
    if (dragged_)
        dragged_->setPosition(positionIn(*dragged_->parent()));
}

// A finger does not hover: the pointer and what it drags get to a landing finger before any handler runs.
void Pointer::touch(const Touch& touch) {
    if (touch.phase == Touch::Phase::down || touch.finger == Touch::mouse)
        finger_ = touch.finger;
    if (touch.finger != finger_)
        return;
    moveTo(touch.at);

    if (touch.phase == Touch::Phase::move) {
        moveDue_ = true;
        return;
    }
    const Ref wasPressed = std::exchange(pressed_, {});
    showPressed(wasPressed, false);
    const Ref target = hover();
    if (touch.phase == Touch::Phase::down) {
        moveDue_ = false;
        pressed_ = target;
        showPressed(target, true);
        send(Event::down, target);
    } else {
        send(Event::up, target);
        if (target == wasPressed)
            send(Event::click, target);
    }
}

// Once a frame at most, so that rubbing takes as long on any device.
void Pointer::deliverMove() {
    if (std::exchange(moveDue_, false))
        send(Event::move, hover());
}

Ref Pointer::hover() {
    const Ref target = pick(stage_.root(), position_);
    const Ref left = std::exchange(hovered_, target);
    if (left != target) {
        send(Event::out, left);
        for (Ref entered = target; entered && !contains(entered, left); entered = entered->parent())
            stage_.deliver(*entered, Event::rollOver, {entered, std::string(entered->name()), position_});
        send(Event::over, target);
    }
    return target;
}

// The way up is fixed first: a handler may remove the target, and those above it still hear of the touch.
void Pointer::send(Event event, const Ref& target) {
    std::vector<Ref> way;
    for (Ref clip = target; clip; clip = clip->parent())
        way.push_back(clip);
    const PointerEvent details{target, std::string(target->name()), position_};
    for (const Ref& clip : way)
        stage_.deliver(*clip, event, details);
}

} // namespace quillaby
