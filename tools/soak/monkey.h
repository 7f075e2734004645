#pragma once

#include "drive/playthrough.h"

#include <random>

namespace quillaby::soak {

// A small child at the screen: taps, double taps, scribbles, the back key, the buttons it can see, and the app
// sent away and back. Every deed is written down as a line the driver understands, so that a bout can be replayed.
class Monkey {
public:
    // `watch` is called after every tick.
    Monkey(drive::Playthrough& game, std::uint64_t seed, std::function<void()> watch)
        : game_(game), random_(seed), watch_(std::move(watch)) {}

    // `deeds` things, each followed by a few ticks.
    void bout(int deeds);

    // Ticks the game and writes that down too.
    void wait(int ticks);

    const std::vector<std::string>& script() const { return script_; }

private:
    void touch(Touch::Phase phase, Point at);
    void pressAButton();
    Point anywhere();
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    drive::Playthrough& game_;
    std::mt19937_64 random_;
    std::function<void()> watch_;
    std::vector<std::string> script_;
};

} // namespace quillaby::soak
