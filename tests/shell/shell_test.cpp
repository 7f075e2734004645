/*
 * Runs the shell on a headless platform, with a tiny module in place of the game, and follows a
 * launch from the loading screen through the start button to the module's Main. The module notes
 * the calls it gets in calls, and the platform keeps the errors shown, so the tests can check both
 * what happened and in what order. Each test starts the shell itself, after setting up the
 * platform as it needs; a loader may also be changed later, between taps.
 */
#include "drive/player/move.h"
#include "drive/playthrough.h"
#include "stage/pack_file.h"

#include <gmock/gmock.h>

namespace quillaby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A game module of the tests' own, which notes what the shell asks of its root.
struct Calls {
    std::vector<std::string> made;
    // Noted inside Main, because the state has moved on to "play" by the time the tap returns.
    std::string stateDuringMain;
};
// Global because the functions of smallGame capture nothing and have no other way to reach a test.
// Launch empties it before each test.
Calls calls;

class SmallRoot final : public GameRoot {
public:
    using GameRoot::GameRoot;

    void setPortal(std::string_view code) override { calls.made.push_back("setPortal " + std::string(code)); }
    void Main() override {
        calls.made.emplace_back("Main");
        if (const auto* shell = parent().as<ShellServices>())
            calls.stateDuringMain = shell->GameState;
    }
    void pauseGame() override { calls.made.emplace_back("pauseGame"); }
};

constexpr GameClass smallGame{
    [] { return Scripts(); },
    [](Stage& stage) -> std::unique_ptr<GameRoot> {
        calls.made.emplace_back("create");
        return std::make_unique<SmallRoot>(stage);
    },
};

// A module with an empty but readable pack and the one entry "Quillaby"; other names find null.
// The tests of failing loads spoil one part of what it returns.
std::optional<Module> smallModule(const std::string& name) {
    return Module{name + ".so", writePack(Pack{}),
                  [](const std::string& entry) { return entry == "Quillaby" ? &smallGame : nullptr; }};
}

class Launch : public testing::Test {
protected:
    Launch() { calls = {}; }
    ~Launch() override { EXPECT_THAT(platform.misses, IsEmpty()); } // the loading screen's scripts fit its art

    // A second start replaces the shell but keeps the platform, with its errors and misses, and
    // the count of ticks.
    void start(Size screen = {800, 480}) {
        platform.screen = screen;
        shell.emplace(platform, drive::shellPack());
    }

    void tick() {
        platform.passTime();
        shell->tick();
        ++ticks;
    }

    Ref startButton() const { return mainClass().find("bar.bar.start2"); }
    // The bar stands on its last frame when loading is done. Before the bar exists the answer is
    // no, so a loop can wait on this from the start.
    bool isReady() const {
        const Ref bar = mainClass().find("bar.bar");
        return bar && bar->frame() == bar->frameCount();
    }

    // Where a finger reaches the start button; and the platform's answer, between two frames.
    void tapStart() {
        const drive::Move move = drive::tap(startButton());
        // If no tap can reach the button, this fails the test but leaves only this helper; the
        // caller goes on.
        ASSERT_TRUE(move);
        shell->touch({Touch::Phase::down, move.at});
        shell->touch({Touch::Phase::up, move.at});
        tick();
    }

    MainClass& mainClass() const { return shell->mainClass(); }

    HeadlessPlatform platform;
    std::optional<Shell> shell;
    int ticks = 0;
};

TEST_F(Launch, TheStageGrowsTallOnlyOnSquarishScreens) {
    // The limit lies between 1000 / 650, about 1.538, which keeps the height of 480, and 1000 /
    // 651, about 1.536, which gets 600.
    const std::pair<Size, int> cases[] = {
        {{1000, 650}, 480}, {{1024, 768}, 600}, {{1280, 800}, 480}, {{1920, 1080}, 480}, {{1000, 651}, 600}};
    for (const auto& [screen, height] : cases) {
        start(screen);
        EXPECT_EQ(shell->stageSize(), (Size{800, height})) << screen.width << "x" << screen.height;
        EXPECT_EQ(mainClass().window().height, height);
    }
}

