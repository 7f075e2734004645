#pragma once

#include "platform/headless/headless_platform.h"
#include "stage/pack_file.h"
#include "stage/stage.h"

#include <cstring>

namespace quillaby {

// The pack with its last bytes made the checksum of the others, so that damage is not stopped by the checksum alone.
inline Bytes withFreshChecksum(Bytes file) {
    if (std::uint64_t sum = 0; file.size() >= sizeof sum) {
        sum = checksum(std::span(file).first(file.size() - sizeof sum));
        std::memcpy(&file[file.size() - sizeof sum], &sum, sizeof sum);
    }
    return file;
}

// Makes every symbol of a pack, and touches, measures, draws and plays them for a few frames: what a damaged pack
// that the reader took must survive.
inline void playEverySymbol(Pack pack) {
    HeadlessPlatform platform;
    Stage stage(platform);
    stage.addPack(std::make_shared<Pack>(std::move(pack)), {});
    for (std::string_view symbol : stage.library().symbolNames())
        stage.root().addChild(stage.make(symbol));
    for (int frame = 0; frame < 4; ++frame) {
        stage.touch({Touch::Phase::down, {15, 15}});
        stage.root().bounds();
        stage.draw();
        stage.tick();
    }
}

} // namespace quillaby
