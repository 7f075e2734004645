/*
 * Bakes small timelines written as text and checks both what the baker complains of and what the
 * stage then shows. The mistake tests read the messages that a studio has gathered. The others
 * load a pack through the fixture, put a clip on a chosen frame and compare the names and places
 * of its children, which are worked out by hand from the text.
 */
#include "support/small_stage.h"

namespace quillaby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::set<std::string> mistakesIn(const std::string& timelines) {
    // A new studio for each call, so that one case's mistakes do not show up in the next.
    bake::Studio studio;
    bakeSmallPack(timelines, studio);
    return studio.mistakes();
}

TEST(BakeMistakes, EachIsToldWithItsFileLineAndName) {
    const std::pair<const char*, const char*> cases[] = {
        {"layers: [shapes#drum]", "toy: unknown picture 'shapes#drum'"},
        {"layers: [drum]", "toy: unknown symbol 'drum'"},
        {"like: drum", "toy: unknown symbol 'drum'"},
        {"labels: [up, down, up]", "toy: label 'up' is used twice"},
        {"labels: {up: 1, up: 2}", "toy: 'up' is used twice"},
        {"layers: [{show: fine, frames: 1-2}]", "toy: frame 2 lies beyond the last frame, 1"},
        {"layers: [{show: fine, frames: nap}]", "toy: unknown label 'nap'"},
        {"layers: [{show: fine, frame: nap}]", "toy: 'fine' has no frame 'nap'"},
        {"layers: [toy]", "toy: 'toy' contains itself"},
        {"layers: [{include: toy}]", "toy: 'toy' contains itself"},
        {"layers: [{joint: a, on: b}, {joint: b, on: a}]", "toy: the layer hangs on itself"},
        {"layers: [{show: fine, on: hips}]", "toy: unknown layer 'hips'"},
        {"layers: [{show: fine, rotat: 3}]", "toy: unknown field 'rotat'"},
        {"layers: [{show: fine, at: [1, far]}]", "toy: expected a number, not 'far'"},
    };
    for (const auto& [field, mistake] : cases)
        EXPECT_THAT(mistakesIn(std::string("fine: {}\ntoy:\n  ") + field),
                    ElementsAre(std::string("test.yaml:3: ") + mistake));
}

TEST(BakeMistakes, OneRunFindsAllOfThemInEveryKindOfFile) {
    bake::Studio studio;
    studio.addDrawing("torn", "<svg>\n<g></svg>", "torn.svg");
    studio.addDrawing("twins", "<svg><g id='a'/>\n\n<g id='a'/></svg>", "twins.svg");
    studio.addTimelines("fine: {}\ntorn: [}", "torn.yaml");
    studio.addTimelines("hen: {layers: [egg]}", "hen.yaml");
    // This hen is the second, after the one in hen.yaml, and egg closes a circle with that first
    // one: hen shows egg and egg shows hen. The circle is told once and not from both ends.
    bakeSmallPack("egg: {layers: [hen]}\nhen: {}", studio);
    // The set sorts its messages as text, so they are expected by file name and not in the order
    // in which the files were added.
    EXPECT_THAT(studio.mistakes(),
                ElementsAre("hen.yaml:1: hen: 'egg' contains itself", HasSubstr("test.yaml:2: symbol 'hen' is also at"),
                            HasSubstr("torn.svg:2: "), HasSubstr("torn.yaml:2: "),
                            "twins.svg:3: id 'a' is used twice"));
}

std::vector<std::string_view> namesIn(const Ref& clip) {
    std::vector<std::string_view> names;
    for (const auto& child : clip->children())
        names.push_back(child->name());
    return names;
}

using Timelines = SmallStage;

TEST_F(Timelines, KeysEaseTowardsTheirFrameAndHoldBeyondIt) {
    load(R"(
slide:
  frames: 6
  layers:
    - {show: shapes#square, name: linear, x: {1: 0, 5 linear: 80}}
    - {show: shapes#square, name: in, x: {1: 0, 5 in: 80}}
    - {show: shapes#square, name: hold, x: {1: 0, 5 hold: 80}}
    - {show: shapes#square, name: wrapping, at: [100, 0], x: {1: 0, end linear: 60}}
)");
    const Ref slide = show("slide");
    const auto placesOn = [&](int frame) {
        slide->gotoAndStop(frame);
        std::vector<float> places;
        for (const auto& child : slide->children())
            places.push_back(child->position().x);
        return places;
    };
    // Frame 3 is halfway from key 1 to key 5: linear gives 40, in gives 0.5 * 0.5 * 80 = 20, and
    // hold stays at 0 until its key. The key "end" counts as frame 7, one past the last, so the
    // fourth square is 2/6 of the way: 100 + 20.
    EXPECT_THAT(placesOn(3), ElementsAre(40, 20, 0, 120));
    // Past key 5 the first three keep their 80. The fourth is at 5/6 of 60, one step short of its
    // end value.
    EXPECT_THAT(placesOn(6), ElementsAre(80, 80, 80, 150));
}

TEST_F(Timelines, APoseFitsItsMotionToItsLengthAndKeepsThePartsOfNestedJointsAsDirectChildren) {
    load(R"(
puppet:
  layers:
    - {joint: body, at: [100, 100]}
    - {joint: arm, on: body, x: 10}
    - {show: shapes#square, name: rhand, on: arm, x: 30}
    - {show: shapes#square, name: face, on: body, y: -50}
swing:
  frames: 2
  moves:
    arm: {rotate: {1: 0, 2: 90}}
    tail: {x: 5}
drumming:
  like: puppet
  frames: 8
  motion: [{use: swing, times: 2}]
  moves:
    body: {x: 1}
  layers:
    - {show: shapes#square, name: stick, on: rhand, below: rhand, x: 5}
)");
    const Ref pose = show("drumming"), stick = pose->child("stick");
    // The joints body and arm are not children themselves, and stick comes first because it is
    // placed below rhand.
    EXPECT_THAT(namesIn(pose), ElementsAre("stick", "rhand", "face"));
    // Two swings in 8 frames take 4 each, so the swing's second frame falls on frames 3 and 7.
    // With the arm at 0 degrees the offsets add up along x: 100 + 1 + 10 + 30 + 5 = 146. At 90
    // degrees the 30 + 5 beyond the arm point down from (111, 100), which gives (111, 135). The
    // swing also moves a tail, which puppet does not have.
    const std::pair<int, Point> places[] = {{1, {146, 100}}, {3, {111, 135}}, {5, {146, 100}}, {7, {111, 135}}};
    for (const auto& [frame, place] : places) {
        pose->gotoAndStop(frame);
        EXPECT_EQ(stick->position(), place) << frame;
    }
}

TEST_F(Timelines, AnIncludeLendsItsLayersForItsOwnFramesAndPlace) {
    load(R"(
hud: {layers: [{show: shapes#square, name: clock, x: 5}]}
level:
  labels: {home: 1, castle: 3, end: 5}
  layers:
    - {include: hud, x: 100, frames: castle}
    - {area: [0, 0, 9, 9], name: bed, except: castle}
)");
    const Ref level = show("level");
    // The label castle covers frames 3 and 4, up to the next label, so this is its last frame. The
    // included clock is a direct child of level, at 100 + 5.
    level->gotoAndStop(4);
    EXPECT_THAT(namesIn(level), ElementsAre("clock"));
    EXPECT_EQ(level->child("clock")->position().x, 105);
    level->gotoAndStop(5);
    EXPECT_THAT(namesIn(level), ElementsAre("bed"));
}

} // namespace
} // namespace quillaby
