#pragma once

#include "state/game_flow.h"

namespace quillaby {

struct Button {
    std::string_view name;
    std::function<void(GameFlow&)> act;
    bool clicks = true; // plays the click after its action
};

constexpr bool silent = false;

// Makes `event` on the screen press the button that the touched element names.
void listenForButtons(Clip& screen, Event event, std::vector<Button> buttons);

} // namespace quillaby
