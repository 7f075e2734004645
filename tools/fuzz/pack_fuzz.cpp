// Feeds the pack reader damaged packs, and plays every symbol of those that it takes.
// The checksum is made good first, or nearly every input would stop at it.

#include "fuzz/damaged_pack.h"

using namespace quillaby;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto pack = readPack(withFreshChecksum(Bytes(data, data + size))))
        playEverySymbol(std::move(*pack));
    return 0;
}
