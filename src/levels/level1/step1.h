#pragma once

#include "levels/level1/tasks.h"
#include "levels/skeleton/step.h"

namespace quillaby {

// Level 1: Pimsy plays at home, falls asleep over a mystery book and dreams herself into a castle.
// The demand in the bubble is the state of the story; tasks.cpp tells what answers each demand.
class Step1_Quillaby final : public Step_Quillaby {
public:
    explicit Step1_Quillaby(Stage& stage) : Step_Quillaby(stage, level1Rules) {}

    void init() override;
    void actHint() override;
    void SetHand() override;

    // Within these three groups the demands come in random order. A reaction's end calls the group's check.
    void getOrder(); // the toys that she wishes for
    void checkComplete();
    void getOrder1(); // the toys to put away
    void checkComplete1();
    void getOrder2(); // the castle's wonders
    void checkComplete2();

    void openDoor();

    // What a tap could pick up now, and what is being carried. Null if there is none.
    const level1::Errand* openErrand() const;
    const level1::Errand* carriedErrand() const;

    // The passes of the props' own little shows.
    int carCount = 0, pianoCount = 0, ballCount = 0, clockCount = 0, bflyCount = 0;

private:
    using Demands = std::vector<std::string_view>;

    void timeOut() override;
    bool isAtFinalPose() const override { return find("pimsy3")->label() == "end"; }
    void stepTasks() override { stopPimsyLoopSounds(); }

    void attachDragObject() override;
    void dropDragObject() override;
    void clickActivity(std::string_view name) override;

    void setInitState();
    std::string_view drawFrom(Demands& demands);
    void askByHand(std::string_view wonder);
    Run asScript() { return {*this}; }

    Demands orderArray{"h_doll", "h_piano", "h_remote"};
    Demands orderArray1{"h_doll1", "h_piano1", "h_car"};
    Demands orderArray2{"h_lion", "h_soldier"};
    int totalToyCount = 0, totalToyCount1 = 0, totalToyCount2 = 0;
};

} // namespace quillaby
