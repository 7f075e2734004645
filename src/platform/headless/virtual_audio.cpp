/*
 * Keeps the playing channels as tick counts, so their positions and ends follow from `tick` alone.
 * While listening, an OpenAL loopback mixer shadows the same channels, and each tick appends its
 * samples to `heard_`. The `mixed` handles belong to that mixer: they are made in `mix` and
 * dropped together with it, while the channels play on by their ticks.
 */
#include "platform/headless/virtual_audio.h"

#include "platform/native/vorbis.h"
#include "platform/platform.h"

#include <utility>

namespace quillaby {

Audio::Recording VirtualAudio::load(std::span<const std::uint8_t> ogg, Decoding) {
    // Only the span is kept, so the bytes must outlive this object. The recording's number is its
    // index in `sources_`.
    sources_.push_back({ogg, {}, {}});
    return static_cast<Recording>(sources_.size() - 1);
}

double VirtualAudio::secondsOf(Recording recording) {
    Source& source = sources_[static_cast<int>(recording)];
    // The file is opened when its length is first needed, and the result is kept for later calls.
    if (!source.seconds) {
        const Vorbis vorbis(source.ogg);
        source.seconds = static_cast<double>(vorbis.frames()) / vorbis.rate();
    }
    return *source.seconds;
}

std::optional<Audio::Channel> VirtualAudio::play(Recording recording, int repeats, double volume) {
    if (!(secondsOf(recording) > 0))
        return std::nullopt;
    // Numbers start at 1 and are not reused, so an old channel cannot reach a newer sound.
    const auto channel = static_cast<Channel>(++channelsGiven_);
    mix(playing_.emplace(channel, Playing{recording, repeats, volume}).first->second);
    return channel;
}

void VirtualAudio::stop(Channel channel) {
    if (const auto stopped = playing_.extract(channel); stopped && stopped.mapped().mixed)
        mixer_->stop(*stopped.mapped().mixed);
}

void VirtualAudio::stopAll() {
    while (!playing_.empty())
        stop(playing_.begin()->first);
}

void VirtualAudio::setVolume(Channel channel, double volume) {
    if (!isPlaying(channel))
        return;
    Playing& playing = playing_.at(channel);
    playing.volume = volume;
    if (playing.mixed)
        mixer_->setVolume(*playing.mixed, volume);
}

double VirtualAudio::position(Channel channel) {
    // In milliseconds, counted on through the repeats: a one-second recording in the middle of its
    // second round is at 1500, not 500.
    return isPlaying(channel) ? 1000.0 * playing_.at(channel).ticks / ticksPerSecond : 0;
}

void VirtualAudio::tick() {
    if (mixer_) {
        // Two samples a frame, left and right.
        constexpr std::size_t samples = 2 * OpenAlAudio::mixRate / ticksPerSecond;
        heard_.resize(heard_.size() + samples);
        // Rendered before the counts move and finished channels go, so that a sound's last tick is
        // heard.
        mixer_->render(std::span(heard_).last(samples));
    }
    for (auto& [channel, playing] : playing_)
        ++playing.ticks;
    std::erase_if(playing_, [this](const auto& entry) {
        const Playing& playing = entry.second;
        // `repeats` counts the rounds after the first: half a second with one repeat lasts 0.5 * 2
        // = 1 second of ticks.
        return playing.ticks >= secondsOf(playing.recording) * (playing.repeats + 1) * ticksPerSecond;
    });
}

void VirtualAudio::mix(Playing& playing) {
    if (!mixer_)
        return;
    Source& source = sources_[static_cast<int>(playing.recording)];
    if (!source.mixed)
        source.mixed = mixer_->load(source.ogg, Decoding::whilePlaying);
    // Starts at the channel's present tick, so a sound that began before the listening joins in
    // midway.
    playing.mixed = mixer_->playFrom(*source.mixed, playing.repeats, playing.volume,
                                     static_cast<double>(playing.ticks) / ticksPerSecond);
}

bool VirtualAudio::startListening() {
    mixer_ = OpenAlAudio::openLoopback();
    for (auto& [channel, playing] : playing_)
        mix(playing);
    return mixer_ != nullptr;
}

std::vector<std::int16_t> VirtualAudio::stopListening() {
    mixer_.reset();
    for (Source& source : sources_)
        source.mixed.reset();
    for (auto& [channel, playing] : playing_)
        playing.mixed.reset();
    // Hands over the samples and leaves `heard_` empty for the next listening.
    return std::exchange(heard_, {});
}

} // namespace quillaby
