#pragma once

#include "game/container.h"
#include "screens/pause_screen.h"
#include "state/game_flow.h"
#include "state/globals.h"

namespace quillaby {

// The game's root. It alone knows every screen, and decides which follows which. Its children are one full-screen
// screen at the bottom, and the overlays that are up.
class Quillaby final : public GameFlow {
public:
    static constexpr int maxLevel = 4;

    explicit Quillaby(Stage& stage);
    ~Quillaby() override;

    void setPortal(std::string_view code) override;
    void Main() override;

    void createWelcome() override;
    void createInstruction() override;
    void removeInstructionScreen();
    void createSetting() override;
    void removeSettingScreen() override;
    void createCreditScreen() override;
    void removeCreditScreen();
    void removeExitScreen() override;
    void closeGame() override;

    void createTutorial() override;
    void createSelectionScreen() override;
    void startGame() override;
    void startLevel() override;
    void nextLevel();
    void endLevel(int won) override;
    void createYouWin();
    void createYouLose() override;

    void pauseGame() override;
    void unpauseGame() override;

    // What the back key acts on: "menu", "inst", "setting", "credit", "play", "game" or "pause".
    std::string GameState = "menu";

    // Which level each number makes. Tests give levels of their own.
    LevelMaker makeLevel = makeGameLevel;

    // Each is false while its screen is not shown.
    Ref welcome, tutorial, container, selectionscreen, youWin, youLose;
    Ref instruction, setting, creditScreen, exitScreen, pauseScreen;

private:
    template <class Screen>
    Ref prepare(Ref screen);

    void playTransition(const Ref& screen);
    void clearGraphics();
    void removeHall();
    void setState(std::string_view state);
    void decideSound();

    void onBackPressed();
    void handleActive();
    void handleDeactive();
    void restoreVolumes(int effects);

    std::optional<SoundController_Quillaby> soundController_;
    std::unique_ptr<Clip> restingPauseScreen_; // the one overlay, while it is not shown
    Ref pausedBmp;
};

} // namespace quillaby
