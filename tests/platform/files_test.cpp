/*
 * Checks that a mapped file gives the same bytes before and after letGo, that a part of it
 * outlives both the mapping object and the file's name on disk, and that a missing file is told
 * apart from an empty one.
 */
#include "platform/native/files.h"

#include <gmock/gmock.h>

namespace quillaby {
namespace {

TEST(MappedFile, HoldsTheFileWhileAnyPartIsHeldAndReadsItAgainAfterLettingGo) {
    Bytes written(5 << 20); // over a few of the system's large pages
    for (std::size_t at = 0; at < written.size(); ++at)
        written[at] = at * 7 % 251;
    const auto file = std::filesystem::path(testing::TempDir()) / "mapped.bin";
    ASSERT_TRUE(writeFile(file, written));

    SharedBytes last;
    {
        const auto mapped = mapFile(file);
        ASSERT_TRUE(mapped);
        EXPECT_TRUE(std::ranges::equal(*mapped, written));
        mapped->letGo();
        EXPECT_TRUE(std::ranges::equal(*mapped, written));
        // The 100 bytes asked for run past the end, so the part is cut to the 10 that are left.
        last = mapped->part(written.size() - 10, 100);
    }
    std::filesystem::remove(file);
    EXPECT_TRUE(std::ranges::equal(last, std::span(written).last(10)));
}

TEST(MappedFile, AMissingFileIsNothingAndAnEmptyOneIsEmpty) {
    const auto folder = std::filesystem::path(testing::TempDir());
    EXPECT_FALSE(mapFile(folder / "nowhere.bin"));
    ASSERT_TRUE(writeFile(folder / "empty.bin", {}));
    const auto empty = mapFile(folder / "empty.bin");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

} // namespace
} // namespace quillaby
