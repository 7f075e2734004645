/*
 * Writes a small pack to bytes and checks what the reader accepts. The tests start from the same
 * baked pack, to which a lettering, a text span and a sound are added. An intact file must survive
 * a round trip, and a changed or cut one must be refused. Where the checksum is renewed after the
 * damage, whatever still gets through is played symbol by symbol.
 */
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
    // With parentheses this is one zero for each character; braces would make a list that holds
    // the count.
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
        // Addresses are compared, not contents, so an equal copy fails.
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
        // Flips a single bit that shifts from byte to byte: bit 1 at byte 9, for example.
        changed[at] ^= 1 << at % 8;
        EXPECT_FALSE(readPack(changed)) << "changed at " << at;
        EXPECT_FALSE(readPack(Bytes(file.begin(), file.begin() + at))) << "cut at " << at;
    }
}

// Bands must cover the image from top to bottom, in place of its whole file. What each one holds is up to the decoder.
TEST(PackFile, BandsThatDoNotCoverTheImageAreRefused) {
    const auto withBands = [](std::size_t count, bool andWhole) {
        Pack pack = *readPack(smallPackFile());
        Image& image = pack.pictures.front().image;
        // One row more than two bands hold, so exactly three bands cover it.
        image.size.height = 2 * Image::bandRows + 1;
        image.bands.assign(count, SharedBytes(Bytes{1, 2, 3}));
        if (!andWhole)
            image.webp = {};
        return readPack(writePack(pack)).has_value();
    };
    EXPECT_TRUE(withBands(3, false));
    EXPECT_TRUE(withBands(0, true));
    for (const auto& [count, andWhole] : {std::pair{2, false}, {4, false}, {3, true}, {1, false}})
        EXPECT_FALSE(withBands(count, andWhole)) << count << " bands" << (andWhole ? " and a whole file" : "");
}

// The sanitizers are the judges here.
TEST(PackFile, DamageBehindAGoodChecksumIsRefusedOrSafeToPlay) {
    const Bytes file = smallPackFile();
    int refused = 0, played = 0;
    for (std::size_t at = 0; at < file.size(); ++at) {
        for (int value : {0, 1, 3, 0x7f, 0xff}) {
            Bytes changed = file;
            // A value the byte already has leaves the file intact, so that round is read and
            // played too.
            changed[at] = value;
            auto pack = readPack(withFreshChecksum(changed));
            ++(pack ? played : refused);
            if (pack)
                playEverySymbol(std::move(*pack));
        }
    }
    // If one count stayed at zero, the loop would have tried just one of the two outcomes.
    EXPECT_GT(refused, 0);
    EXPECT_GT(played, 0);
}

} // namespace
} // namespace quillaby
