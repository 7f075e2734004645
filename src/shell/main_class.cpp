/*
 * Runs the loading screen and then puts the game in its place. Frame scripts start the bar and
 * wire its start button; a tap there makes a ClassLoader, whose success event leads to handOver,
 * which adds the game's pack and scripts, creates the game and removes the loading screen. Until
 * loadedObject holds a game, pause and portal calls do nothing.
 */
#include "shell/main_class.h"

#include "stage/actions.h"
#include "stage/stage.h"

namespace quillaby {
namespace {

constexpr const char* moduleName = "Quillaby";
constexpr int startButtonFrame = 126;
constexpr int loadingFramesPerTick = 4; // so that a child waits less than two seconds

} // namespace

MainClass::MainClass(Stage& stage) : Clip(stage, "MainClass") {
    listen(Event::activate, [this] { this->stage().platform().keepAwake(); });
    listen(Event::deactivate, [this] { callPause(); });
    listen(Event::frame, [this] { hurryLoadingScreen(); });
    checkOs();
}

Scripts MainClass::scripts() {
    using namespace script;
    const auto playBar = [](const Run& run) {
        if (auto* shell = run.clip.parent().as<MainClass>())
            shell->playBar1();
    };
    const auto playGame = [](Clip& bar, const PointerEvent&) {
        if (auto* shell = bar.ancestor(2).as<MainClass>())
            shell->load();
    };

    Scripts scripts;
    scripts.clip("SWH_Stewhollow_preloader_animationpre_61").on(12, script::stop, playBar);
    scripts.clip("Natty_preloader_BarDisplay_sg_gfxprecopy_64")
        .on(1, script::stop)
        .on(startButtonFrame, script::stop, onClick(script::child("start2"), playGame));
    scripts.clip("buttonspre_71").on(1, buttonModeOn);
    return scripts;
}

void MainClass::checkOs() {
    const Size screen = stage().platform().screenSize();
    // The stage is 800 wide, and 600 high only if the screen's height is over 65 percent of its
    // width: 1024 by 768 gives 600, 1920 by 1080 gives 480.
    const Size area{800, screen.height * 100 > screen.width * 65 ? 600 : 480};
    stage().setSize(area);
    setWindow({0, 0, static_cast<float>(area.width), static_cast<float>(area.height)});
}

bool MainClass::onOrientationChanging(Orientation from, Orientation to) const {
    const auto isSideways = [](Orientation it) {
        return it == Orientation::rotatedLeft || it == Orientation::rotatedRight;
    };
    const Size screen = stage().platform().screenSize();
    // Refuses one case only: an ARM device whose screen is wider than high, turning from sideways
    // to a position that is not sideways.
    return !(stage().platform().isArm() && screen.width > screen.height && isSideways(from) && !isSideways(to));
}

void MainClass::playBar1() {
    if (find("bar.bar")) {
        child("bar.bar")->gotoAndPlay(2);
        child("bar.bar1")->gotoAndPlay(2);
    }
}

void MainClass::hurryLoadingScreen() {
    const Ref bar = find("bar.bar");
    // Counting from 1 gives up to three extra steps, which with the tick's own step make four. The
    // bar's frame is tested before each one, so the hurry ends at the start button.
    for (int frames = 1; frames < loadingFramesPerTick && bar && bar->frame() < startButtonFrame; ++frames)
        stage().advance(*this);
}

// A tap during a load is ignored.
void MainClass::load() {
    if (loader && loader->isLoading())
        return;
    loader = std::make_unique<ClassLoader>(stage().platform(), [this](std::string_view event) {
        if (event == ClassLoader::CLASS_LOADED)
            handOver();
        else
            stage().platform().reportError("Cannot load the specified file.");
        stage().tidyUp();
    });
    loader->load(moduleName);
}

void MainClass::handOver() {
    const GameClass* game = loader->getClass(moduleName);
    // Without the class the loading screen stays, and a new tap can load again.
    if (!game)
        return;
    stage().addPack(loader->pack(), game->scripts());
    loadedObject = addChild(game->create(stage()));
    // Works through loadedObject, so it must follow the addChild above.
    setPortal("GP");
    removePreloader();
    loadedObject.as<GameRoot>()->Main();
    GameState = "play";
}

void MainClass::removePreloader() {
    find("mc2")->removeFromParent();
    child("bar")->removeFromParent();
}

void MainClass::setPortal(std::string_view code) {
    if (auto* game = loadedObject.as<GameRoot>())
        game->setPortal(code);
}

void MainClass::callPause() {
    if (auto* game = loadedObject.as<GameRoot>())
        game->pauseGame();
}

} // namespace quillaby
