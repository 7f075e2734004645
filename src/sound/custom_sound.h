#pragma once

#include "platform/audio.h"

namespace quillaby {

// One playable recording, with its own channel, volume cap and loop flag.
class CustomSound {
public:
    CustomSound(Audio& audio, Audio::Recording recording) : audio_(&audio), recording_(recording) {}

    void setCustomVolume(double cap = 1) { customVolumeMax = cap; }
    void setLoop(bool loops) { isLooping = loops; }

    // A one-shot starts again from its beginning; a running loop goes on untouched.
    void playSound(double baseVolume);
    void stopSound();

    // From 0 to 100. A sound without a channel keeps no volume: its next start takes the base volume.
    void setVolume(double volume);

    bool hasChannel() const { return _channel.has_value(); }
    bool isPlaying() const { return _channel && audio_->isPlaying(*_channel); }
    double volume() const { return _transform; }

private:
    Audio* audio_;
    Audio::Recording recording_;
    std::optional<Audio::Channel> _channel;
    double _transform = 0;
    bool isLooping = false;
    double customVolumeMax = 1;
};

} // namespace quillaby
