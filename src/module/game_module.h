#pragma once

#include "stage/script.h"

// All that the shell and the game module know of each other.

namespace quillaby {

// The shell, as its game sees it.
class ShellServices {
public:
    virtual ~ShellServices() = default;

    virtual void trackScreen(std::string_view screen) = 0;

    std::string GameState = "menu"; // "play" once the game runs
};

// The game's root clip, as the shell sees it.
class GameRoot : public Clip {
public:
    using Clip::Clip;

    virtual void setPortal(std::string_view code) = 0;
    virtual void Main() = 0;
    virtual void pauseGame() = 0;
};

// What a module exports, under the name of its root class.
struct GameClass {
    Scripts (*scripts)();
    std::unique_ptr<GameRoot> (*create)(Stage& stage);
};

} // namespace quillaby
