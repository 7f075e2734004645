/*
 * Stands in for a real device: the owner sets the public device fields, the game reads them
 * through the overrides, and what the game asks for lands in the public record. Time moves only in
 * `passTime`, which advances the sound and then answers module requests with `loader`. Nothing
 * here clears the record.
 */
#pragma once

#include "platform/headless/virtual_audio.h"
#include "platform/native/module_requests.h"

#include <set>

namespace quillaby {

// A device without a screen or speakers, on virtual time. It records what the game asks of it.
class HeadlessPlatform final : public Platform {
public:
    Size screenSize() const override { return screen; }
    bool isArm() const override { return arm; }
    std::uint64_t randomSeed() const override { return seed; }
    VirtualAudio& audio() override { return audio_; }

    void loadModule(std::string_view name, std::function<void(std::optional<Module>)> done) override {
        requests_.add(name, std::move(done));
    }

    void openLink(std::string_view url) override { links.emplace_back(url); }
    void setCursor(Cursor shown) override { cursor = shown; }
    void keepAwake() override { keptAwake = true; }
    // Only sets a flag; whoever drives the frames has to look at it and stop.
    void quit() override { hasQuit = true; }
    void reportError(std::string_view message) override { errors.emplace_back(message); }
    // Kept in a set, so a repeated miss is recorded once, whereas repeated errors are all kept.
    void reportMiss(std::string_view miss) override { misses.emplace(miss); }

    // The time between two frames.
    void passTime() {
        audio_.tick();
        requests_.answer(loader);
    }

    // The device.
    Size screen{800, 480};
    bool arm = false;
    std::uint64_t seed = 1;
    // Finds no module until it is replaced.
    ModuleRequests::Loader loader = [](const std::string&) { return std::nullopt; };

    // The record.
    std::vector<std::string> links, errors;
    std::set<std::string> misses;
    Cursor cursor = Cursor::arrow;
    bool keptAwake = false;
    bool hasQuit = false;

private:
    VirtualAudio audio_;
    ModuleRequests requests_;
};

} // namespace quillaby
