#include "fuzz/damaged_pack.h"
#include "stage/pack_file.h"
#include "support/small_stage.h"

#include <cstring>

namespace quillaby {
namespace {

Bytes smallPackFile() {
    Pack pack = bakeSmallPack(R"(
eye: {rest: true, layers: [{show: {open: shapes#square, shut: ~}}]}
face:
  frames: 3
  layers:
    - {show: eye, name: eye, frame: {1: open, 2: shut}, x: {1: 0, 3: 9}}
    - {show: eye, follow: eye, frames: 2-3}
    - {area: [0, 0, 9, 9]}
)");
    pack.letterings.push_back({std::vector<int>(Lettering::characters.size()), 20, 0});
    Span& digits = pack.symbols.back().spans.emplace_back(pack.symbols.back().spans.back());
    digits.kind = Span::Kind::text;
    digits.text = "1:0";
    pack.sounds.push_back({"effects/tick", Bytes{1, 2, 3}});
    return writePack(pack);
}

// The pictures and sounds, most of a pack, are not copied out of the file.
TEST(PackFile, WhatIsWrittenIsReadBackWithThePicturesAndSoundsInTheFile) {
    const SharedBytes file = smallPackFile();
    const auto pack = readPack(file);
    ASSERT_TRUE(pack);
    EXPECT_EQ(writePack(*pack), Bytes(file.begin(), file.end()));
    EXPECT_EQ(pack->findSymbol("eye")->frameOf("shut"), 2);

    const auto isInFile = [&](const SharedBytes& bytes) {
        return !bytes.empty() && bytes.begin() >= file.begin() && bytes.end() <= file.end();
    };
    ASSERT_FALSE(pack->pictures.empty());
    for (const Picture& picture : pack->pictures)
        EXPECT_TRUE(isInFile(picture.image.webp)) << picture.name;
    EXPECT_TRUE(isInFile(pack->sounds.front().ogg));
}

TEST(PackFile, EveryCutAndEveryChangedByteIsRefused) {
    const Bytes file = smallPackFile();
    for (std::size_t at = 0; at < file.size(); ++at) {
        Bytes changed = file;
        changed[at] ^= 1 << at % 8;
        EXPECT_FALSE(readPack(changed)) << "changed at " << at;
        EXPECT_FALSE(readPack(Bytes(file.begin(), file.begin() + at))) << "cut at " << at;
    }
}

// The sanitizers are the judges here.
TEST(PackFile, DamageBehindAGoodChecksumIsRefusedOrSafeToPlay) {
    const Bytes file = smallPackFile();
    int refused = 0, played = 0;
    for (std::size_t at = 0; at < file.size(); ++at) {
        for (int value : {0, 1, 3, 0x7f, 0xff}) {
            Bytes changed = file;
            changed[at] = value;
            auto pack = readPack(withFreshChecksum(changed));
            ++(pack ? played : refused);
            if (pack)
                playEverySymbol(std::move(*pack));
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(played, 0);
}

} // namespace
} // namespace quillaby
