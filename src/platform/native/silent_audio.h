#pragma once

#include "platform/audio.h"

namespace quillaby {

// For a machine without a sound device: it never has a channel to give.
class SilentAudio final : public Audio {
public:
    Recording load(std::span<const std::uint8_t>, Decoding) override { return {}; }
    std::optional<Channel> play(Recording, int, double) override { return std::nullopt; }
    void stop(Channel) override {}
    void stopAll() override {}
    void setVolume(Channel, double) override {}
    bool isPlaying(Channel) override { return false; }
    double position(Channel) override { return 0; }
};

} // namespace quillaby
