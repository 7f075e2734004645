/*
 * Runs the game from its first screen to its last. A typical change of screen sets GameState,
 * clears the old level or hall with its sounds, prepares the new screen, lets playTransition
 * remove the others, and then picks the music. The globals carry the level number, the score and
 * the replay flag from one screen to the next. Main must run before any of the screens, because it
 * creates the sound controller that they use.
 */
#include "game/quillaby.h"

#include "game/container.h"
#include "hall/selection_screen.h"
#include "links/url_handler.h"
#include "screens/end_screens.h"
#include "screens/menus.h"
#include "screens/tutorial.h"
#include "stage/stage.h"

#include <utility>

// The start of the game, and the flow of its screens.

namespace quillaby {

Quillaby::Quillaby(Stage& stage) : GameFlow(stage) {
    // The globals outlive a root, so each new game starts by setting them back to their defaults.
    globals() = {};
    URLHandler().setPortal("GP");
}

Quillaby::~Quillaby() {
    // The controller is a member and dies right after this body, before the base class does.
    // Whatever still runs then must find null, not a dangling pointer.
    globals().soundController = nullptr;
}

void Quillaby::setPortal(std::string_view code) {
    URLHandler::setPortal(code);
}

void Quillaby::Main() {
    globals().soundController = &soundController_.emplace(stage().platform().audio(), stage().library());
    // Made ahead and kept off the stage. pauseGame moves it in, and unpauseGame takes it back for
    // the next pause.
    restingPauseScreen_ = stage().make<PauseScreen_Quillaby>();
    listen(Event::back, [this] { onBackPressed(); });
    listen(Event::activate, [this] { handleActive(); });
    listen(Event::deactivate, [this] { handleDeactive(); });
    if (isOnStage())
        createWelcome();
}

// The screen, or a new one if there is none, initialised and on top.
template <class Screen>
Ref Quillaby::prepare(Ref screen) {
    if (Screen* shown = screen.as<Screen>()) {
        shown->init();
        shown->bringToFront();
        return screen;
    }
    auto made = stage().make<Screen>();
    made->init();
    return addChild(std::move(made));
}

// The screen switch: `screen` replaces the full-screen screen, beneath the overlays. It stops no music.
void Quillaby::playTransition(const Ref& screen) {
    // Stops the old level's listeners and sounds before the loop below detaches its container.
    if (container && container != screen)
        container.as<Container_Quillaby>()->removeListeners();
    if (selectionscreen != screen)
        removeHall();
    for (const Ref& other : {welcome, tutorial, container, youWin, youLose})
        if (other != screen)
            other->removeFromParent();
    // A new screen was added on top, so it has to go beneath any overlay that is up.
    screen->sendToBack();
}

// Takes the full-screen screen down, with its sounds.
void Quillaby::clearGraphics() {
    if (auto* level = container.as<Container_Quillaby>()) {
        soundController().stopAllSoundEffects();
        soundController().stopAllMusics();
        stage().platform().audio().stopAll();
        level->removeListeners();
        level->removeFromParent();
    }
    if (auto* win = youWin.as<YouWin_Quillaby>())
        win->remove();
    removeHall();
}

void Quillaby::removeHall() {
    if (auto* hall = selectionscreen.as<SelectionScreen_Quillaby>()) {
        hall->stopAll1(*hall);
        hall->removeFromParent();
    }
}

// A hall pass can end beneath the pause overlay. The back key must then still resume.
void Quillaby::setState(std::string_view state) {
    // The requested state is not remembered: unpauseGame sets "game" whatever was asked for here.
    GameState = pauseScreen ? "pause" : state;
}

void Quillaby::createWelcome() {
    Globals& state = globals();
    setState("menu");
    // Back to 1, so that the next startGame also resets the score.
    state.currentLevel = 1;
    state.clickLevelup = false;
    clearGraphics();
    welcome = prepare<Welcome_Quillaby>(welcome);
    instruction->removeFromParent();
    creditScreen->removeFromParent();
    playTransition(welcome);

    state.resetScore();
    state.resetGameData2();
    state.resetGameData3();
    state.resetGameData4();
    // clearGraphics stops sounds only when there was a level, so effects from other screens end
    // here.
    soundController().stopAllSoundEffects();
    soundController().playMusic(MUSIC_WELCOME);
}

void Quillaby::createInstruction() {
    setState("inst");
    instruction = prepare<Instruction_Quillaby>(instruction);
}

void Quillaby::removeInstructionScreen() {
    instruction->removeFromParent();
    setState("menu");
}

void Quillaby::createSetting() {
    setState("setting");
    setting = prepare<SettingScreen_Quillaby>(setting);
}

void Quillaby::removeSettingScreen() {
    setting->removeFromParent();
    setState("menu");
}

void Quillaby::createCreditScreen() {
    setState("credit");
    creditScreen = prepare<CreditScreen_Quillaby>(creditScreen);
}

void Quillaby::removeCreditScreen() {
    creditScreen->removeFromParent();
    // Credits lie over the settings: the next back key closes those, and the one after acts on the
    // menu.
    setState("setting");
}

// Leaves GameState alone, since opening the exit screen did not change it from "menu" either.
void Quillaby::removeExitScreen() {
    exitScreen->removeFromParent();
}

void Quillaby::closeGame() {
    stage().platform().quit();
}

void Quillaby::createTutorial() {
    setState("play");
    tutorial = prepare<Tutorial_Quillaby>(tutorial);
    playTransition(tutorial);
    soundController().playMusic(globals().currentLevel == 1 ? MUSIC_INGAME1 : MUSIC_SELECTION);
}

// The intro card's music runs on.
void Quillaby::createSelectionScreen() {
    if (container)
        soundController().stopAllSoundEffects();
    if (!selectionscreen)
        selectionscreen = addChild(stage().make<SelectionScreen_Quillaby>());
    // The hall is on the stage and the old level gone before the hall's init runs.
    playTransition(selectionscreen);
    selectionscreen.as<SelectionScreen_Quillaby>()->init();
    // Reads and clears the flag in one step, so a replay restarts the music once.
    if (std::exchange(globals().isReplayCalled, false))
        soundController().playMusic(MUSIC_SELECTION);
}

void Quillaby::startGame() {
    if (globals().currentLevel <= 1)
        globals().resetScore();
    nextLevel();
}

void Quillaby::nextLevel() {
    // After level 4 the number is 5, which is above maxLevel and leads to the win screen.
    globals().currentLevel <= maxLevel ? startLevel() : createYouWin();
}

void Quillaby::startLevel() {
    setState("game");
    clearGraphics();
    auto level = stage().make<Container_Quillaby>(makeLevel);
    level->init();
    container = addChild(std::move(level));
    playTransition(container);
    // A replay that went straight into a level must not restart the music at the next hall visit.
    globals().isReplayCalled = false;
    decideSound();
}

void Quillaby::decideSound() {
    constexpr MusicId tracks[maxLevel] = {MUSIC_INGAME1, MUSIC_INGAME2, MUSIC_INGAME3, MUSIC_INGAME4};
    // Level 1 takes tracks[0] and level 4 tracks[3]; any other number would index outside the
    // table, so it asks for no track.
    if (const int level = globals().currentLevel; level >= 1 && level <= maxLevel)
        soundController().playMusic(tracks[level - 1]);
}

void Quillaby::endLevel(int won) {
    // The new screen is up before the shell is told. With a parent that is no shell, nothing is
    // tracked.
    won ? createYouWin() : createYouLose();
    if (auto* shell = parent().as<ShellServices>())
        shell->trackScreen(won ? "GameWin" : "GameLose");
}

void Quillaby::createYouWin() {
    setState("play");
    clearGraphics();
    youWin = prepare<YouWin_Quillaby>(youWin);
    playTransition(youWin);
    soundController().playMusic(MUSIC_YOUWIN);
}

void Quillaby::createYouLose() {
    setState("play");
    clearGraphics();
    youLose = prepare<YouLose_Quillaby>(youLose);
    playTransition(youLose);
    soundController().stopAllSoundEffects();
    soundController().playMusic(MUSIC_GAMEOVER);
}

} // namespace quillaby