TEST_F(Launch, OnlyAnArmDeviceHeldSidewaysOnAWideStageRefusesToTurnUpright) {
    using enum Orientation;
    struct Case {
        bool arm;
        Size screen;
        Orientation from, to;
        bool allowed;
    };
    // A refusal takes an ARM device, a wide screen and a turn from sideways to upright or upside
    // down. Each allowed case lacks just one of these.
    const Case cases[] = {
        {true, {800, 480}, rotatedLeft, upsideDown, false},  {true, {800, 480}, rotatedRight, upright, false},
        {true, {800, 480}, rotatedLeft, rotatedRight, true}, {true, {800, 480}, upright, rotatedLeft, true},
        {true, {480, 800}, rotatedLeft, upright, true},      {false, {800, 480}, rotatedLeft, upsideDown, true},
    };
    for (const Case& it : cases) {
        platform.arm = it.arm;
        start(it.screen);
        EXPECT_EQ(shell->allowsTurn(it.from, it.to), it.allowed)
            << it.arm << " " << static_cast<int>(it.from) << " to " << static_cast<int>(it.to);
    }
}

TEST_F(Launch, TheStartButtonTakesNoTapUntilItIsReadyWithinTwoSeconds) {
    // This loader would succeed, so a tap taken too early would show up in calls.
    platform.loader = smallModule;
    start();
    while (!startButton())
        tick();
    tapStart();
    EXPECT_THAT(calls.made, IsEmpty());

    while (!isReady() && ticks < 100)
        tick();
    EXPECT_LT(ticks, 2 * ticksPerSecond);
    EXPECT_EQ(mainClass().GameState, "menu");
    // With no game loaded there is nothing to pause, so no call may be noted.
    shell->deactivate();
    EXPECT_THAT(calls.made, IsEmpty());
}

TEST_F(Launch, AFailedLoadIsReportedAndTheNextTapTriesAgain) {
    start();
    while (!isReady())
        tick();

    // No loader is set yet, so the first tap finds no module at all.
    tapStart();
    platform.loader = [](const std::string& name) {
        auto module = smallModule(name);
        // The module loads, but its entry is not found, which has a message of its own.
        module->findEntry = [](const std::string&) { return nullptr; };
        return module;
    };
    tapStart();
    platform.loader = [](const std::string& name) {
        auto module = smallModule(name);
        // Without its last byte the pack cannot be read, which is reported in the same words as a
        // missing module.
        module->pack = module->pack.part(0, module->pack.size() - 1);
        return module;
    };
    tapStart();
    EXPECT_THAT(platform.errors,
                ElementsAre("Cannot load the specified file.", "Quillaby definition not found in Quillaby.so",
                            "Cannot load the specified file."));
    // After three failures no root was created, and the loading screen is still ready for another
    // tap.
    EXPECT_THAT(calls.made, IsEmpty());
    EXPECT_EQ(mainClass().GameState, "menu");
    EXPECT_TRUE(isReady());

    platform.loader = smallModule;
    tapStart();
    // The root gets its portal code before Main runs, so Main can rely on it.
    EXPECT_THAT(calls.made, ElementsAre("create", "setPortal GP", "Main"));
    EXPECT_EQ(calls.stateDuringMain, "menu");
    EXPECT_EQ(mainClass().GameState, "play");
    EXPECT_FALSE(mainClass().find("bar"));
    EXPECT_FALSE(mainClass().find("mc2"));
    EXPECT_TRUE(mainClass().loadedObject);

    calls.made.clear();
    // Now that a game runs, the same call that did nothing on the loading screen pauses it.
    shell->deactivate();
    EXPECT_THAT(calls.made, ElementsAre("pauseGame"));
}

} // namespace
} // namespace quillaby
