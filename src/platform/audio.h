#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quillaby {

class Audio {
public:
    enum class Recording : int {};
    enum class Channel : int {}; // never used twice, so calls on one that has ended do nothing
    enum class Decoding { atOnce, whilePlaying };

    virtual ~Audio() = default;

    // `ogg` must outlive its playing. A recording that cannot be decoded never gets a channel.
    virtual Recording load(std::span<const std::uint8_t> ogg, Decoding decoding) = 0;

    // The same as `load` on each in turn, though a device may decode them side by side.
    virtual std::vector<Recording> loadAll(std::span<const std::span<const std::uint8_t>> oggs, Decoding decoding) {
        std::vector<Recording> recordings;
        for (const auto ogg : oggs)
            recordings.push_back(load(ogg, decoding));
        return recordings;
    }

    // Plays it once, and then `repeats` times more. A volume above 1 amplifies.
    virtual std::optional<Channel> play(Recording recording, int repeats, double volume) = 0;

    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual bool isPlaying(Channel channel) = 0;

    // Milliseconds since the channel started.
    virtual double position(Channel channel) = 0;
};

} // namespace quillaby
