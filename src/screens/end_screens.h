#pragma once

#include "clips/host.h"

namespace quillaby {

// Pimsy in the look built so far, the final score, and the way back to the main menu.
class EndScreen : public Host {
protected:
    EndScreen(Stage& stage, std::string_view symbol, HostKind kind);

    void closeRun();
};

class YouWin_Quillaby final : public EndScreen {
public:
    explicit YouWin_Quillaby(Stage& stage) : EndScreen(stage, "YouWin_Quillaby", WinScreen) {}

    void init();
    void remove();
};

class YouLose_Quillaby final : public EndScreen {
public:
    explicit YouLose_Quillaby(Stage& stage) : EndScreen(stage, "YouLose_Quillaby", LoseScreen) {}

    void init();
};

} // namespace quillaby
