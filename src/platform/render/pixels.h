#pragma once

#include <cstdint>
#include <cstring>

// Arithmetic on four premultiplied ARGB pixels at once. The compiler turns it into SSE2, NEON or plain code.

namespace quillaby {

using Pixel = std::uint32_t;
using Pixels [[gnu::vector_size(16)]] = Pixel;
using Ints [[gnu::vector_size(16)]] = std::int32_t;
using Floats [[gnu::vector_size(16)]] = float;
using Shorts [[gnu::vector_size(16)]] = std::uint16_t;

inline Pixels load(const Pixel* from) {
    Pixels pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}

// Two neighbours from each place.
inline Pixels loadPairs(const Pixel* first, const Pixel* second) {
    using Pairs [[gnu::vector_size(16)]] = std::uint64_t;
    std::uint64_t pairs[2];
    std::memcpy(&pairs[0], first, sizeof pairs[0]);
    std::memcpy(&pairs[1], second, sizeof pairs[1]);
    return Pixels(Pairs{pairs[0], pairs[1]});
}

inline void store(Pixel* to, Pixels pixels) {
    std::memcpy(to, &pixels, sizeof pixels);
}

inline Floats floatsOf(Pixels numbers) {
    return __builtin_convertvector(Ints(numbers), Floats);
}

inline Pixels rounded(Floats numbers) {
    return Pixels(__builtin_convertvector(numbers + 0.5f, Ints));
}

// Between zero and `most`.
inline Floats clamped(Floats numbers, float most) {
    const Floats low{}, high = low + most;
    numbers = numbers > low ? numbers : low;
    return numbers < high ? numbers : high;
}

// A factor for each pixel, from 0 to 256 for all of it.
struct Share {
    Shorts factors;

    explicit Share(Pixels each) : factors(Shorts(each | each << 16)) {}
};

// The channels with room to be multiplied.
struct Channels {
    Shorts blueRed, greenAlpha;

    static Channels of(Pixels pixels) {
        const auto pairs = Shorts(pixels);
        return {pairs & 255, pairs >> 8};
    }

    Pixels packed() const { return Pixels(blueRed | greenAlpha << 8); }
    Pixels alpha() const { return Pixels(greenAlpha) >> 16; }

    Channels operator+(Channels other) const { return {blueRed + other.blueRed, greenAlpha + other.greenAlpha}; }

    Channels operator*(Share share) const {
        return {(blueRed * share.factors + 128) >> 8, (greenAlpha * share.factors + 128) >> 8};
    }
};

// `share` of the way from one to the other.
inline Channels between(Channels from, Channels to, Share share) {
    const auto mixed = [&](Shorts a, Shorts b) { return ((a << 8) + (b - a) * share.factors + 128) >> 8; };
    return {mixed(from.blueRed, to.blueRed), mixed(from.greenAlpha, to.greenAlpha)};
}

inline Pixels over(Channels upper, Pixels lower) {
    const Shorts showing = Share(255 - upper.alpha()).factors;
    const auto dimmed = [&](Shorts channels) {
        const Shorts product = channels * showing + 128;
        return (product + (product >> 8)) >> 8; // divides by 255
    };
    const Channels beneath = Channels::of(lower);
    return (upper + Channels{dimmed(beneath.blueRed), dimmed(beneath.greenAlpha)}).packed();
}

} // namespace quillaby
