/*
 * Follows the story of level 1 from the first toy to the end and checks its order, its taps, its
 * reactions and their length. The play helpers pick the next move from the state of the level, and
 * the tests record what the player would see and hear on the way. Several tests count on the
 * default seed, where the piano is asked for first and the soldier before the lion, so their
 * tables are in that order.
 */
#include "support/playing_level1.h"

namespace quillaby {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;
using Labels = std::vector<std::string>;

// Plays a whole level and lists its demands in order. A demand is noted when it differs from the
// last one noted, so blanks between do not split it and a demand that stands for many ticks
// appears once.
Labels demandsOfAWin(std::uint64_t seed) {
    PlayingLevel1 game(seed);
    Labels asked;
    EXPECT_TRUE(game.playUntil([&] {
        const std::string_view demand = game.level().demand();
        if (demand != "blank" && (asked.empty() || asked.back() != demand))
            asked.emplace_back(demand);
        return game.screen() == "panel1";
    }));
    EXPECT_EQ(game.level().gameScore, 2000);
    EXPECT_TRUE(game.playTo("intro2"));
    return asked;
}

TEST(Level1Story, TheDemandsFollowTheStoryAndAreShuffledWithinTheirGroups) {
    std::set<std::string> firsts;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        const Labels asked = demandsOfAWin(seed);
        ASSERT_EQ(asked.size(), 19u); // putting the mystery book back has no demand of its own
        // Takes the demands from one position up to, but not including, the other, so slice(3, 6)
        // is the fourth to the sixth.
        const auto slice = [&](int from, int to) { return Labels(asked.begin() + from, asked.begin() + to); };
        EXPECT_THAT(slice(0, 3), UnorderedElementsAre("h_doll", "h_piano", "h_remote"));
        EXPECT_THAT(slice(3, 6), UnorderedElementsAre("h_doll1", "h_piano1", "h_car"));
        EXPECT_THAT(slice(6, 15), ElementsAre("h_shelf", "h_read", "h_mobile", "h_pimsy1", "h_katty1", "h_ball2",
                                              "h_bedPimsy", "h_mbook", "pimsy_sleep"));
        EXPECT_THAT(slice(15, 17), UnorderedElementsAre("h_lion", "h_soldier"));
        EXPECT_THAT(slice(17, 19), ElementsAre("h_statue", "h_pimsy2"));
        // The three groups start at 0, 3 and 15 and have 3, 3 and 2 members. That makes the 8
        // possible first demands expected below, and ten seeds must bring up all of them.
        firsts.insert({asked[0], asked[3], asked[15]});
    }
    EXPECT_EQ(firsts.size(), 8u) << "each demand of a group can come first";
}

// One task as the player sees it. Lists of labels and sounds are joined by commas.
struct Task {
    std::string taps;  // what is tapped
    std::string hands; // where the hand points at each tap
    std::string poses; // of the reaction, until the next tap is wanted
    std::vector<std::string> sounds{};
};

// An empty item becomes a dash so that it keeps its place: the hands "-, hand_box" mean no hand at
// the first tap and one at the second.
void append(std::string& list, std::string_view item) {
    list += (list.empty() ? "" : ", ") + std::string(item.empty() ? "-" : item);
}

// Plays the task that is due, and watches the reaction.
Task playTask(PlayingLevel1& game) {
    Task seen;
    const Step1_Quillaby& level = game.level();
    // A task lasts until the score rises, which may take one tap or two. The check of the screen
    // ends the loop if the level is left before that.
    for (const int score = level.gameScore; level.gameScore == score && game.screen() == "level1";) {
        const drive::Move move = drive::nextMove(game);
        // Both are noted before the move is made, since the tap can change where the hand points.
        append(seen.taps, move.target);
        append(seen.hands, level.hand()->label());
        game.perform(move);
        game.tick();
    }
    std::string lastPose = "normal";
    EXPECT_TRUE(game.waitUntil([&] {
        // The exchange comes first so that the last pose is brought up to date at every check,
        // also when the rest of the condition fails. Thus normal, doll, doll, normal adds doll
        // once, and a pose that returns after normal is added again.
        if (std::exchange(lastPose, game.pose()) != game.pose() && game.pose() != "normal" && game.pose() != "watch")
            append(seen.poses, game.pose());
        // Keeps what follows the first underscore, so SOUND_TOY becomes TOY. A sound is added
        // again at each check while it is heard.
        for (const drive::HeardSound& sound : game.sounds())
            seen.sounds.emplace_back(sound.name.substr(sound.name.find('_') + 1));
        // The reaction is over as soon as the level waits for a tap again.
        return static_cast<bool>(drive::nextMove(game));
    }));
    return seen;
}

