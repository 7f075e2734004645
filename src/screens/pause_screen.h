#pragma once

#include "stage/clip.h"

namespace quillaby {

// The pause overlay. Its toggles only record the choice, which is heard when the game resumes.
class PauseScreen_Quillaby final : public Clip {
public:
    explicit PauseScreen_Quillaby(Stage& stage) : Clip(stage, "PauseScreen_Quillaby") {}

    void init();
    void remove() { stopListening(); }

private:
    void showToggles();
    void moveCursor();
};

} // namespace quillaby
