#pragma once

#include "stage/filters.h"
#include "stage/pack.h"
#include "stage/ref.h"

#include <functional>

namespace quillaby {

class ClipScript;
class Stage;

enum class Event { down, up, click, move, over, out, rollOver, frame, activate, deactivate, back };

struct PointerEvent {
    Ref target;       // the touched element
    std::string name; // its instance name, which stays readable when a handler removes it
    Point at;
};

// A node of the display tree: an instance of a symbol, or a picture, area or text field within one.
//
// A parent owns its children. A removed clip lives until the current event is over, but is inert from the moment of
// its removal: it runs no script, gets no event, has no parent, and every Ref to it is false.
class Clip {
public:
    using Handler = std::function<void(const PointerEvent&)>;

    // Made through Stage::make, which also runs the first frame's scripts. Without a symbol it is an empty group.
    explicit Clip(Stage& stage, std::string_view symbol = {});
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    virtual ~Clip();

    Stage& stage() const { return *stage_; }
    std::string_view name() const;
    void setName(std::string_view name) { own().name = name; }
    std::string_view symbolName() const;

    // The tree. A path is instance names joined by dots.

    Ref child(std::string_view path) const; // it must exist: a miss is recorded
    Ref find(std::string_view path) const;  // it may exist
    Ref parent() const { return ancestor(1); }
    Ref ancestor(int steps) const;
    const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
    bool isRemoved() const { return removed_; }
    bool isOnStage() const;

    Ref addChild(std::unique_ptr<Clip> clip); // on top
    void bringToFront();
    void sendToBack();
    void removeFromParent();
    void removeChildren();
    std::unique_ptr<Clip> takeFromParent(); // removed, but for the caller to keep and add again

    // The timeline. A move runs the script of the entered frame before it returns, unless a script of this very clip
    // is running: then it runs when that one has ended.

    int frame() const { return frame_; }
    int frameCount() const { return symbol_ ? symbol_->frames : 1; }
    std::string_view label() const { return symbol_ ? symbol_->labelAt(frame_) : std::string_view(); }
    bool hasLabel(std::string_view label) const { return symbol_ && symbol_->frameOf(label); }
    bool isPlaying() const { return playing_; }

    void play() { playing_ = !removed_; }
    void stop() { playing_ = false; }
    void stopAll(); // this clip and all within it
    void gotoAndStop(int frame) { goTo(frame, false); }
    void gotoAndPlay(int frame) { goTo(frame, true); }
    void gotoAndStop(std::string_view label) { goTo(label, false); } // the label must exist: a miss is recorded
    void gotoAndPlay(std::string_view label) { goTo(label, true); }
    void gotoIfLabelled(std::string_view label); // and stop; the label may be missing
    void nextFrame() { gotoAndStop(frame_ + 1); }
    void prevFrame() { gotoAndStop(frame_ - 1); }

    // How it shows. What code sets no longer follows the parent's timeline.

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    Placement placement() const;
    Point position() const;
    void setPosition(Point position);
    void setX(float x) { setPosition({x, position().y}); }
    void setY(float y) { setPosition({position().x, y}); }
    float scaleX() const;
    void setScaleX(float scale); // negative mirrors it
    void setScaleY(float scale);
    float alpha() const { return placement().alpha; }
    void setAlpha(float alpha) { own().alpha = alpha; }
    const Filters& filters() const;
    void setFilters(const Filters& filters) { own().filters = filters; }
    void setTint(std::uint32_t color, float amount);
    Rect window() const;
    void setWindow(const Rect& window) { own().window = window; }
    std::string_view text() const;
    void setText(std::string_view text) { own().text = text; }

    // A custom cursor stays "visible" under a finger, but is only drawn for a mouse.
    void drawOnlyForMouse() { own().onlyForMouse = true; }

    // Shows this drawing, beneath any children; see snapshotOf.
    void setDrawing(DrawList drawing) { own().drawing = std::move(drawing); }

    // Pointer input.

    bool mouseTarget() const { return mouseTarget_; }
    bool mouseChildren() const { return mouseChildren_; }
    bool buttonMode() const { return buttonMode_; }
    bool isButton() const { return symbol_ && symbol_->button; }
    void setMouseTarget(bool on) { mouseTarget_ = on; }
    void setMouseChildren(bool on) { mouseChildren_ = on; }
    void setMouse(bool on) { mouseTarget_ = mouseChildren_ = on; } // off lets all touches through
    void setButtonMode(bool on) { buttonMode_ = on; }

    // One handler for each kind of event; listening again replaces it. Pointer events bubble up from the target.
    void listen(Event event, Handler handler);
    void listen(Event event, std::function<void()> handler);
    void stopListening();

    // Geometry, in stage units. Hit tests compare bounding boxes, whether or not the clip is visible.

    Matrix toStage() const;
    Rect bounds() const;
    bool hitTest(Point point) const { return bounds().contains(point); }
    bool hitTest(const Ref& other) const { return bounds().overlaps(other->bounds()); }

private:
    friend class Ref;
    friend class Stage;
    friend struct Content;

    // What code has set. Most clips never need one.
    struct Own {
        std::optional<std::string> name, text;
        std::optional<Matrix> matrix;
        std::optional<float> alpha;
        std::optional<ColorMatrix> tint;
        std::optional<Rect> window;
        Filters filters;
        DrawList drawing;
        bool onlyForMouse = false;
        std::vector<std::pair<Event, Handler>> handlers;
    };

    Clip() = default;
    Clip(Clip& parent, const Span& span);
    static Clip& nobody();

    Own& own();
    void instantiate(const Symbol& symbol, int frame);
    void setTouchable(Touchable touch);
    void insert(std::unique_ptr<Clip> clip);
    std::unique_ptr<Clip> extract();
    void markRemoved(bool removed);
    void reportMiss(std::string_view kind, std::string_view wanted) const;
    bool handle(Event event, const PointerEvent& details);

    void goTo(int frame, bool playing);
    void goTo(std::string_view label, bool playing);
    void advance();
    void enter(int frame);
    void arrangeChildren(int previousFrame);
    void runDueScript();
    void settle();
    void applyCues();
    void followLeader();
    void copyLabels(const Clip& leader);

    Stage* stage_ = nullptr;
    Clip* parent_ = nullptr;
    const Pack* pack_ = nullptr;
    const Symbol* symbol_ = nullptr;
    const Span* span_ = nullptr; // none if code made it
    const ClipScript* script_ = nullptr;
    std::vector<std::unique_ptr<Clip>> children_; // by depth
    std::unique_ptr<Own> own_;
    std::shared_ptr<Clip*> anchor_;

    int depth_ = 0;
    int frame_ = 1;
    int cue_ = -1;       // the last of its span's cues that was applied
    int enteredAt_ = -1; // the tick in which it last changed frame
    bool playing_ = false;
    bool visible_ = true;
    bool mouseTarget_ = true;
    bool mouseChildren_ = true;
    bool buttonMode_ = false;
    bool removed_ = false;
    bool scriptDue_ = false;
    bool scripting_ = false;
    bool unsettled_ = false; // it is new, and scripts within it may be due
};

} // namespace quillaby
