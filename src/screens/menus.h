/*
 * Each screen is a Clip built from the symbol that shares its name. Constructing one connects
 * nothing; init must be called to make its buttons work.
 */
#pragma once

#include "stage/clip.h"

// The main menu and the overlays on it.

namespace quillaby {

class Welcome_Quillaby final : public Clip {
public:
    explicit Welcome_Quillaby(Stage& stage) : Clip(stage, "Welcome_Quillaby") {}

    void init();
    // Silences the menu's sounds and stops its listeners; init's play action calls it before
    // leaving.
    void remove();
};

class Instruction_Quillaby final : public Clip {
public:
    explicit Instruction_Quillaby(Stage& stage) : Clip(stage, "Instruction_Quillaby") {}

    void init();
};

class SettingScreen_Quillaby final : public Clip {
public:
    explicit SettingScreen_Quillaby(Stage& stage) : Clip(stage, "SettingScreen_Quillaby") {}

    void init();
};

class CreditScreen_Quillaby final : public Clip {
public:
    explicit CreditScreen_Quillaby(Stage& stage) : Clip(stage, "CreditScreen_Quillaby") {}

    void init();
};

class ExitScreen_Quillaby final : public Clip {
public:
    explicit ExitScreen_Quillaby(Stage& stage) : Clip(stage, "ExitScreen_Quillaby") { stop(); }

    void init();

    // Answers pressed while this is false are dropped without a sound.
    bool canClick = false; // once the question has slid in

private:
    // Called by the question's tween when it completes.
    void exitComplete() { canClick = true; }
};

} // namespace quillaby
