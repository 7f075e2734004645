#pragma once

#include "game/container.h"
#include "state/game_flow.h"
#include "state/globals.h"
#include "support/small_stage.h"

// A level of the tests' own, for the container and the pause: a toy that spins with a wheel inside it, a pause button,
// and a walk that starts the next level from its last frame, as the hall's door walks do.

namespace quillaby {

inline constexpr const char* littleLevelArt = R"(
little_level:
  rest: true
  layers:
    - {show: shapes#square, scale: [40, 30]}
    - {show: little_toy, name: toy, at: [100, 100], scale: 4}
    - {show: little_button, name: btnPause, at: [700, 20], scale: 4}
    - {show: little_walk, name: walk, at: [300, 300], scale: 4}
    - {show: little_panel, name: levelUp, at: [-500, -500]}
    - {show: shapes#ring, name: bighand, at: [-100, -100]}
little_toy:
  frames: 10
  layers:
    - {show: little_wheel, name: wheel}
little_wheel:
  frames: 5
  layers:
    - {show: shapes#square, rotate: {1: 0, end: 90}}
little_button:
  button: true
  labels: [up, down]
  layers: [shapes#square]
little_walk:
  rest: true
  frames: 12
  layers:
    - {show: shapes#square, x: {1: 0, 12: 60}}
little_panel:
  rest: true
  layers: [shapes#square]
)";

// The toy notes each frame it enters; the walk goes on to the next level when it ends.
inline Scripts littleLevelScripts(std::vector<int>& toyFrames) {
    Scripts scripts;
    for (int frame = 1; frame <= 10; ++frame)
        scripts.clip("little_toy").on(frame, [&toyFrames, frame](const Run&) { toyFrames.push_back(frame); });
    scripts.clip("little_walk").on(12, [](const Run& run) {
        run.clip.stop();
        if (GameFlow* flow = flowOf(run.clip))
            flow->startGame();
    });
    return scripts;
}

class LittleLevel final : public Step_Quillaby {
public:
    static constexpr Rules rules{.kind = Level1, .symbol = "little_level", .level = 1};

    explicit LittleLevel(Stage& stage) : Step_Quillaby(stage, rules) { ++made; }

    void init() override { initialisedUnderRoot = flowOf(*this) != nullptr, ++initialised; }

    // Taps on the pause button pause as every level's do; a tap on the walk starts it.
    void onDown(const PointerEvent& event) override {
        heard.push_back("down " + event.name);
        if (event.name == "btnPause" && !globals().Paused)
            pause();
        if (event.name == "walk")
            child("walk")->gotoAndPlay(2);
    }
    void onUp(const PointerEvent& event) override { heard.push_back("up " + event.name); }
    void onMove(const PointerEvent& event) override { heard.push_back("move " + event.name); }
    void onOut(const PointerEvent& event) override { heard.push_back("out " + event.name); }
    void onRoll(const PointerEvent& event) override { heard.push_back("roll " + event.name); }
    void onOver(const PointerEvent& event) override { heard.push_back("over " + event.name); }

    // Counts only the frame steps that a host would play, as hosts do nothing while the game is paused.
    void onEnter() override {
        if (!globals().Paused)
            ++steps;
    }

    std::vector<std::string> heard;
    int steps = 0;
    int initialised = 0;
    bool initialisedUnderRoot = false;

    static inline int made = 0;
};

inline std::unique_ptr<Step_Quillaby> makeLittleLevel(Stage& stage, int number) {
    return number >= 1 && number <= 4 ? stage.make<LittleLevel>() : nullptr;
}

} // namespace quillaby
