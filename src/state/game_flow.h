#pragma once

#include "module/game_module.h"

namespace quillaby {

// How a screen asks for the next one. Most of these remove the asking screen, which is inert from then on.
class GameFlow : public GameRoot {
public:
    using GameRoot::GameRoot;

    virtual void createWelcome() = 0;
    virtual void createInstruction() = 0;
    virtual void createSetting() = 0;
    virtual void removeSettingScreen() = 0;
    virtual void createCreditScreen() = 0;
    virtual void removeExitScreen() = 0;
    virtual void closeGame() = 0;

    virtual void createTutorial() = 0;
    virtual void createSelectionScreen() = 0;
    virtual void startGame() = 0;
    virtual void startLevel() = 0;
    virtual void endLevel(int won) = 0;
    virtual void createYouLose() = 0;
    virtual void unpauseGame() = 0;

    bool goingToClose = false;
};

// The root above this clip; null while the clip is being set up, and once it has been removed.
inline GameFlow* flowOf(const Clip& clip) {
    Ref above = clip.parent();
    while (above && !above.as<GameFlow>())
        above = above->parent();
    return above.as<GameFlow>();
}

} // namespace quillaby
