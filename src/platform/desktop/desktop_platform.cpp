#include "platform/desktop/desktop_platform.h"

#include "platform/desktop/quietly.h"
#include "platform/desktop/shared_object.h"
#include "platform/native/files.h"

#include <SDL.h>

#include <cstdio>
#include <random>

namespace quillaby {
namespace {

constexpr Uint64 tickMilliseconds = 1000 / ticksPerSecond;
// Up to this much of the time that a stall lost is made up for, at twice the speed, so that the game's seconds keep to
// the clock's and to its sounds. The rest of a longer one, a window dragged or the machine asleep, is not.
constexpr Uint64 catchUpMilliseconds = 500;

} // namespace

void DesktopPlatform::run(App& app) {
    for (Uint64 due = SDL_GetTicks64(); running_;) {
        window_.show(app.draw(), app.stageSize());

        const Uint64 now = SDL_GetTicks64();
        due = std::max(due, now - std::min(now, catchUpMilliseconds)) + tickMilliseconds;
        const Uint64 next = std::max(due, now + tickMilliseconds / 2);
        SDL_Event event;
        const auto timeLeft = [&] { return static_cast<int>(next - std::min(next, SDL_GetTicks64())); };
        while (running_ && SDL_WaitEventTimeout(&event, timeLeft()))
            handle(event, app);

        requests_.answer([this](const std::string& name) { return openModule(name); });
        app.tick();
        if (speakers_)
            speakers_->pump();
    }
    // The recordings and the pictures belong to the app, which may now go: no voice or decoder may still be reading
    // them.
    if (speakers_)
        speakers_->stopAll();
    window_.forgetImages();
}

void DesktopPlatform::handle(const SDL_Event& event, App& app) {
    const Size stage = app.stageSize(), screen = window_.size();
    const auto finger = [&](Touch::Phase phase) {
        app.touch({phase, {event.tfinger.x * stage.width, event.tfinger.y * stage.height}, event.tfinger.fingerId});
    };
    const auto mouse = [&](Touch::Phase phase, float x, float y) {
        app.touch({phase, {x * stage.width / screen.width, y * stage.height / screen.height}, Touch::mouse});
    };

    switch (event.type) {
    case SDL_QUIT:
        return quit();
    case SDL_FINGERDOWN:
        return finger(Touch::Phase::down);
    case SDL_FINGERMOTION:
        return finger(Touch::Phase::move);
    case SDL_FINGERUP:
        return finger(Touch::Phase::up);
    case SDL_MOUSEMOTION:
        return mouse(Touch::Phase::move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.button.state == SDL_PRESSED ? Touch::Phase::down : Touch::Phase::up, event.button.x,
                  event.button.y);
        return;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat && !app.back())
            quit();
        return;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return app.activate();
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return app.deactivate();
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window_.forgetPicture();
            return app.screenResized();
        case SDL_WINDOWEVENT_EXPOSED:
            return window_.forgetPicture();
        }
    }
}

std::uint64_t DesktopPlatform::randomSeed() const {
    return std::random_device()();
}

// Opened when first needed, which keeps the launch quick.
Audio& DesktopPlatform::audio() {
    if (!speakers_ && !silence_ && !(speakers_ = quietly(OpenAlAudio::openSpeakers))) {
        reportError("no sound device; playing silently");
        silence_.emplace();
    }
    return speakers_ ? static_cast<Audio&>(*speakers_) : *silence_;
}

void DesktopPlatform::loadModule(std::string_view name, std::function<void(std::optional<Module>)> done) {
    requests_.add(name, std::move(done));
}

std::optional<Module> DesktopPlatform::openModule(const std::string& name) const {
    const std::string fileName = name + ".so";
    auto pack = mapFile(folder_ / (name + ".pack"));
    auto findEntry = pack ? openSharedObject(folder_ / fileName) : nullptr;
    if (!findEntry)
        return std::nullopt;
    return Module{fileName, std::move(*pack), std::move(findEntry)};
}

void DesktopPlatform::openLink(std::string_view url) {
    SDL_OpenURL(std::string(url).c_str());
}

void DesktopPlatform::keepAwake() {
    SDL_DisableScreenSaver();
}

void DesktopPlatform::reportError(std::string_view message) {
    std::fprintf(stderr, "quillaby: %.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace quillaby
