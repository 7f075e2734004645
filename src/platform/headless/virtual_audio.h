#pragma once

#include "platform/native/openal_audio.h"

namespace quillaby {

// Channels that play on virtual time. Nothing is decoded or mixed, except while someone listens.
class VirtualAudio final : public Audio {
public:
    Recording load(std::span<const std::uint8_t> ogg, Decoding decoding) override;
    std::optional<Channel> play(Recording recording, int repeats, double volume) override;
    void stop(Channel channel) override;
    void stopAll() override;
    void setVolume(Channel channel, double volume) override;
    bool isPlaying(Channel channel) override { return playing_.contains(channel); }
    double position(Channel channel) override;

    void tick();

    // The ticks in between are mixed by OpenAL, as on the desktop, into stereo at its `mixRate`.
    bool startListening();
    std::vector<std::int16_t> stopListening();

private:
    struct Source {
        std::span<const std::uint8_t> ogg;
        std::optional<double> seconds;
        std::optional<Recording> mixed;
    };

    struct Playing {
        Recording recording;
        int repeats;
        double volume;
        int ticks = 0;
        std::optional<Channel> mixed{};
    };

    double secondsOf(Recording recording);
    void mix(Playing& playing);

    std::vector<Source> sources_;
    std::map<Channel, Playing> playing_;
    int channelsGiven_ = 0;
    std::unique_ptr<OpenAlAudio> mixer_;
    std::vector<std::int16_t> heard_;
};

} // namespace quillaby
