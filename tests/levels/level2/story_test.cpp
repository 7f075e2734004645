/*
 * Follows level 2 from the broom to the wand and checks its demands, its score and what the hints
 * show, then tries taps that come early, go to the wrong place or are repeated. A test usually
 * lets the auto player reach a demand, then acts by hand and reads the level's state. The order
 * matters, because things such as the cards answer only once they are asked for.
 */
#include "levels/level2/wardrobe.h"

namespace quillaby {
namespace {

using testing::ElementsAre;

TEST(Level2, TapsLeadThroughTheWholeStoryForSixteenHundredPoints) {
    for (int seed = 1; seed <= 20; ++seed) {
        Wardrobe game(seed);
        EXPECT_EQ(game.score(), 800);
        EXPECT_EQ(game.level().levelTime, globals().time2);

        std::vector<std::string_view> demands;
        ASSERT_TRUE(game.playUntil([&] {
            // The condition is polled again and again while a demand stays open, so empty answers
            // and repeats of the last entry are skipped. A demand that came back after another one
            // would still be listed twice.
            const std::string_view demand = game.level().openDemand();
            if (!demand.empty() && (demands.empty() || demands.back() != demand))
                demands.push_back(demand);
            return globals().levelup;
        }));
        EXPECT_THAT(demands,
                    ElementsAre("h_broom", "h_clean", "h_cardboard", "h_pimsy", "h_cupboard", "h_cupboard1", "h_lamp",
                                "h_genie", "h_wand", "h_pimsy32", "h_dress1", "h_pimsy33", "palette", "h_pimsywand"));
        EXPECT_EQ(game.score(), 2400);

        // The seconds left are read while the panel is open, before playing on. With 20 seconds
        // left the bonus is 140 and the total 2540.
        const int bonus = game.level().levelTime * 7;
        ASSERT_TRUE(game.playTo("intro3"));
        EXPECT_EQ(globals().totalScore2, 2400 + bonus);
    }
}

// The game flips and moves the bubble again and again, and its pictures undo each turn.
TEST(Level2, EveryWishHangsOverHerHeadAndReadsTheRightWayRound) {
    Wardrobe game;
    for (std::string_view demand :
         {"h_broom", "h_clean", "h_pimsy", "h_cupboard1", "h_lamp", "h_pimsy33", "h_pimsywand"}) {
        SCOPED_TRACE(demand);
        ASSERT_TRUE(game.playToDemand(demand));
        EXPECT_TRUE(game.level().bubbleHasPopped());

        const Rect bubble = game.level().hint()->bounds();
        const Rect pimsy = game.level().currentBaby->child("hitpimsy")->bounds();
        // The bubble may sit up to 100 to either side of her, but its lower edge has to be within
        // 30 of the top of her hit area.
        EXPECT_NEAR(bubble.center().x, pimsy.center().x, 100);
        EXPECT_NEAR(bubble.y + bubble.height, pimsy.y, 30);
        const auto& pictures = game.part("hint.hint")->children();
        const auto wish = std::ranges::find_if(
            pictures, [](const auto& picture) { return picture->symbolName().starts_with("wardrobe_wish"); });
        ASSERT_NE(wish, pictures.end());
        // This is the horizontal scale after all the parents' turns are combined. An odd number of
        // flips would make it negative and the picture a mirror image.
        EXPECT_GT((*wish)->toStage().a, 0);
    }
}

TEST(Level2, ATapWhereTheHandPointsAlwaysWorks) {
    Wardrobe game;
    for (std::string_view label : {"hand_broom", "hand_pimsydrop21", "hand_cupboard", "hand_pimsy111", "hand_genie",
                                   "ginie_stick", "hand_wanddrop", "drop_pimsy", "hand_pimsydropc"}) {
        ASSERT_TRUE(game.playUntil([&] { return game.level().hand()->label() == label; })) << label;
        // The tap goes to the last child, which is drawn on top. The label must change through the
        // tap itself, since no tick comes between it and the check.
        game.tap(game.level().hand()->children().back()->position());
        EXPECT_NE(game.level().hand()->label(), label);
        game.tick();
    }
}

// The spider's web is the last but one to go. The last goes while the spider drops, while it frightens her, between
// its leaving and the end of her fright, or long after.
TEST(Level2, TheSweepScoresOnceWheneverItEnds) {
    for (int spiderFrame : {15, 24, 31, 60}) {
        SCOPED_TRACE(spiderFrame);
        Wardrobe game;
        ASSERT_TRUE(game.playToDemand("h_clean"));
        // Ticks after each move, so the spider's frames go on while an area is being rubbed.
        const auto rub = [&](std::string_view area, int moves) {
            for (; moves > 0; --moves) {
                game.perform(drive::rub(game.part(area)));
                game.tick();
            }
        };
        rub("hit1", 8);
        rub("hit3", 8);
        // One move short of the eight given to hit1 and hit3, so that a single rub later can end
        // the sweep at a chosen frame.
        rub("hit4", 7);
        rub("hit2", 10); // the spider starts on the sixth move
        EXPECT_EQ(game.level().cleanCount, 3);
        // The ten moves on hit2 have left the spider on frame 6, so frame 15 takes nine more
        // ticks.
        game.tick(spiderFrame - 6);
        const bool spiderShows = game.part("spider")->visible();
        EXPECT_EQ(spiderShows, spiderFrame < 30);

        rub("hit4", 1);
        EXPECT_FALSE(game.level().dragObject);
        // The sweep is over at once and nothing is dragged any more, but its 100 points are held
        // back while the spider is visible.
        EXPECT_EQ(game.score(), spiderShows ? 800 : 900);
        ASSERT_TRUE(game.waitUntil([&] { return game.level().openDemand() == "h_cardboard"; }, 200));
        EXPECT_EQ(game.score(), 900);
        EXPECT_FALSE(game.hears("SOUND_SPIDERMOVE"));
    }
}

TEST(Level2, ACardFitsOnlyItsOwnSlotAndOnlyOnce) {
    Wardrobe game;
    game.tick(20);
    // Twenty ticks into the level the cards are not yet wanted, so this tap must not pick one up.
    game.tapOn(game.part("c2"));
    EXPECT_EQ(game.level().carried(), "") << "not asked for yet";

    ASSERT_TRUE(game.playToDemand("h_cardboard"));
    // Kept now because the card leaves this place. The last tap goes to the empty spot and must
    // not pick the card up a second time.
    const Point place = game.part("c2")->position();
    game.tapOn(game.part("c2"));
    // With c2 in hand, neither another card nor the slot of c1 may take it away or replace it.
    game.tapAt("c1");
    game.tapAt("cupboard.Dc1");
    EXPECT_EQ(game.level().carried(), "c2");
    game.tapAt("cupboard.Dc2");
    EXPECT_EQ(game.score(), 1000);
    EXPECT_EQ(game.part("cupboard.Dc2")->alpha(), 1);

    game.tap(place);
    EXPECT_EQ(game.level().carried(), "");
}

TEST(Level2, ThePotsAndTheLockedCupboardAnswerButDoNotScore) {
    Wardrobe game;
    ASSERT_TRUE(game.playToDemand("h_lamp"));
    // An error sound left over from the way here would make the check below pass without the tap,
    // so it has to fade first.
    ASSERT_TRUE(game.waitUntil([&] { return !game.hears("SOUND_ERROR"); }));
    const int score = game.score();

    game.tapAt("cupboard.d1");
    EXPECT_TRUE(game.hears("SOUND_ERROR"));
    EXPECT_EQ(game.level().carried(), "");

    game.tapOn(game.part("pot1"));
    game.tapOn(game.part("pot3"));
    EXPECT_TRUE(game.hears("SOUND_SHAKE"));
    EXPECT_EQ(game.part("pot1")->frame(), 2);
    // Frames count from 1, so a sum of 2 means that both pots have come to rest.
    EXPECT_TRUE(game.waitUntil([&] { return game.part("pot1")->frame() + game.part("pot3")->frame() == 2; }, 40));
    EXPECT_EQ(game.score(), score);
}

TEST(Level2, SheFretsOverHerOwnWishesButNotOverTheGenies) {
    Wardrobe game;
    const auto growsTense = [&] { return game.waitUntil([&] { return game.pose() == "tense"; }, 300); };
    ASSERT_TRUE(game.playToDemand("h_lamp"));
    EXPECT_TRUE(growsTense());
    ASSERT_TRUE(game.playToDemand("h_genie"));
    // Here the full limit of 300 has to pass without the tense pose.
    EXPECT_FALSE(growsTense());
}

} // namespace
} // namespace quillaby
