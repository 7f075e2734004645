#pragma once

#include "levels/skeleton/skeleton.h"

namespace quillaby {

// A level: the skeleton, closed by the final pose and the level-up panel. Its container hands it the events.
class Step_Quillaby : public Skeleton {
public:
    virtual void onUp(const PointerEvent&) {}
    virtual void onMove(const PointerEvent&) {}
    virtual void onOut(const PointerEvent&) {}
    virtual void onRoll(const PointerEvent&) {}
    virtual void onOver(const PointerEvent&) {}

    // 0 goes on to the next intro card, 1 is the time-out. It does nothing unless the level is on the game root.
    void gameOver(int code) override;

    Ref levelUp() const { return child("levelUp"); }

    int bonusScore = 0;

protected:
    using Skeleton::Skeleton;

    virtual bool isAtFinalPose() const { return false; }
    virtual void goOn(); // the panel's Next

    void whilePaused() override { setDressVisibility(); }
    void stepFinalPose() override;
    void pressButtons() override;

    void pressPanelButtons();
    void ShowLevelUp(); // ends the play, and opens the panel
    void openPanel();
    void showScore();

    int timeCounter1 = 0; // frame steps at the final pose

private:
    void countDown();
    void calculateStar();
    void replay();
};

} // namespace quillaby
