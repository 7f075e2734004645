#include "bench/measures.h"

#include "bench/display.h"
#include "bench/stopwatch.h"
#include "drive/playthrough.h"
#include "platform/desktop/window.h"
#include "platform/native/files.h"

#include <sys/resource.h>

#include <thread>

namespace quillaby::bench {
namespace {

using drive::Playthrough;

constexpr int mostTicks = 40'000;
constexpr int ticksToLook = 3 * ticksPerSecond;

// Calls `playFrame` with each move of the auto player, from the launch to the win screen. Like a child, it looks at
// each new screen before it plays on; left to itself it would see the menus for one frame.
void playWholeGame(Playthrough& game, const std::function<void(const drive::Move&)>& playFrame) {
    for (std::string seen; seen != "win";) {
        if (game.ticks() > mostTicks)
            throw std::runtime_error("the auto player is stuck on " + game.screen());
        playFrame(nextMove(game));
        if (std::exchange(seen, game.screen()) != game.screen())
            for (int tick = 0; tick < ticksToLook; ++tick)
                playFrame({});
    }
}

void advance(Playthrough& game, const drive::Move& move) {
    game.perform(move);
    game.tick();
}

// The best of a few, as that is the hardest to compare with.
double timeCopy(const Surface& from, const Surface& to) {
    double best = INFINITY;
    for (int round = 0; round < 3; ++round) {
        const Stopwatch watch;
        std::ranges::copy(from.pixels(), to.pixels().begin());
        best = std::min(best, watch.milliseconds());
    }
    return best;
}

// The headless game decodes no sound, so the real mixer is given the same recordings beside it.
class Sounds {
public:
    explicit Sounds(const Library& library) : mixer_(OpenAlAudio::openLoopback()) {
        if (!mixer_)
            throw std::runtime_error("OpenAL has no loopback device");
        controller_.emplace(*mixer_, library);
        for (const SoundEntry& effect : effectTable()) {
            controller_->playSound(static_cast<SoundId>(effect.id));
            mixer_->stopAll();
        }
        controller_->musics[MUSIC_INGAME1]->playSound(1);
    }

private:
    std::unique_ptr<OpenAlAudio> mixer_;
    std::optional<SoundController_Quillaby> controller_;
};

} // namespace

FrameTimes timeFrames(Size screen) {
    FrameTimes times;
    Playthrough game(1, screen);
    Compositor compositor(screen, Compositor::Decoding::aside); // as in the game's window
    const Surface spare(screen);
    std::string shown;
    playWholeGame(game, [&](const drive::Move& move) {
        const Stopwatch watch;
        advance(game, move);
        compositor.draw(game.shell().draw(), game.shell().stageSize());
        const double time = watch.milliseconds();

        times.frames.push_back({game.screen(), game.screen() != shown, time});
        shown = game.screen();
        if (game.ticks() % 100 == 0)
            times.copies.push_back(timeCopy(compositor.screen(), spare));
    });
    return times;
}

double timeGameWithoutDrawing() {
    const Stopwatch watch;
    Playthrough game;
    playWholeGame(game, [&](const drive::Move& move) { advance(game, move); });
    return watch.milliseconds();
}

double timeSoundController() {
    Library library;
    library.add(drive::gamePack(), {});
    double best = INFINITY;
    for (int round = 0; round < 3; ++round) {
        const auto mixer = OpenAlAudio::openLoopback();
        if (!mixer)
            throw std::runtime_error("OpenAL has no loopback device");
        const Stopwatch watch;
        const SoundController_Quillaby controller(*mixer, library);
        best = std::min(best, watch.milliseconds());
    }
    return best;
}

double timeLaunch(Size window) {
    const Display display(window);
    const Stopwatch watch;
    const Process game({executableFolder() / "quillaby", "--size",
                        std::to_string(window.width) + "x" + std::to_string(window.height)});
    while (!display.showsPicture()) {
        if (watch.milliseconds() > 10'000)
            throw std::runtime_error("the game shows no picture");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return watch.milliseconds();
}

double measurePeakMemory(Size size) {
    const Display display(size);
    Playthrough game(1, size);
    Options options;
    options.size = size;
    Window window(options); // after the game, which it must not outlive while it may still be decoding its pictures
    if (!window.failure().empty())
        throw std::runtime_error(window.failure());
    std::optional<Sounds> sounds;
    playWholeGame(game, [&](const drive::Move& move) {
        advance(game, move);
        if (game.root() && !sounds)
            sounds.emplace(game.shell().stage().library());
        window.show(game.shell().draw(), game.shell().stageSize());
    });

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace quillaby::bench