TEST(Level1Story, EachTaskHasItsTapsItsHandAndItsReaction) {
    // A multimap, because h_mbook stands for two tasks: reading the book and putting it back.
    // Equal keys keep the order in which they are listed, so the reading must stay above the
    // other.
    std::multimap<std::string, Task> tasks = {
        {"h_doll", {"doll, hitpimsy", "-, -", "doll", {"TOY"}}},
        {"h_piano", {"piano, hitpimsy", "-, -", "piano", {"PIANO"}}},
        {"h_remote", {"remote, hitpimsy", "-, -", "remote", {"CAR"}}},
        {"h_piano1", {"piano, hittoybox", "-, hand_box", "look_box"}},
        {"h_doll1", {"doll, hittoybox", "-, hand_box", "look_box"}},
        {"h_car", {"car, hittoybox", "-, hand_box", "look_box, Thumbs", {"SUPERB"}}}, // the last toy on this seed
        {"h_shelf", {"hitpimsy, hitdrop", "hand_pimsy11, hand_pimsydrop", "Book search, Take book, Expnormalbook"}},
        {"h_read",
         {"hitpimsy",
          "hand_pimsy",
          "read book, book read sad, Keep book rack again, Book search think, chutaki",
          {"PAGETURN", "TALK", "TENSED", "CHUTAKI"}}},
        {"h_mobile",
         {"mobile, hitpimsy",
          "hand_mobile, -",
          "Dialphone, Talk to odrina, lookkatty, look caty & laugh",
          {"DIAL", "BUBBLECOMING", "TALK", "MEOW", "CATENTRY", "OK", "LAUGH"}}},
        {"h_pimsy1", {"hitpimsy, hitdrop1", "-, hand_pimsydrop1", ""}},
        {"h_katty1", {"cat, hitdrop", "-, hand_kattydrop", ""}},
        {"h_ball2",
         {"ball, cat1",
          "-, hand_kattydrop",
          "Play ball, Throw ball book rack, Surprise_look, Surprise look",
          {"BALLHIT1", "BALLHIT2", "BOOKDROP", "CATANGRY", "CATENTRY"}}},
        {"h_bedPimsy", {"hitpimsy, hitdrop21", "-, hand_bed", ""}},
        {"h_mbook",
         {"mbook, pimsy4",
          "hand_mbook, -",
          "pageturn, pageturn1, reading, reading1",
          {"PAGETURN", "POPUPAPPEAR", "TALK"}}},
        {"h_mbook", {"hitBook, hitRack", "pick_book1, drop_book1", ""}},
        {"pimsy_sleep", {"hitpimsy", "-", "go_sleep, sleep_dream", {"SLEEP"}}},
        {"h_lion", {"l1", "hand_lion", "looklion, wow", {"FOUNTAIN", "WOW"}}},
        {"h_soldier", {"soldier", "hand_soldier", "looksoldier, Scary exp", {"GUARD", "SHOCK"}}},
        {"h_statue", {"statue", "hand_statue", "excited", {"SPARK", "MAINDOOR"}}},
        {"h_pimsy2", {"hitpimsy, hitdrop3", "-, hand_entry", "-, end", {"APPEAR", "LEVELUP"}}},
    };
    PlayingLevel1 game;
    ASSERT_TRUE(game.waitUntil([&] { return game.level().bubbleHasPopped(); }));
    while (!tasks.empty()) {
        const std::string demand(game.level().demand());
        SCOPED_TRACE(demand);
        // Needed before the lookup: for an unknown demand lower_bound would give the task of
        // another one, or the end.
        ASSERT_TRUE(tasks.contains(demand));
        // Takes the task out of the table, so it can be met only once and the loop ends when all
        // twenty have been played.
        const Task wanted = tasks.extract(tasks.lower_bound(demand)).mapped();
        const Task seen = playTask(game);
        EXPECT_EQ(seen.taps, wanted.taps);
        EXPECT_EQ(seen.hands, wanted.hands);
        EXPECT_EQ(seen.poses, wanted.poses);
        // The set drops the repeats. A superset is enough, because music and other sounds may be
        // heard as well.
        EXPECT_THAT(std::set(seen.sounds.begin(), seen.sounds.end()), IsSupersetOf(wanted.sounds));
        // These sounds must have ended by the time the next tap is wanted.
        for (const char* loop : {"SOUND_TOY", "SOUND_PIANO", "SOUND_CAR", "SOUND_TALK", "SOUND_LAUGH"})
            EXPECT_FALSE(game.hears(loop)) << loop << " outlasts the reaction";
    }
}

