/*
 * Checks the things in the room that move and sound when tapped for fun. Their shows must run to
 * the end, leave the demand and the score alone, run side by side, and give way as soon as the
 * story asks for the toy itself.
 */
#include "support/playing_level1.h"

namespace quillaby {
namespace {

TEST(Level1Playthings, EachShowsOffWithItsSoundAndComesToRest) {
    // Each row holds the thing, its sound and the ticks from the first tap until it is back at
    // frame 1.
    const std::tuple<std::string_view, std::string_view, int> shows[] = {
        {"car", "SOUND_CAR", 3 * 30},         {"piano", "SOUND_IPIANO", 3 * 29},
        {"ball", "SOUND_BALLTOSS", 9},        {"clock", "SOUND_MEOW", 3 * 4},
        {"butterfly1", "SOUND_SHAKE", 3 * 8}, {"butterfly2", "SOUND_SHAKE", 3 * 8},
        {"butterfly3", "SOUND_SHAKE", 3 * 8},
    };
    PlayingLevel1 game;
    ASSERT_TRUE(game.playToDemand("h_doll"));
    for (const auto& [name, sound, ticks] : shows) {
        SCOPED_TRACE(name);
        const Ref prop = game.part(name);
        game.tapOn(prop);
        EXPECT_TRUE(game.hears(sound));
        game.tapOn(prop); // it does not start anew
        // The 2 stands for the two taps before the count. The ball needs 9 in all, so 7 are left
        // here; a second tap that started the show anew would make it more.
        EXPECT_EQ(2 + game.ticksUntil([&] { return prop->frame() == 1; }), ticks);
    }
    EXPECT_FALSE(game.hears("SOUND_CAR") || game.hears("SOUND_IPIANO"));
    EXPECT_EQ(game.level().demand(), "h_doll");
    EXPECT_EQ(game.level().gameScore, 200);
}

TEST(Level1Playthings, ButterfliesThatFlyTogetherAllLand) {
    PlayingLevel1 game;
    const Ref butterflies[] = {game.part("butterfly1"), game.part("butterfly2"), game.part("butterfly3")};
    for (const Ref& butterfly : butterflies)
        game.tapOn(butterfly);
    // Three times the 24 ticks of one flight, enough even if they flew one after the other.
    game.tick(3 * 3 * 8);
    for (const Ref& butterfly : butterflies)
        EXPECT_EQ(butterfly->frame(), 1);
}

TEST(Level1Playthings, AToyThatIsAskedForFallsStillAndSilent) {
    const std::tuple<std::string_view, std::string_view, std::string_view> toys[] = {
        {"h_piano1", "piano", "SOUND_IPIANO"},
        {"h_car", "car", "SOUND_CAR"},
    };
    PlayingLevel1 game;
    for (const auto& [demand, name, sound] : toys) {
        SCOPED_TRACE(name);
        // On this seed the piano is put away fourth and the car sixth, after 300 and 500 points.
        // Stopping there lets the toy be tapped for fun just before it is asked for.
        ASSERT_TRUE(game.playUntil([&, next = demand] {
            return game.level().gameScore == (next == "h_car" ? 500 : 300); // she is busy with the toy before it
        }));
        game.tapOn(game.part(name));
        ASSERT_TRUE(game.hears(sound));
        ASSERT_TRUE(game.playToDemand(demand));
        EXPECT_EQ(game.part(name)->frame(), 1);
        EXPECT_FALSE(game.hears(sound));
    }
}

} // namespace
} // namespace quillaby
