/*
 * Checks that a module opens only while its seal is whole, using the built one and damaged copies
 * of it in the temporary folder.
 */
#include "platform/desktop/shared_object.h"
#include "platform/native/files.h"

#include <gmock/gmock.h>

namespace quillaby {
namespace {

// The game module that the build made and sealed, beside the tests.
const Bytes& builtModule() {
    // Read once and shared by the tests. A file that cannot be read becomes an empty module, which
    // fails the first check of either test.
    static const Bytes module = readFile(executableFolder() / "Quillaby.so").value_or(Bytes{});
    return module;
}

TEST(SharedObject, TheBuiltModuleIsSealedAndOpensWithItsEntry) {
    ASSERT_TRUE(isSealed(builtModule()));
    // Sealing what is sealed already changes nothing.
    EXPECT_EQ(sealed(builtModule()), builtModule());
    const auto findEntry = openSharedObject(executableFolder() / "Quillaby.so");
    ASSERT_TRUE(findEntry);
    EXPECT_NE(findEntry("Quillaby"), nullptr);
    EXPECT_EQ(findEntry("Nobody"), nullptr);
}

TEST(SharedObject, AMissingCutChangedOrUnsealedCopyIsNeverOpened) {
    const Bytes& module = builtModule();
    ASSERT_GT(module.size(), 1000u);
    Bytes changed = module;
    // A single flipped bit in the middle is enough to break the seal.
    changed[module.size() / 2] ^= 0x10;
    Bytes unsealed = module;
    // The seal is the last 12 bytes. Sealing the rest again must give back the built module, which
    // the last check of this test proves.
    unsealed.resize(module.size() - 12);

    const std::pair<const char*, Bytes> copies[] = {
        {"changed", changed},
        {"cut", Bytes(module.begin(), module.begin() + module.size() / 2)},
        {"unsealed", unsealed},
        {"empty", {}},
    };
    for (const auto& [name, bytes] : copies) {
        const auto file = std::filesystem::path(testing::TempDir()) / (std::string("module-") + name + ".so");
        ASSERT_TRUE(writeFile(file, bytes));
        EXPECT_FALSE(isSealed(bytes)) << name;
        EXPECT_FALSE(openSharedObject(file)) << name;
        std::filesystem::remove(file);
    }
    EXPECT_FALSE(openSharedObject(std::filesystem::path(testing::TempDir()) / "no-such-module.so"));
    EXPECT_EQ(sealed(unsealed), module);
}

} // namespace
} // namespace quillaby
