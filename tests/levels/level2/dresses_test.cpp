/*
 * Plays level 2 up to the dress demands and checks that the dress and colour she wears agree in
 * the bubble, in the dragged figure, at the palette and in the hall. Wardrobe has already reached
 * level 2 when a test body starts. The tests then play to a demand or to the open palette, tap
 * dresses and colours, and read the outfit back from the labels of the current figure.
 */
#include "levels/level2/wardrobe.h"

#include <set>

namespace quillaby {
namespace {

struct Level2Dresses : testing::Test, Wardrobe {
    void takeDress(std::string_view dress) { tapOn(level().cupboard()->child(dress)); }
    void tapPalette(std::string_view button) { tapOn(level().butterfly()->child(button)); }

    // A fatal assertion leaves only this helper, so the calling test runs on after a failure in
    // here.
    void openPaletteIn(std::string_view dress) {
        ASSERT_TRUE(playToDemand("h_dress1"));
        takeDress(dress);
        ASSERT_TRUE(playToPalette());
    }

    // The outer clip's label names the dress and the clip nested in it names the colour: "d2
    // plain" is d2 before a colour is chosen.
    static std::string outfitOf(const Ref& picture) {
        return std::string(picture->child("dress")->label()) + " " +
               std::string(picture->child("dress.dress")->label());
    }

    std::string outfit() const { return outfitOf(host()->currentBaby->child("inbaby")); }
};

TEST_F(Level2Dresses, HerPicturesWearWhatSheWears) {
    ASSERT_TRUE(playToDemand("h_dress1"));
    takeDress("d2");
    ASSERT_TRUE(playToDemand("h_pimsy33"));
    EXPECT_EQ(outfitOf(part("hint.hint")), "d2 plain");
    tapOn(part("pimsy1.hitpimsy"));
    EXPECT_EQ(outfitOf(part("Dpimsy")), "d2 plain");
    ASSERT_TRUE(playToDemand("h_pimsywand"));
    // The auto player has picked a colour on the way here, so the expected one comes from the
    // globals.
    EXPECT_EQ(outfitOf(part("hint.hint")), "d2 " + globals().dressColor);
}

TEST_F(Level2Dresses, OnlyTheFirstColourScoresAndNoHappyPoseRepeatsEarly) {
    ASSERT_TRUE(playToDemand("h_dress1"));
    takeDress("d1");
    tapAt("pimsy1.hitpimsy");
    // The pose for the dress itself goes in first. Six colours then bring the set to seven, and a
    // repeated pose would leave it short.
    std::set<std::string_view> poses{pose()};
    ASSERT_TRUE(playToPalette());
    const int before = score();

    for (std::string colour : {"red", "pink", "blue", "green", "red", "blue"}) {
        tapPalette(colour);
        EXPECT_EQ(outfit(), "d1 " + colour);
        poses.insert(pose());
    }
    EXPECT_THAT(poses, testing::UnorderedElementsAre("laugh", "clap", "wow1", "nice", "fkiss", "oncheek", "beautiful"));
    EXPECT_EQ(score(), before + 100);

    ASSERT_TRUE(waitUntil([&] { return pose() == "normal"; }, 100));
    tapPalette("blue");
    EXPECT_EQ(pose(), "normal") << "it is blue already";
    // With seven poses used up, one of them may come back, so this asks only for some pose other
    // than "normal".
    tapPalette("red");
    EXPECT_NE(pose(), "normal") << "the eighth pose";
}

TEST_F(Level2Dresses, ASwapHangsTheOldDressUpAndBringsItsOwnColour) {
    openPaletteIn("d4");
    const int before = score();
    std::string worn = "d4";
    // She starts in d4, so the last round swaps d3 for d4 and shows that a dress hung up earlier
    // can be worn again.
    for (std::string next : {"d1 red", "d2 pink", "d3 blue", "d4 green"}) {
        const std::string dress = next.substr(0, 2);
        takeDress(dress);
        tapAt("butterfly.btnDone");
        EXPECT_EQ(level().butterfly()->label(), "activity") << "Done waits for the dress";
        tapAt("pimsy2.hitpimsy");
        EXPECT_EQ(outfit(), next);
        EXPECT_EQ(level().cupboard()->child(dress)->label(), "blank");
        // std::exchange yields the dress worn until now and stores the new one: the first round
        // checks that d4 hangs again and leaves "d1" in worn.
        EXPECT_EQ(level().cupboard()->child(std::exchange(worn, dress))->frame(), 1);
    }
    tapPalette("red");
    EXPECT_EQ(score(), before);
    EXPECT_TRUE(playTo("panel2"));
}

TEST_F(Level2Dresses, TheClockWaitsForDoneWhichNeedsNoColour) {
    openPaletteIn("d3");
    const int seconds = level().levelTime;
    tick(200);
    EXPECT_EQ(level().levelTime, seconds);
    tapPalette("btnDone");
    tick(ticksPerSecond);
    EXPECT_EQ(level().levelTime, seconds - 1);

    ASSERT_TRUE(playTo("panel2"));
    // This is 100 less than the 2400 of a full story, because no colour was chosen.
    EXPECT_EQ(score(), 2300);
    EXPECT_EQ(outfit(), "d3 plain");
}

struct Level2Outfit : Level2Dresses, testing::WithParamInterface<std::tuple<std::string_view, std::string_view>> {};

TEST_P(Level2Outfit, IsWornInTheHall) {
    const auto [dress, colour] = GetParam();
    openPaletteIn(dress);
    tapPalette(colour);
    ASSERT_TRUE(playTo("hall3"));
    // The dress may not be on the figure as soon as the hall opens, so it is awaited before its
    // labels are read.
    ASSERT_TRUE(waitUntil([&] { return host()->currentBaby->find("inbaby.dress").get(); }, 100));
    EXPECT_EQ(outfit(), std::string(dress) + " " + std::string(colour));
}

INSTANTIATE_TEST_SUITE_P(Every, Level2Outfit,
                         testing::Combine(testing::ValuesIn(Step2_Quillaby::dresses),
                                          testing::ValuesIn(Step2_Quillaby::colours)));

} // namespace
} // namespace quillaby
