#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quillaby {

// The chunks of a WebP file after its header, each with its name, length and padding; one that runs past the end of
// the file is cut there.
inline std::vector<std::span<const std::uint8_t>> webpChunks(std::span<const std::uint8_t> webp) {
    std::vector<std::span<const std::uint8_t>> chunks;
    for (std::size_t at = 12; at + 8 <= webp.size();) {
        const std::uint32_t length = webp[at + 4] | webp[at + 5] << 8 | webp[at + 6] << 16 | webp[at + 7] << 24;
        const std::size_t end = std::min(webp.size(), at + 8 + std::size_t{length} + (length & 1));
        chunks.push_back(webp.subspan(at, end - at));
        at = end;
    }
    return chunks;
}

inline std::string_view webpChunkName(std::span<const std::uint8_t> chunk) {
    return {reinterpret_cast<const char*>(chunk.data()), 4};
}

} // namespace quillaby
