/*
 * Follows level 3 from carrying her to the dusty mirror, through the cloth, the dolls and the
 * make-up, to the last wand. Besides the demands and the score, the tests compare her with mpimsy,
 * her reflection in the wall mirror, tick by tick. Most of them let the auto player reach a
 * moment, then either touch things by hand or only watch the state from within the condition that
 * is being polled. The last ones cover the clock, the final moment and a replay.
 */
#include "in_level3.h"

namespace quillaby {
namespace {

using testing::Args;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

class Level3Story : public InLevel3 {};

TEST_F(Level3Story, EachDemandComesInTurnAndScores) {
    std::vector<std::pair<std::string, int>> demands;
    ASSERT_TRUE(game.playUntil([&] {
        // Only a change of demand adds an entry, so the score beside it is the one at the moment
        // when the demand came up.
        if (demands.empty() || demands.back().first != level().demand())
            demands.emplace_back(level().demand(), level().gameScore);
        return game.screen() == "panel3";
    }));
    // Picking up the cloth scores nothing, hence 400 twice. The step from 1000 to 1700 is 100 for
    // each of the six make-up tools and 100 for Done.
    EXPECT_THAT(demands, ElementsAre(Pair("h_pimsy41", 300), Pair("h_cloth", 400), Pair("h_clothrub", 400),
                                     Pair("h_wand4", 500), Pair("h_box", 600), Pair("h_doll", 700),
                                     Pair("h_pimsyclick", 1000), Pair("h_hmirror", 1700), Pair("h_wand1", 1800)));
    EXPECT_EQ(level().gameScore, 1900);

    // Has to be read before playing on, while this level is still the host.
    const int bonus = level().bonusScore;
    ASSERT_TRUE(game.playTo("intro4"));
    EXPECT_EQ(globals().totalScore3, 1900 + bonus);
}

TEST_F(Level3Story, SheIsTakenOnlyOnceSheAsksAndKeepsHerDress) {
    tapOn("pimsy.hitpimsy");
    EXPECT_FALSE(level().dragObject);

    ASSERT_TRUE(playToDemand("h_pimsy41"));
    tapOn("pimsy.hitpimsy");
    // A tap away from her goal must leave her in hand, with the hand still pointing at the mirror.
    game.tap({700, 300});
    ASSERT_TRUE(level().isCarrying("Dpimsy1"));
    EXPECT_EQ(level().hand()->label(), "hand_dropmirror");
    EXPECT_EQ(level().dragObject->children().back()->child("dress")->label(), globals().dressType);
}

TEST_F(Level3Story, OnlyRubsOnTheGlassWipeTheMirror) {
    ASSERT_TRUE(playToDemand("h_clothrub"));
    // A long wait without rubbing, so that she would have time to grow impatient.
    game.tick(200);
    EXPECT_EQ(pose(), "normal") << "she is patient while the mirror is close";

    const auto rub = [&](Point at, int times) {
        for (int stroke = 0; stroke < times; ++stroke) {
            // Moves swing between at.x and at.x + 20, so that the pointer really travels from one
            // stroke to the next.
            game.touch(Touch::Phase::move, {at.x + stroke % 2 * 20, at.y});
            game.tick();
        }
    };
    const Point glass = child("mirror.hitmirror")->bounds().center();
    rub(glass, 79);
    // These twenty strokes are off the glass. If they counted, the cloth would be gone by now;
    // instead it takes the eightieth stroke on the glass.
    rub({60, 400}, 20);
    EXPECT_TRUE(level().dragObject);
    rub(glass, 1);
    EXPECT_FALSE(level().dragObject);
    EXPECT_TRUE(game.hears("SOUND_SPARK"));
}

TEST_F(Level3Story, HerReflectionFollowsHerAndNeitherCountsNorSilencesHer) {
    ASSERT_TRUE(game.playUntil([&] { return pose() == "laugh1"; }));
    EXPECT_EQ(child("mpimsy.inbaby.dress.dress")->label(), globals().dressColor);

    std::map<std::string, int> ticksIn, ticksHeard;
    ASSERT_TRUE(game.waitUntil([&] {
        EXPECT_EQ(child("mpimsy")->label(), pose());
        ++ticksIn[std::string(pose())];
        for (const char* voice : {"SOUND_LAUGH", "SOUND_TALK"})
            ticksHeard[voice] += game.hears(voice);
        // A bool adds 0 or 1, so this counts the ticks in which the voice was heard.
        return pose() == "normal";
    }));
    EXPECT_EQ(ticksIn["laugh1"], 2 * 12);
    EXPECT_EQ(ticksHeard["SOUND_LAUGH"], ticksIn["laugh1"]);
    // 45 ticks of talk in all, so her voice must not be cut short or prolonged while the
    // reflection takes the same poses.
    EXPECT_EQ(ticksHeard["SOUND_TALK"], 23 + 22);

    ASSERT_TRUE(playToDemand("h_doll"));
    // By the time the dolls are asked for, she is no longer shown in the mirror.
    EXPECT_EQ(child("mpimsy")->label(), "blank");
}

// The dusty mirror shows her from the moment she is set down before it. While it is off the wall to be rubbed, the
// wall shows no reflection, and the glass close up shows her as she stands; once it is back and clean, she is in the
// wall mirror again.
TEST_F(Level3Story, HerReflectionIsInTheMirrorExceptWhileItIsRubbed) {
    ASSERT_TRUE(game.playUntil([&] { return level().currentBaby == child("pimsy1"); }));
    // On frames 2 to 9 the mirror is away from the wall.
    const auto offTheWall = [&] { return child("mirror")->frame() >= 2 && child("mirror")->frame() <= 9; };
    int ticksCloseUp = 0;
    // Plays on while the mirror stays in the given state and collects the distinct pairs of her
    // pose and her reflection's label. It stops when the state changes, so the calls have to
    // follow the story: first false, then true from where the first one ended.
    const auto seenWhile = [&](bool away) {
        std::set<std::pair<std::string, std::string>> herAndReflection;
        EXPECT_TRUE(game.playUntil([&] {
            if (offTheWall() != away)
                return true;
            herAndReflection.emplace(pose(), child("mpimsy")->label());
            // The close-up exists only for part of the time, so a missing one is passed over. The
            // count shows later that it was really seen.
            if (const Ref closeUp = child("mirror")->find("inmirror.reflection.inbaby")) {
                EXPECT_EQ(closeUp->frame(), child("pimsy1.inbaby")->frame());
                ++ticksCloseUp;
            }
            return false;
        }));
        return herAndReflection;
    };

    const auto dusty = seenWhile(false);
    EXPECT_THAT(dusty, Each(Args<0, 1>(testing::Eq())));
    EXPECT_THAT(dusty, IsSupersetOf({Pair("shock", "shock"), Pair("normal", "normal")}));
    // No close-up may appear while the mirror hangs on the wall.
    EXPECT_EQ(ticksCloseUp, 0);
    EXPECT_THAT(seenWhile(true), ElementsAre(Pair("normal", "blank")));
    EXPECT_GT(ticksCloseUp, 0);
    EXPECT_EQ(child("mirror")->label(), "end");
    EXPECT_EQ(child("mpimsy")->label(), "lookmirror");
    EXPECT_EQ(pose(), "lookmirror");
}

// From her fright at the dusty mirror to the clap for the bright room, her reflection moves as she does, frame for
// frame, whenever it is in the mirror.
TEST_F(Level3Story, HerReflectionMovesInStepWithHer) {
    ASSERT_TRUE(game.playUntil([&] { return child("mpimsy")->label() != "blank"; }));
    std::map<std::string, int> ticksIn;
    ASSERT_TRUE(game.playUntil([&] {
        // Ends the watch once another figure takes over as the current one, since pimsy1 is then
        // no longer the one to compare with.
        if (level().currentBaby != child("pimsy1"))
            return true;
        // A blank reflection has no frame to compare, so these ticks are neither checked nor
        // counted.
        if (child("mpimsy")->label() == "blank")
            return false;
        const Ref real = child("pimsy1.inbaby"), reflection = child("mpimsy.inbaby");
        EXPECT_EQ(child("mpimsy")->label(), pose());
        EXPECT_EQ(reflection->frame(), real->frame()) << pose() << " after " << ticksIn[std::string(pose())];
        ++ticksIn[std::string(pose())];
        return false;
    }));
    EXPECT_GT(ticksIn["shock"], 2 * 15) << "she shivers three times";
    EXPECT_EQ(ticksIn["move stick"], 11);
    EXPECT_EQ(ticksIn["clap1"], 3 * 4) << "three claps";
}

TEST_F(Level3Story, ADollFitsOnlyItsOwnSlot) {
    ASSERT_TRUE(game.playUntil([&] { return level().isAskingForDolls(); }));
    tapOn("doll3");
    // While doll3 is in hand, the other doll must not glow; the glow returns once doll3 is in its
    // slot.
    EXPECT_FALSE(child("doll2")->filters().glow);
    game.tap(child("box.inbox.doll.boxdoll1")->bounds().center());
    EXPECT_TRUE(level().dragObject);

    game.tap(child("box.inbox.doll.boxdoll3")->bounds().center());
    EXPECT_FALSE(level().dragObject);
    EXPECT_EQ(child("box.inbox.doll.boxdoll3")->frame(), 1);
    EXPECT_EQ(child("dollPopup.popup.doll3")->alpha(), 1);
    // Only the doll that was placed becomes fully opaque in the popup.
    EXPECT_LT(child("dollPopup.popup.doll2")->alpha(), 1);
    EXPECT_TRUE(child("doll2")->filters().glow);
}

TEST_F(Level3Story, HerCheerForTheDollsWaitsForHerClap) {
    ASSERT_TRUE(game.playUntil([&] { return level().pimsy2()->label() == "clap"; }));
    // Her clap is broken off by hand. The box has to stay shut for all 40 ticks, so it cannot
    // depend on time alone.
    level().pimsy2()->gotoAndStop("normal");
    game.tick(40);
    EXPECT_EQ(child("box.inbox")->label(), "shut") << "the box opens only after her clap";

    level().pimsy2()->gotoAndStop("clap");
    game.tick();
    EXPECT_EQ(child("box.inbox")->label(), "opening");
}

TEST_F(Level3Story, TheClockRunsOutEvenWhileSheIsCarried) {
    ASSERT_TRUE(game.playUntil([&] { return level().isCarrying("Dpimsy"); }));
    ASSERT_TRUE(game.waitUntil([&] { return game.screen() == "lose"; }));
    // The points earned so far are kept when the level is lost.
    EXPECT_EQ(globals().totalScore3, 600);
}

TEST_F(Level3Story, TheWandInTheLastMomentStillWins) {
    ASSERT_TRUE(playToDemand("h_wand1"));
    tapOn("wand");
    ASSERT_TRUE(game.waitUntil([&] { return level().levelTime == 1; }));
    // Leaves three frames of the last second, so she gets the wand just before the clock reaches
    // zero.
    game.tick(ticksPerSecond - 3);
    ASSERT_TRUE(game.playTo("panel3"));
    EXPECT_EQ(level().levelTime, 0);
    EXPECT_EQ(globals().star, 1);
}

TEST_F(Level3Story, ReplayTakesOffTheMakeupButNotTheDress) {
    ASSERT_TRUE(game.playUntil([] { return globals().clickLevelup; }));
    tapOn("levelUp.scoreBox.btnReplay");
    EXPECT_EQ(game.screen(), "hall3");
    EXPECT_FALSE(globals().isLipstick);
    // The dress was chosen in level 2, so repeating level 3 must not take it away, while the
    // lipstick of this level is forgotten.
    EXPECT_TRUE(globals().isDress);
    ASSERT_TRUE(game.playTo("panel3"));
    EXPECT_EQ(level().gameScore, 1900);
}

} // namespace
} // namespace quillaby
