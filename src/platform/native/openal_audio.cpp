#include "platform/native/openal_audio.h"

#include "platform/native/parallel.h"
#include "platform/native/vorbis.h"

#define AL_ALEXT_PROTOTYPES
#include <al.h>
#include <alc.h>
#include <alext.h>

#include <algorithm>
#include <array>

namespace quillaby {

struct OpenAlAudio::Device {
    // The limiter keeps a mix of amplified sounds from clipping. The game puts no effects on its sounds, so the voices
    // need no sends to them, each of which would hold a great deal.
    Device(ALCdevice* opened, std::vector<ALCint> settings) : device(opened) {
        settings.insert(settings.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
        context = device ? alcCreateContext(device, settings.data()) : nullptr;
        if (context)
            alcMakeContextCurrent(context);
    }

    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

// A recording to be decoded at once is held decoded only if it is as short as the clicks and pops that a child may set
// off again and again. A longer one, such as a word, is decoded as it plays, which starts it within a millisecond
// too, rather than holding some 64 kB for each second of it all game.
struct OpenAlAudio::Source {
    static constexpr double longestDecoded = 0.5; // seconds

    Source(std::span<const std::uint8_t> recording, Decoding decoding) : ogg(recording) {
        Vorbis vorbis(ogg);
        channels = vorbis.channels();
        rate = vorbis.rate();
        frames = vorbis.frames();
        if (decoding == Decoding::atOnce && frames <= longestDecoded * rate) {
            decoded.resize(std::size_t{1} * frames * channels);
            decoded.resize(vorbis.read(decoded));
            frames = static_cast<int>(decoded.size() / channels);
        }
    }

    std::span<const std::uint8_t> ogg;
    int channels, rate, frames;
    std::vector<std::int16_t> decoded;
};

// One playing of a recording.
class OpenAlAudio::Voice {
public:
    Voice(const Source& source, int repeats, double seconds) : source_(source) {
        const auto skipped = static_cast<std::int64_t>(seconds * source.rate);
        playsLeft_ = repeats + 1 - static_cast<int>(skipped / source.frames);
        framesPlayed_ = skipped;
        if (source.decoded.empty())
            stream_.emplace(source.ogg);
        seek(static_cast<int>(skipped % source.frames));

        alGetError();
        alGenSources(1, &id_);
        alGenBuffers(std::ssize(buffers_), buffers_.data());
        exists_ = alGetError() == AL_NO_ERROR;
        alSourcef(id_, AL_MAX_GAIN, 16); // or no gain above 1 would amplify
        if (source.channels == 2)
            alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        for (ALuint buffer : buffers_)
            enqueue(buffer);
    }

    Voice(const Voice&) = delete;

    ~Voice() {
        alDeleteSources(1, &id_);
        alDeleteBuffers(std::ssize(buffers_), buffers_.data());
    }

    bool isAlive() const { return exists_ && (get(AL_BUFFERS_QUEUED) > get(AL_BUFFERS_PROCESSED) || playsLeft_ > 0); }
    void setVolume(double volume) { alSourcef(id_, AL_GAIN, static_cast<float>(volume)); }
    double position() const { return 1000.0 * (framesPlayed_ + get(AL_SAMPLE_OFFSET)) / source_.rate; }

    // Also starts it, and starts it again if a stall let it run dry. A source that has stopped counts all its pieces
    // as played, even those queued since.
    void pump() {
        const bool stopped = get(AL_SOURCE_STATE) != AL_PLAYING;
        for (int played = get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(id_, 1, &buffer);
            framesPlayed_ += pieceFrames();
            enqueue(buffer);
        }
        if (stopped && get(AL_BUFFERS_QUEUED) > 0)
            alSourcePlay(id_);
    }

private:
    int pieceFrames() const { return source_.rate / 8 + 1; }

    ALint get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(id_, property, &value);
        return value;
    }

    void seek(int frame) {
        cursor_ = std::min(std::size_t{1} * frame * source_.channels, source_.decoded.size());
        if (stream_)
            stream_->seek(frame);
    }

    std::size_t read(std::span<std::int16_t> samples) {
        if (stream_)
            return stream_->read(samples);
        const std::size_t count = std::min(samples.size(), source_.decoded.size() - cursor_);
        std::copy_n(source_.decoded.begin() + cursor_, count, samples.begin());
        cursor_ += count;
        return count;
    }

    // A piece runs across a loop's seam.
    void enqueue(ALuint buffer) {
        std::vector<std::int16_t> piece(pieceFrames() * source_.channels);
        std::size_t filled = 0;
        while (filled < piece.size() && playsLeft_ > 0) {
            filled += read(std::span(piece).subspan(filled));
            if (filled < piece.size() && --playsLeft_ > 0)
                seek(0);
        }
        if (filled == 0)
            return;
        alBufferData(buffer, source_.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, piece.data(),
                     static_cast<ALsizei>(filled * sizeof piece[0]), source_.rate);
        alSourceQueueBuffers(id_, 1, &buffer);
    }

    const Source& source_;
    std::optional<Vorbis> stream_;
    std::size_t cursor_ = 0;
    int playsLeft_ = 0;
    std::int64_t framesPlayed_ = 0;
    ALuint id_ = 0;
    std::array<ALuint, 4> buffers_{};
    bool exists_ = false;
};

OpenAlAudio::OpenAlAudio(std::unique_ptr<Device> device) : device_(std::move(device)) {}

OpenAlAudio::~OpenAlAudio() = default;

std::unique_ptr<OpenAlAudio> OpenAlAudio::openSpeakers() {
    auto device = std::make_unique<Device>(alcOpenDevice(nullptr), std::vector<ALCint>{});
    return std::unique_ptr<OpenAlAudio>(device->context ? new OpenAlAudio(std::move(device)) : nullptr);
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::openLoopback() {
    const std::vector<ALCint> format = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                        ALC_SHORT_SOFT,           ALC_FREQUENCY,   mixRate};
    auto device = std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    return std::unique_ptr<OpenAlAudio>(device->context ? new OpenAlAudio(std::move(device)) : nullptr);
}

Audio::Recording OpenAlAudio::load(std::span<const std::uint8_t> ogg, Decoding decoding) {
    return keep(std::make_unique<Source>(ogg, decoding));
}

// Decoding the effects takes most of the time the game needs to start, and each core can take some.
std::vector<Audio::Recording> OpenAlAudio::loadAll(std::span<const std::span<const std::uint8_t>> oggs,
                                                   Decoding decoding) {
    std::vector<std::unique_ptr<Source>> sources(oggs.size());
    inParallel(oggs.size(),
               [&](std::size_t index) { sources[index] = std::make_unique<Source>(oggs[index], decoding); });
    std::vector<Recording> recordings;
    for (auto& source : sources)
        recordings.push_back(keep(std::move(source)));
    return recordings;
}

Audio::Recording OpenAlAudio::keep(std::unique_ptr<Source> source) {
    sources_.push_back(std::move(source));
    return static_cast<Recording>(sources_.size() - 1);
}

std::optional<Audio::Channel> OpenAlAudio::play(Recording recording, int repeats, double volume) {
    return playFrom(recording, repeats, volume, 0);
}

std::optional<Audio::Channel> OpenAlAudio::playFrom(Recording recording, int repeats, double volume, double seconds) {
    const Source& source = *sources_[static_cast<int>(recording)];
    if (source.frames == 0)
        return std::nullopt;
    auto voice = std::make_unique<Voice>(source, repeats, seconds);
    if (!voice->isAlive())
        return std::nullopt;
    voice->setVolume(volume);
    voice->pump();
    return voices_.emplace(static_cast<Channel>(++channelsGiven_), std::move(voice)).first->first;
}

void OpenAlAudio::stop(Channel channel) {
    voices_.erase(channel);
}

void OpenAlAudio::stopAll() {
    voices_.clear();
}

void OpenAlAudio::setVolume(Channel channel, double volume) {
    if (isPlaying(channel))
        voices_[channel]->setVolume(volume);
}

bool OpenAlAudio::isPlaying(Channel channel) {
    return voices_.contains(channel) && voices_[channel]->isAlive();
}

double OpenAlAudio::position(Channel channel) {
    return isPlaying(channel) ? voices_[channel]->position() : 0;
}

void OpenAlAudio::pump() {
    for (const auto& [channel, voice] : voices_)
        voice->pump();
    std::erase_if(voices_, [](const auto& entry) { return !entry.second->isAlive(); });
}

void OpenAlAudio::render(std::span<std::int16_t> stereo) {
    pump();
    alcRenderSamplesSOFT(device_->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

} // namespace quillaby
