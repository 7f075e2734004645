/*
 * Paints poses from the game's art for each host and compares the result with what that host
 * should show. A test sets the choices in the shared globals, makes a fresh pose, calls a paint
 * function and reads the pose back as one line of text through summary. Painting leaves on a pose
 * what was painted before, so a new state needs a new pose unless the test is about repainting.
 * The last test leaves poses aside and works out the colours that the lipstick tints give.
 */
#include "clips/lip_tint.h"
#include "clips/painter.h"
#include "drive/playthrough.h"
#include "state/globals.h"

#include <gmock/gmock.h>

namespace quillaby {
namespace {

// The order here is the order in which summary lists the jewels in sight.
constexpr std::string_view jewels[] = {"face.crown",     "face.ering1",    "face.ering2",
                                       "dress.necklace", "lhand.bracelet", "rhand.bracelet"};

// Her pose on the win screen, which has every part that a host paints, from the game's own art and without scripts.
class Painting : public testing::Test {
protected:
    void SetUp() override {
        stage.addPack(drive::gamePack(), {});
        // The globals outlive a test, so the choices are cleared both before and after each one. A
        // test may also call this again midway to go back to no choices.
        globals().resetGameData2();
        globals().resetGameData3();
        globals().resetGameData4();
    }
    void TearDown() override { SetUp(); }

    Ref freshPose(bool jewelsShown) {
        // Earlier poses and scratch clips go, so that each pose starts with the art's own labels
        // and no tint.
        stage.root().removeChildren();
        const Ref pose = stage.root().addChild(stage.make("PZ_NormalFrmupjewelyouwin_1341"));
        // A painter may show a jewel, hide it or leave it alone. Starting from all shown reveals
        // the hiding, and starting from all hidden reveals the showing.
        for (std::string_view jewel : jewels)
            pose->child(jewel)->setVisible(jewelsShown);
        return pose;
    }

    // Which lipstick's tint the lips carry, if any.
    std::string lipstickOn(const Ref& lips) {
        if (!lips->filters().colors)
            return "bare";
        // A tint carries no name, so each lipstick is laid on a scratch clip in turn until the
        // filters are equal. A tint that matches none of the four is "other". This needs the four
        // tints to differ, or the first match would win.
        const Ref scratch = stage.root().addChild(stage.make("pimsy_lip_colour"));
        for (const char* name : {"pink", "violet", "blue", "red"}) {
            tintLips(scratch, name);
            if (scratch->filters() == lips->filters())
                return name;
        }
        return "other";
    }

    // What the picture shows: the labels of its painted parts, then the jewels in sight.
    std::string summary(const Ref& pose) {
        // A part without a label leaves its place empty: the two spaces in "smock  normal" stand
        // around the empty label of dress.dress.
        std::string text = std::string(pose->child("dress")->label()) + " " +
                           std::string(pose->child("dress.dress")->label()) + " " +
                           std::string(pose->child("face")->label());
        for (std::string_view part : {"eye.shade1", "eye.lash1", "eye.eyelid1", "face.blush1"})
            text += " " + std::string(pose->child(part)->label());
        text += " " + lipstickOn(pose->child("lips.lips")) + " |";
        for (std::string_view jewel : jewels)
            if (pose->child(jewel)->visible())
                text += " " + std::string(jewel.substr(jewel.find('.') + 1)) + (jewel[0] == 'l' ? "L" : "");
        return text;
    }

    static void chooseEverything() {
        PlayerLook& look = globals();
        // The values differ from part to part, so a painter that reads the wrong field shows up in
        // the summary.
        look.isDress = look.isColor = look.isComb = look.isShade = look.isMascara = look.isEyeliner = true;
        look.isBrush = look.isLipstick = true;
        look.dressType = "d3";
        look.dressColor = "green";
        look.hairType = "style3";
        look.shadeColor = "pink";
        look.mascaraColor = "blue";
        look.eyeColor = "violet";
        look.blushColor = "blushviolet";
        look.lipColor = "red";
        look.dropCrown = look.dropRing = look.dropNecklace = look.dropBracelet = true;
    }

