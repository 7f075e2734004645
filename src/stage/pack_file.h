#pragma once

#include "platform/checksum.h"
#include "stage/pack.h"

namespace quillaby {

Bytes writePack(const Pack& pack);

// Nothing, unless the bytes are a whole pack that is safe to play.
std::optional<Pack> readPack(std::span<const std::uint8_t> file);

} // namespace quillaby
