#pragma once

#include "levels/skeleton/skeleton.h"

namespace quillaby {

struct Ride;
struct StarErrand;

// The hall of three doors. Pimsy passes through it before levels 2, 3 and 4, and `currentLevel` tells which pass it
// is. Each pass ends with a star carried to its door and her walk through it; the level takes over clock and score.
class SelectionScreen_Quillaby final : public Skeleton {
public:
    static constexpr int lamps = 4;

    explicit SelectionScreen_Quillaby(Stage& stage) : Skeleton(stage, hallRules) {}

    void init() override;
    void gameOver(int code) override; // 0 goes on to the level, 1 is the time-out
    void stopAll1(Clip& content);

    void playEffects(std::string_view key) override;
    void updateScoreBar() override;
    void actHint() override;
    void SetHand() override;

    void setGoBaby() override;
    void setHintBaby() override;

    // What its clips report.
    void lookDoor1();
    void door1Done();
    void door2Done();
    void door3Done();
    void openDoor3();
    void openLeaves(std::string_view door);

    // Lamps are numbered from 1.
    Ref lamp(int number) const { return child("lamp" + std::to_string(number)); }
    Ref lampPad(int number) const { return child("hitlamp" + std::to_string(number)); }
    bool lampGlows(int number) const { return lamp(number)->child("lamp")->frame() == 2; }

    int glowCount = 0;  // the delay before the lamps glow, and then the pulses of the star in a door
    int starCount = 0;  // sparkles of the wanted star
    int starCount1 = 0; // shakes, shared by the three stars

private:
    // The frame of a pass: selection_screen.cpp.
    void setInitState();
    void startLampPass();
    void startWandPass();
    void startJewelPass();
    void lightAllLamps();
    void whilePaused() override;
    void stepTimers() override;
    void stepTasks() override;
    void glowCounter();
    void handOver() const;
    void removeListeners();

    // What the child does: hall_tasks.cpp.
    void clickActivity(std::string_view name) override;
    void attachDragObject() override;
    void dropDragObject() override;
    void lightLamp(int number);
    void openTrapdoor();
    void grantWish(std::string_view holder, std::string_view pose);
    void clearDemand();
    void pickStar(const StarErrand& errand);
    void placeStar(const StarErrand& errand);
    void pickPimsy(const Ride& ride);
    void setPimsyDown(const Ride& ride);
    void showPimsy(std::string_view holder, std::string_view pose);
    void walkThrough(std::string_view holder, std::string_view walk);

    int lampCount = 0;
    bool checkGlow = false; // the lamps have begun to glow
    bool sndFlag = false;   // the high fire has been started
};

} // namespace quillaby
