/*
 * Checks how the command line becomes Options, and which message each faulty one leaves in
 * mistake.
 */
#include "platform/desktop/options.h"

#include <gmock/gmock.h>

namespace quillaby {
namespace {

// The parser takes pointers to writable text, so they point into this function's own copy of the
// words, which lives until it returns. No program name comes first.
Options parsed(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    return parseOptions(arguments);
}

TEST(Options, TheWindowIsChosenOnTheCommandLine) {
    const Options options = parsed({"--fullscreen", "--size", "1024x768"});
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.size, (Size{1024, 768}));
    EXPECT_TRUE(options.mistake.empty());
    EXPECT_TRUE(parsed({"--help"}).help);
    EXPECT_TRUE(parsed({"--version"}).version);
    EXPECT_EQ(parsed({}).size, (Size{1280, 768}));
}

TEST(Options, AnythingElseIsAMistakeThatSaysWhat) {
    // The sizes fail each in their own way: absent, without a height, zero, with text after it, or
    // too wide. A value must be a word of its own, so "--size=800x480" is unknown as a whole.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--bogus"}, "unknown option '--bogus'; try --help"},
        {{"--size"}, "--size needs a size such as 1280x720"},
        {{"--size", "800"}, "--size needs a size such as 1280x720"},
        {{"--size", "0x0"}, "--size needs a size such as 1280x720"},
        {{"--size", "800x480x"}, "--size needs a size such as 1280x720"},
        {{"--size", "99999x480"}, "--size needs a size such as 1280x720"},
        {{"--size=800x480"}, "unknown option '--size=800x480'; try --help"},
    };
    for (const auto& [words, mistake] : cases)
        EXPECT_EQ(parsed(words).mistake, mistake) << words.front();
}

} // namespace
} // namespace quillaby
