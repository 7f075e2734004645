#pragma once

#include "stage/pack.h"

namespace quillaby {

Bytes writePack(const Pack& pack);

// Nothing, unless the bytes are a whole pack that is safe to play.
std::optional<Pack> readPack(std::span<const std::uint8_t> file);

// The checksum that ends a pack file.
std::uint64_t checksum(std::span<const std::uint8_t> bytes);

} // namespace quillaby
