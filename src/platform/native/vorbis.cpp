/*
 * Pulls interleaved 16-bit samples, in at most two channels, out of a recording through
 * stb_vorbis. The constructor settles whether the recording is readable, and reading and seeking
 * do nothing unless it is.
 */
#include "platform/native/vorbis.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>

namespace quillaby {

Vorbis::Vorbis(std::span<const std::uint8_t> ogg) : decoder_(nullptr, stb_vorbis_close) {
    int error = 0;
    // stb_vorbis reads these bytes in place, so they must outlive the decoder.
    if (!ogg.empty())
        decoder_.reset(stb_vorbis_open_memory(ogg.data(), static_cast<int>(ogg.size()), &error, nullptr));
    if (!decoder_)
        return;
    const stb_vorbis_info info = stb_vorbis_get_info(decoder_.get());
    channels_ = std::min(info.channels, 2);
    rate_ = static_cast<int>(info.sample_rate);
    const unsigned frames = stb_vorbis_stream_length_in_samples(decoder_.get());
    constexpr unsigned mostFrames = 48'000 * 600; // a damaged file may claim any length
    // Zero frames marks the recording as unreadable. The limit is 28,800,000 frames, ten minutes
    // at 48,000 a second.
    frames_ = rate_ > 0 && frames <= mostFrames ? static_cast<int>(frames) : 0;
}

std::size_t Vorbis::read(std::span<std::int16_t> samples) {
    if (!isReadable())
        return 0;
    // The library counts samples per channel, so 512 stereo frames are returned as 1024.
    return channels_ * stb_vorbis_get_samples_short_interleaved(decoder_.get(), channels_, samples.data(),
                                                                static_cast<int>(samples.size()));
}

void Vorbis::seek(int frame) {
    if (isReadable())
        frame == 0 ? stb_vorbis_seek_start(decoder_.get()) : stb_vorbis_seek(decoder_.get(), frame);
}

} // namespace quillaby
