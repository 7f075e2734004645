#pragma once

#include "clips/host.h"
#include "levels/skeleton/rules.h"

namespace quillaby {

// What the hall and the four levels share: clock, score, hint bubble, cursor, idle reaction and pick-and-drop.
// `onEnter` and `onDown` fix the order of the steps; a host fills in its task script through the hooks.
class Skeleton : public Host {
public:
    virtual void init() = 0;
    virtual void onEnter();
    virtual void onDown(const PointerEvent& event);

    void playEffects(std::string_view key) override;
    void updateScoreBar() override;
    void removeDragObject() override;

    void showHint(std::string_view label) override;
    void setHintPos(float x, float y) override { hint()->setPosition({x, y}); }
    void resetHint() override;
    void actHint() override;

    Ref hint() const { return child("hint"); }
    Ref hand() const { return child("hand"); }
    Ref bighand() const { return child("bighand"); }
    Ref gameBar() const { return child("gameBar"); }
    std::string_view demand() const { return child("hint.hint")->label(); }
    bool bubbleHasPopped() const { return hint()->visible() && hint()->label() == "end"; }
    bool isCarrying(std::string_view proxy) const { return dragObject && dragObject->name() == proxy; }

    int levelTime = 0; // seconds left
    int gameScore = 0;
    bool pauseTime = false;   // the clock is held
    bool isClickable = false; // the final pose has come: no more pauses or pick-ups
    Ref dragObject;

protected:
    Skeleton(Stage& stage, const Rules& rules);

    // Hooks of the frame step, in their order.
    virtual void whilePaused() {}
    virtual void timeOut() { lose(); }
    virtual void stepTimers() {}
    virtual void stepFinalPose() {}
    virtual void babyReaction();
    virtual void stepTasks() {}

    // Hooks of the pointer-down step, in their order. `str` names the touched element.
    virtual void pressButtons();
    virtual void dropDragObject() {}
    virtual void clickActivity(std::string_view /*name*/) {}
    virtual void attachDragObject() {}

    // Building blocks.
    void start(int seconds, int barFrame, int score);
    void getGameTime(int seconds);
    void showGameScore();
    void runClock();
    void lose();
    void moveCursor();
    void pause();
    void carry(const Ref& proxy);
    void stopBabySound();
    void stopPimsyLoopSounds();
    Point pointerPosition() const;
    bool isUnderPointer(std::string_view path) const { return child(path)->hitTest(pointerPosition()); }

    // Counts towards a due pop; when the delay has passed, shows the bubble and plays it.
    static void popWhenDue(const Ref& bubble, bool& due, int& count, int delay);

    Rules rules;
    std::string str;
    int tempTime = 0;        // frame steps within the clock's second
    bool hintBubble = false; // a pop is due
    int hintCount = 0;

private:
    void guardWhileCarrying();
    void playHintAnim() { popWhenDue(hint(), hintBubble, hintCount, rules.hintDelay); }
};

} // namespace quillaby
