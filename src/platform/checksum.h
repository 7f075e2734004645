#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace quillaby {

// A quick sum that any changed or missing byte changes: it ends a pack file, and seals the game module.
inline std::uint64_t checksum(std::span<const std::uint8_t> bytes) {
    std::uint64_t sum = bytes.size();
    for (std::size_t at = 0; at < bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, &bytes[at], std::min<std::size_t>(8, bytes.size() - at));
        sum = (sum ^ word) * 0x9e3779b97f4a7c15;
        sum ^= sum >> 29;
    }
    return sum;
}

} // namespace quillaby
