/*
 * Steps a GlowPulse by hand and compares the glow it leaves on the clips with a table of one
 * cycle. The pulse keeps its place in the cycle itself, not in the clips, so whichever clips are
 * passed get the next frame of it.
 */
#include "levels/skeleton/glow_pulse.h"

#include "platform/headless/headless_platform.h"
#include "stage/stage.h"

#include <gmock/gmock.h>

namespace quillaby {
namespace {

using Beat = GlowPulse::Beat;

// The stage is built on the platform, and the clips on the stage, so the order of these members
// matters.
struct GlowPulseTest : testing::Test {
    HeadlessPlatform platform;
    Stage stage{platform};
    Ref first = stage.root().addChild(stage.make());
    Ref second = stage.root().addChild(stage.make());
    GlowPulse pulse{GlowPulse::green};
};

TEST_F(GlowPulseTest, SwellsAndFadesInTenFrames) {
    struct Frame {
        float blur, strength;
        Beat beat = Beat::none;
    };
    const Frame cycle[] = {
        {5, 0},     {5.8, 0.7}, {5.8, 0.7, Beat::rising}, {6.6, 1.4}, {6.6, 1.4}, {6.6, 1.4}, {6.6, 1.4},
        {5.8, 0.7}, {5.8, 0.7}, {5, 0, Beat::end}};
    // The empty Ref in the middle must be passed over without keeping the glow from the clip after
    // it.
    const Ref clips[] = {first, Ref(), second};
    // One whole cycle goes by first, so the table is checked against the second and the pulse must
    // start over cleanly.
    for (int frame = 0; frame < 10; ++frame)
        pulse.step(clips);

    for (const Frame& expected : cycle) {
        SCOPED_TRACE(&expected - cycle + 1);
        EXPECT_EQ(pulse.step(clips), expected.beat);
        const Glow glow = second->filters().glow.value();
        EXPECT_FLOAT_EQ(glow.blur, expected.blur);
        EXPECT_FLOAT_EQ(glow.strength, expected.strength);
        EXPECT_EQ(glow.color, GlowPulse::green);
        EXPECT_EQ(first->filters(), second->filters());
    }
}

// What is given out before the first frame, such as level 4's still glow on its palette, is the end of a cycle.
TEST_F(GlowPulseTest, HasAGlowBeforeItsFirstFrame) {
    EXPECT_EQ(pulse.gf, (Glow{.color = GlowPulse::green, .blur = 5, .strength = 0, .quality = 3}));
}

// Seven frames bring the first clip to 1.4. The eighth, 0.7, goes to the second clip only, and the
// first is left as it was.
TEST_F(GlowPulseTest, OtherClipsCarryOnTheCycleAndTheOldOnesKeepTheirGlow) {
    for (int frame = 0; frame < 7; ++frame)
        pulse.step({&first, 1});
    pulse.step({&second, 1});

    EXPECT_FLOAT_EQ(first->filters().glow.value().strength, 1.4f);
    EXPECT_FLOAT_EQ(second->filters().glow.value().strength, 0.7f);
}

} // namespace
} // namespace quillaby
