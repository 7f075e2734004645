#pragma once

#include "platform/app.h"
#include "platform/platform.h"
#include "stage/clip.h"

namespace quillaby {

// The game's one pointer: the mouse, or the finger that landed last.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    Point position() const { return position_; }
    Point positionIn(const Clip& clip) const;
    bool isMouse() const { return finger_ == Touch::mouse; }

    // The clip's origin keeps to the pointer. One clip is dragged at a time.
    void startDrag(const Ref& clip);
    void stopDrag() { dragged_ = {}; }
    Ref dragged() const { return dragged_; }

    // The system's own pointer picture.
    void show() { shown_ = true; }
    void hide() { shown_ = false; }
    bool isShown() const { return shown_; }
    Cursor cursor() const;

private:
    friend class Stage;

    void touch(const Touch& touch);
    void deliverMove();
    void moveTo(Point position);
    Ref hover();
    void send(Event event, const Ref& target);

    Stage& stage_;
    Point position_;
    std::int64_t finger_ = 0;
    Ref dragged_, hovered_, pressed_;
    bool moveDue_ = false;
    bool shown_ = true;
};

} // namespace quillaby
