#include "support/playing.h"

namespace quillaby {
namespace {

// Loading the game checks every script against the art; a play-through fails on any miss.
TEST(Start, TapsLeadFromTheLoadingScreenIntoLevel1) {
    Playing game;
    ASSERT_TRUE(game.playTo("menu"));
    EXPECT_LT(game.ticks(), 2 * ticksPerSecond);
    EXPECT_TRUE(game.hears("MUSIC_WELCOME"));
    ASSERT_TRUE(game.playTo("level1"));
    EXPECT_TRUE(game.hears("MUSIC_INGAME1"));
}

} // namespace
} // namespace quillaby
