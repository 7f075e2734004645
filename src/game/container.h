#pragma once

#include "levels/skeleton/step.h"

#include <memory>

namespace quillaby {

// The level for a number from 1 to 4, or none for any other number.
using LevelMaker = std::unique_ptr<Step_Quillaby> (*)(Stage& stage, int number);
std::unique_ptr<Step_Quillaby> makeGameLevel(Stage& stage, int number);

// Holds the level that `currentLevel` names, and hands it the events. It is made anew for each start of a level.
class Container_Quillaby final : public Clip {
public:
    explicit Container_Quillaby(Stage& stage, LevelMaker makeLevel = makeGameLevel)
        : Clip(stage), makeLevel_(makeLevel) {}

    // Called before the container is placed, so nothing that a level's set-up does can end it.
    void init();
    void removeListeners();

    Ref step;

private:
    LevelMaker makeLevel_;
};

} // namespace quillaby