TEST(Level1Story, EachReactionPlaysAllItsPasses) {
    // The demands in the order of this seed, each with the ticks from its answer to the next
    // demand, as a sum over the parts of the reaction. The piano takes 12 + 6 * 11 = 78.
    const std::pair<std::string_view, int> ticksToNextDemand[] = {
        {"h_piano", 12 + 6 * 11},
        {"h_remote", 4 * 10},
        {"h_doll", 4 * 10},
        {"h_shelf", 2 * 19 + 18},
        {"h_read", 39 + 14 + 2 * 14 + 15 + 3 * 14 + 21},
        {"h_mobile", 31 + 125 + 2 * 14 + 4 * 6},
        {"h_ball2", 3 * 16 + 23 + 12 + 3 * 14},
        {"pimsy_sleep", 18 + 19 + 34 + 23 + 7 + 29}, // and the clouds part on the castle
        {"h_soldier", 6 + 15},
        {"h_lion", 2 * 14 + 12}, // the guard cut a loop short, and left one pass counted
        {"h_statue", 12},
    };
    PlayingLevel1 game;
    const Step1_Quillaby& level = game.level();
    for (const auto& [demand, ticks] : ticksToNextDemand) {
        ASSERT_TRUE(game.playToDemand(demand)) << demand;
        // The score is copied when the lambda is made, after the demand has come up, so the play
        // stops at the first gain, the answer to this demand.
        ASSERT_TRUE(game.playUntil([&, score = level.gameScore] { return level.gameScore > score; }));
        // The blank between two demands does not count as the next one, so the whole reaction is
        // measured.
        const auto isNext = [&, answered = demand] { return level.demand() != answered && level.demand() != "blank"; };
        // The count starts after the score has risen, and the 1 adds the tick of the answer: for
        // the piano 77 are left to wait.
        EXPECT_EQ(1 + game.ticksUntil(isNext), ticks) << demand;
    }
}

TEST(Level1Story, OnlyTheDemandedToyIsPickedUpAndOnlyOnceTheBubbleIsUp) {
    PlayingLevel1 game;
    // The piano is already wanted here, but its bubble is not up yet, so the tap below must not
    // pick it up.
    ASSERT_EQ(game.level().demand(), "h_piano");
    game.tapOn(game.part("piano"));
    EXPECT_FALSE(game.level().dragObject);

    ASSERT_TRUE(game.playToDemand("h_piano"));
    for (const char* other : {"doll", "remote", "mobile", "pimsy1"})
        game.tapOn(game.part(other));
    EXPECT_FALSE(game.level().dragObject);
    game.tapOn(game.part("piano"));
    EXPECT_TRUE(game.level().isCarrying("Dobject"));
    // The toy leaves its place while it is carried, so it is not seen twice.
    EXPECT_EQ(game.part("piano")->label(), "blank");
}

TEST(Level1Story, TheBallLiesAgainAfterTheThrowAndTheBookHasFallen) {
    PlayingLevel1 game;
    ASSERT_TRUE(game.playToDemand("h_bedPimsy"));
    EXPECT_FALSE(game.part("mysterybook")->visible());
    EXPECT_EQ(game.part("mbook")->frame(), 1);
    // After the throw the ball is a plaything again and answers a tap with its own sound.
    game.tapOn(game.part("ball"));
    EXPECT_TRUE(game.hears("SOUND_BALLTOSS"));

    ASSERT_TRUE(game.playToDemand("pimsy_sleep"));
    EXPECT_TRUE(game.part("mysterybook")->visible());
    EXPECT_EQ(game.part("cat1")->label(), "blank");
}

TEST(Level1Story, ThePadBlocksThePauseFromBedtimeReadingUntilTheCastle) {
    PlayingLevel1 game;
    // The first entry spells out std::pair because the bare braces after it take their type from
    // it. The first round leaves the game paused, and the next one must play on from there.
    for (const auto& [demand, pauses] : {std::pair{"h_mbook", true}, {"pimsy_sleep", false}, {"h_lion", true}}) {
        ASSERT_TRUE(game.playToDemand(demand));
        game.tapMiddleOf("btnPause");
        EXPECT_EQ(globals().Paused, pauses) << demand;
    }
}

TEST(Level1Story, AWonderScoresOnceHoweverOftenItIsTappedAndEitherGuardWillDo) {
    PlayingLevel1 game;
    for (const auto& [demand, wonder] :
         {std::pair{"h_soldier", "soldier1"}, {"h_lion", "lion"}, {"h_statue", "statue"}}) {
        ASSERT_TRUE(game.playToDemand(demand));
        const int score = game.level().gameScore;
        // Five taps on the same wonder must bring 100 and not 500. The names differ from those in
        // the table of tasks where a guard or the lion can be tapped in another place.
        for (int taps = 0; taps < 5; ++taps)
            game.tapMiddleOf(wonder);
        EXPECT_EQ(game.level().gameScore, score + 100) << wonder;
    }
}

} // namespace
} // namespace quillaby
