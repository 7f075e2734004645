/*
 * Builds a WAV file in memory: a header of 44 bytes and then the samples, in 16-bit stereo.
 */
#include "drive/wav.h"

#include <string_view>

namespace quillaby::drive {

Bytes wavOf(std::span<const std::int16_t> stereo, int rate) {
    Bytes file;
    const auto tag = [&](std::string_view text) { std::ranges::copy(text, std::back_inserter(file)); };
    // The lowest byte goes first: 44100 in four bytes is 68, 172, 0, 0. A negative sample keeps
    // its two's complement, so -2 becomes 254, 255.
    const auto number = [&](std::size_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            file.push_back(value >> 8 * byte & 255);
    };
    constexpr int pcm = 1, channels = 2, frameBytes = 4;

    tag("RIFF");
    // This size leaves out the first 8 bytes of the file: 44 - 8 = 36.
    number(36 + stereo.size_bytes(), 4);
    tag("WAVEfmt ");
    number(16, 4);
    number(pcm, 2);
    number(channels, 2);
    number(rate, 4);
    number(rate * frameBytes, 4);
    number(frameBytes, 2);
    number(16, 2);
    tag("data");
    number(stereo.size_bytes(), 4);
    for (std::int16_t sample : stereo)
        number(sample, 2);
    return file;
}

} // namespace quillaby::drive