    HeadlessPlatform platform;
    Stage stage{platform};
};

// What summary should give for one host in three states. A host that leaves the jewels alone, such
// as level 1, shows all six in the second text and none in the third. Level 4 and the win and lose
// screens agree in the first text, and only the other two tell the lose screen from the rest.
struct Profile {
    HostKind host;
    const char* name;
    const char *everything, *nothingOverJewels, *jewelsWithoutStyle;
};

// Everything chosen and worn; nothing chosen, on a picture that shows all its jewels; and only the crown and the
// earrings worn, without a hair style, on a picture that hides them.
constexpr Profile profiles[] = {
    {Level1, "level 1",
     "smock  normal normal normal normal normal bare | crown ering1 ering2 necklace braceletL bracelet",
     "smock  normal normal normal normal normal bare | crown ering1 ering2 necklace braceletL bracelet",
     "smock  normal normal normal normal normal bare |"},
    {Level2, "level 2", "d3 green normal normal normal normal normal bare | crown ering1 ering2 braceletL bracelet",
     "smock  normal normal normal normal normal bare | crown ering1 ering2 necklace braceletL bracelet",
     "smock  normal normal normal normal normal bare |"},
    {Hall, "hall", "d3 green style3 pink blue violet blushviolet red | braceletL bracelet",
     "smock  normal normal normal normal normal bare | crown ering1 ering2 necklace braceletL bracelet",
     "smock  normal normal normal normal normal bare |"},
    {Level3, "level 3", "d3 green style3 pink blue violet blushviolet red |",
     "smock  normal normal normal normal normal bare | crown ering1 ering2 necklace",
     "smock  normal normal normal normal normal bare |"},
    {Level4, "level 4", "d3 green style3 pink blue violet blushviolet red | crown ering1 ering2 necklace bracelet",
     "smock  normal normal normal normal normal bare | necklace",
     "smock  normal normal normal normal normal bare | crown ering1 ering2"},
    {WinScreen, "win screen",
     "d3 green style3 pink blue violet blushviolet red | crown ering1 ering2 necklace bracelet",
     "smock  normal normal normal normal normal bare | necklace",
     "smock  normal normal normal normal normal bare | crown ering1 ering2"},
    {LoseScreen, "lose screen",
     "d3 green style3 pink blue violet blushviolet red | crown ering1 ering2 necklace bracelet",
     "smock  normal normal normal normal normal bare | crown ering1 ering2 necklace",
     "smock  normal normal normal normal normal bare |"},
};

TEST_F(Painting, EachHostPaintsItsOwnProfileAndTwiceIsOnce) {
    for (const Profile& profile : profiles) {
        SCOPED_TRACE(profile.name);
        // The choices only grow within one round, from none to two jewels to everything, so each
        // profile has to begin with a reset.
        SetUp();
        Ref pose = freshPose(true);
        paintPose(profile.host, pose);
        EXPECT_EQ(summary(pose), profile.nothingOverJewels);

        // dropRing goes with the earrings: level 4 then shows "crown ering1 ering2" on a pose that
        // hid them.
        globals().dropCrown = globals().dropRing = true;
        pose = freshPose(false);
        paintPose(profile.host, pose);
        EXPECT_EQ(summary(pose), profile.jewelsWithoutStyle);

        chooseEverything();
        pose = freshPose(true);
        paintPose(profile.host, pose);
        EXPECT_EQ(summary(pose), profile.everything);
        // The same pose again, without a fresh one: a second coat must replace the tint and not
        // add to it, or lipstickOn would say "other".
        paintPose(profile.host, pose);
        EXPECT_EQ(summary(pose), profile.everything);
    }
}

TEST_F(Painting, AnotherLipstickReplacesTheTintAndAnUnknownOneLeavesIt) {
    chooseEverything();
    // One pose serves the whole test, so each colour is painted over the one before.
    const Ref pose = freshPose(false), lips = pose->child("lips.lips");
    for (const char* colour : {"violet", "red", "pink", "blue"}) {
        globals().lipColor = colour;
        paintPose(WinScreen, pose);
        EXPECT_EQ(lipstickOn(lips), colour);
    }
    // An unknown name leaves the last tint of the loop, blue.
    globals().lipColor = "orange";
    paintPose(WinScreen, pose);
    EXPECT_EQ(lipstickOn(lips), "blue");

    // Red is a known colour, so it is the cleared flag alone that keeps the lips blue here.
    globals().isLipstick = false;
    globals().lipColor = "red";
    paintPose(WinScreen, pose);
    EXPECT_EQ(lipstickOn(lips), "blue") << "clearing a choice does not unpaint";
}

TEST_F(Painting, ACarriedBabyWearsEveryLipstickButNoJewels) {
    chooseEverything();
    for (HostKind host : {Level2, Level3}) {
        for (const char* colour : {"pink", "violet", "blue", "red"}) {
            globals().lipColor = colour;
            const Ref pose = freshPose(true);
            paintCarriedBaby(host, pose);
            // Dress, hair and lips are painted, while the eye make-up and the blush stay "normal"
            // although they are chosen. Crown, earrings and necklace are hidden even though they
            // are worn, and the two bracelets stay in sight.
            EXPECT_EQ(summary(pose),
                      "d3 green style3 normal normal normal normal " + std::string(colour) + " | braceletL bracelet");
        }
    }
}

TEST_F(Painting, MissingPartsAreSkipped) {
    chooseEverything();
    const Ref pose = freshPose(true);
    pose->child("face")->removeFromParent();
    pose->child("eye")->removeFromParent();
    // Ends the event as a tick would, so that the removed parts are freed before the painter looks
    // for them. The crown, the earrings and the blush went with the face.
    stage.tidyUp();
    paintPose(LoseScreen, pose);
    EXPECT_EQ(pose->child("dress")->label(), "d3");
    EXPECT_EQ(lipstickOn(pose->child("lips.lips")), "red");
    // It was shown at the start, so finding it hidden proves that the painter went on past the
    // missing parts.
    EXPECT_FALSE(pose->child("lhand.bracelet")->visible());
    // An empty Ref has to be accepted too; the call passes by returning.
    paintPose(LoseScreen, Ref());
}

// The little Pimsy in level 4's hint bubble wears the same make-up as the level's, with each shade laid on once.
TEST_F(Painting, LevelFoursBubbleShowsHerWholeMakeUp) {
    chooseEverything();
    const Ref bubble = stage.root().addChild(stage.make("hintbubblepimsystp5_1293"));
    const Ref content = bubble->child("hint");
    // The parts read below are looked up on this frame, so the content has to stand on it before
    // it is painted.
    content->gotoAndStop("h_baby2");
    paintHintBaby(Level4, bubble);
    std::string text;
    for (std::string_view part : {"shade1", "shade2", "eye.shade1", "eye.shade2", "eye.lash1", "eye.lash2",
                                  "eye.eyelid1", "eye.eyelid2", "face1", "face1.blushL"})
        text += std::string(content->child(part)->label()) + " ";
    // The outer pair of shades takes the pink and the pair inside the eye stays "normal". Here the
    // hair style is the label of face1, where a full pose has it on face.
    EXPECT_EQ(text + lipstickOn(content->child("lips.lips")),
              "pink pink normal normal blue blue violet violet style3 blushviolet red");
}

// Her bare lips, and the colour of each lipstick on them.
std::array<float, 3> onTheLips(const ColorMatrix& matrix) {
    constexpr float bare[] = {0xe8, 0x73, 0x7f};
    std::array<float, 3> colour{};
    for (int channel = 0; channel < 3; ++channel) {
        // Each channel has a row of five: the weights of red, green, blue and alpha, then an
        // offset. Green's row starts at index 5. The lips are opaque, hence alpha 255, and a row
        // of 1, 0, 0, 0, 0 for red gives back 232.
        const float* row = &matrix[5 * channel];
        colour[channel] =
            std::clamp(row[0] * bare[0] + row[1] * bare[1] + row[2] * bare[2] + row[3] * 255 + row[4], 0.0f, 255.0f);
    }
    return colour;
}

TEST_F(Painting, TheFourLipsticksLookLikeTheirNamesAndNothingLikeEachOtherOrBareLips) {
    const Ref lips = stage.root().addChild(stage.make("pimsy_lip_colour"));
    // Zeros still have to set a colour filter, as the next line reads it without a check.
    adjustColors(0, 0, 0, 0, lips);
    const std::array<float, 3> bare = onTheLips(*lips->filters().colors);
    EXPECT_THAT(bare, testing::ElementsAre(testing::FloatNear(0xe8, 0.5f), testing::FloatNear(0x73, 0.5f),
                                           testing::FloatNear(0x7f, 0.5f)))
        << "all zero changes nothing";

    std::map<std::string, std::array<float, 3>> worn{{"bare", bare}};
    for (const char* colour : {"pink", "violet", "blue", "red"}) {
        // The same clip takes all four in turn, which works because each tint replaces the last.
        tintLips(lips, colour);
        worn[colour] = onTheLips(*lips->filters().colors);
    }
    // The names refer to the entries in the map itself, which stay where they are as long as
    // nothing is erased.
    const auto& [pink, violet, blue, red] = std::tie(worn["pink"], worn["violet"], worn["blue"], worn["red"]);
    EXPECT_GT(pink[0], 230) << "pink is light and rosy";
    EXPECT_GT(pink[2], pink[1] + 40);
    EXPECT_GT(violet[2], violet[0]) << "violet is more blue than red";
    EXPECT_GT(violet[0], violet[1] + 60);
    EXPECT_GT(blue[2], blue[0] + 80) << "blue is blue";
    EXPECT_GT(red[0], red[1] + 150) << "red is red";
    EXPECT_GT(red[0], red[2] + 150);

    for (const auto& [one, a] : worn) {
        for (const auto& [other, b] : worn) {
            // Takes each pair once, ten for the five entries, and keeps a colour from being
            // compared with itself, where the distance of 0 would fail.
            if (one < other) {
                EXPECT_GT(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), 50) << one << " and " << other;
            }
        }
    }
}

} // namespace
} // namespace quillaby
