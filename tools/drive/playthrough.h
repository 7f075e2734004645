#pragma once

#include "drive/player/player.h"
#include "game/quillaby.h"
#include "levels/skeleton/skeleton.h"
#include "platform/headless/headless_platform.h"
#include "shell/shell.h"

namespace quillaby::drive {

// The packs that lie beside the executable. They throw if the file is missing or damaged.
std::shared_ptr<const Pack> shellPack();
std::shared_ptr<const Pack> gamePack();

struct HeardSound {
    std::string_view name;
    double volume;
};

// The real app on the headless platform, from its launch: for the driver, the tests and the benchmark.
// The game has one global state, so there can be one play-through at a time.
class Playthrough {
public:
    explicit Playthrough(std::uint64_t seed = 1, Size screen = {800, 480});

    // What a player can do.
    void tick(int count = 1);
    void touch(Touch::Phase phase, Point at) { shell_->touch({phase, at}); }
    void tap(Point at);
    void back();
    void deactivate() { shell_->deactivate(); }
    void activate() { shell_->activate(); }

    // The auto player: one move and one tick, or on until that screen.
    void perform(const Move& move);
    void playOneTick();
    bool play(std::string_view screen, int maxTicks = 40'000);

    // "loading", "menu", "intro1", "level1", "panel1", "hall2", "win", "lose" and so on, whatever overlay lies on it.
    std::string screen() const;
    int ticks() const { return ticks_; }
    Ref at(Point point) const;
    std::vector<HeardSound> sounds() const;

    Quillaby* root() const { return shell_->mainClass().loadedObject.as<Quillaby>(); }
    Skeleton* host() const; // the hall or the level, if one is shown
    Shell& shell() const { return *shell_; }
    HeadlessPlatform& platform() { return platform_; }
    const HeadlessPlatform& platform() const { return platform_; }

private:
    HeadlessPlatform platform_;
    std::unique_ptr<Shell> shell_;
    int ticks_ = 0;
};

} // namespace quillaby::drive
