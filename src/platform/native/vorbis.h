#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct stb_vorbis;

namespace quillaby {

// Decodes an Ogg Vorbis recording from memory.
class Vorbis {
public:
    explicit Vorbis(std::span<const std::uint8_t> ogg);

    bool isReadable() const { return frames_ > 0; }
    int channels() const { return channels_; }
    int rate() const { return rate_; }
    int frames() const { return frames_; }

    // Fills `samples` with interleaved channels; returns how many it wrote, which is fewer at the end.
    std::size_t read(std::span<std::int16_t> samples);
    void seek(int frame);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder_;
    int channels_ = 1;
    int rate_ = 1;
    int frames_ = 0;
};

} // namespace quillaby
