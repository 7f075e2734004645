#pragma once

#include "platform/platform.h"

#include <map>

namespace quillaby {

// Sound through the page, which decodes and mixes it.
class WebAudio final : public Audio {
public:
    Recording load(std::span<const std::uint8_t> ogg, Decoding decoding) override;
    std::optional<Channel> play(Recording recording, int repeats, double volume) override;
    void stop(Channel channel) override;
    void stopAll() override;
    void setVolume(Channel channel, double volume) override;
    bool isPlaying(Channel channel) override;
    double position(Channel channel) override;

private:
    int recordings_ = 0;
    int channels_ = 0;
};

// A browser, or the app's own web view on a phone.
class WebPlatform final : public Platform {
public:
    using Entries = std::function<const void*(const std::string& name)>;

    WebPlatform(Size screen, bool arm, std::uint64_t seed, Entries entries)
        : screen_(screen), arm_(arm), seed_(seed), entries_(std::move(entries)) {}

    Size screenSize() const override { return screen_; }
    bool isArm() const override { return arm_; }
    std::uint64_t randomSeed() const override { return seed_; }
    Audio& audio() override { return audio_; }
    void loadModule(std::string_view name, std::function<void(std::optional<Module>)> done) override;
    void openLink(std::string_view url) override;
    void setCursor(Cursor cursor) override;
    void keepAwake() override;
    void quit() override;
    void reportError(std::string_view message) override;
    void reportMiss(std::string_view miss) override;

    void resize(Size screen) { screen_ = screen; }

    // The page's answer to a load: the pack's bytes, or nothing if it could not be fetched.
    void moduleLoaded(int request, std::optional<SharedBytes> pack);

private:
    struct Request {
        std::string name;
        std::function<void(std::optional<Module>)> done;
    };

    Size screen_;
    bool arm_;
    std::uint64_t seed_;
    Entries entries_;
    WebAudio audio_;
    std::map<int, Request> requests_;
    int requestsMade_ = 0;
};

} // namespace quillaby
