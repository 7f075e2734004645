// Feeds the pack reader damaged packs, and plays every symbol of those that it takes.
// The checksum is made good first, or nearly every input would stop at it.

#include "platform/headless/headless_platform.h"
#include "stage/pack_file.h"
#include "stage/stage.h"

#include <cstring>

using namespace quillaby;

namespace {

void playEverySymbol(Pack pack) {
    HeadlessPlatform platform;
    Stage stage(platform);
    stage.addPack(std::make_shared<Pack>(std::move(pack)), {});
    for (std::string_view symbol : stage.library().symbolNames())
        stage.root().addChild(stage.make(symbol));
    for (int frame = 0; frame < 3; ++frame) {
        stage.touch({Touch::Phase::down, {15, 15}});
        stage.root().bounds();
        stage.draw();
        stage.tick();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes file(data, data + size);
    if (std::uint64_t sum = 0; file.size() >= sizeof sum) {
        sum = checksum(std::span(file).first(file.size() - sizeof sum));
        std::memcpy(&file[file.size() - sizeof sum], &sum, sizeof sum);
    }
    if (auto pack = readPack(file))
        playEverySymbol(std::move(*pack));
    return 0;
}
