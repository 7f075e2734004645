#pragma once

#include "platform/checksum.h"
#include "stage/pack.h"

namespace quillaby {

Bytes writePack(const Pack& pack);

// Nothing, unless the bytes are a whole pack that is safe to play. Its pictures and sounds are parts of them.
std::optional<Pack> readPack(SharedBytes file);

} // namespace quillaby
