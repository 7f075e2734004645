/*
 * Starts and stops one recording and sets its volume, on a channel that is held from playSound
 * until stopSound.
 */
#include "sound/custom_sound.h"

namespace quillaby {
namespace {

constexpr int loopRepeats = 9999;

} // namespace

void CustomSound::playSound(double baseVolume) {
    if (isLooping && _channel && audio_->position(*_channel) > 0)
        return;
    stopSound();
    // The base volume is a fraction here, while setVolume takes percent: with a cap of 0.8, a base
    // of 0.5 and a volume of 50 both give 0.4.
    _transform = baseVolume * customVolumeMax;
    _channel = audio_->play(recording_, isLooping ? loopRepeats : 0, _transform);
}

void CustomSound::stopSound() {
    if (_channel)
        audio_->stop(*_channel);
    _channel.reset();
}

void CustomSound::setVolume(double volume) {
    if (!_channel)
        return;
    _transform = volume * customVolumeMax / 100;
    audio_->setVolume(*_channel, _transform);
}

} // namespace quillaby
