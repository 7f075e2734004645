#pragma once

#include "bake/studio.h"
#include "platform/headless/headless_platform.h"
#include "stage/stage.h"

#include <gmock/gmock.h>

namespace quillaby {

// Bakes these timelines, as "test.yaml". They may show `shapes#square`, 20 wide from its origin, and `shapes#ring`,
// which is inked from 30 to 50 around its origin.
Pack bakeSmallPack(const std::string& timelines, bake::Studio& studio);
Pack bakeSmallPack(const std::string& timelines); // a mistake fails the test

// A stage with a few lines of art, and none of the game.
class SmallStage : public testing::Test {
protected:
    // With the scripts given so far.
    void load(const std::string& timelines);
    Ref show(std::string_view symbol);
    void tick(int count = 1);

    Action note(std::string entry);
    std::vector<std::string> takeNotes() { return std::exchange(notes, {}); }

    HeadlessPlatform platform;
    Stage stage{platform};
    Scripts scripts;
    std::vector<std::string> notes;
};

} // namespace quillaby
