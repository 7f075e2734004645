#pragma once

#include "platform/audio.h"

#include <map>
#include <memory>
#include <vector>

namespace quillaby {

// Playback on OpenAL Soft. Every channel is fed in small pieces, so `pump` must be called each frame.
class OpenAlAudio final : public Audio {
public:
    static constexpr int mixRate = 44'100;

    // Null without a device. One can be open at a time.
    static std::unique_ptr<OpenAlAudio> openSpeakers();
    static std::unique_ptr<OpenAlAudio> openLoopback(); // it plays only as far as `render` asks

    ~OpenAlAudio() override;

    Recording load(std::span<const std::uint8_t> ogg, Decoding decoding) override;
    std::vector<Recording> loadAll(std::span<const std::span<const std::uint8_t>> oggs, Decoding decoding) override;
    std::optional<Channel> play(Recording recording, int repeats, double volume) override;
    void stop(Channel channel) override;
    void stopAll() override;
    void setVolume(Channel channel, double volume) override;
    bool isPlaying(Channel channel) override;
    double position(Channel channel) override;

    // As if it had been started `seconds` ago.
    std::optional<Channel> playFrom(Recording recording, int repeats, double volume, double seconds);

    void pump();
    void render(std::span<std::int16_t> stereo);

private:
    struct Device;
    struct Source;
    class Voice;

    explicit OpenAlAudio(std::unique_ptr<Device> device);
    Recording keep(std::unique_ptr<Source> source);

    std::unique_ptr<Device> device_;
    std::vector<std::unique_ptr<Source>> sources_;
    std::map<Channel, std::unique_ptr<Voice>> voices_;
    int channelsGiven_ = 0;
};

} // namespace quillaby
