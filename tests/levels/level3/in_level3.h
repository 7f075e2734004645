#pragma once

#include "levels/level3/step3.h"
#include "state/globals.h"
#include "support/playing.h"

namespace quillaby {

// A game that the auto player has played to the start of level 3.
class InLevel3 : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.playTo("level3")); }

    Step3_Quillaby& level() const { return game.hostAs<Step3_Quillaby>(); }
    Ref child(std::string_view path) const { return level().child(path); }
    std::string_view pose() const { return level().currentBaby->label(); }
    void tapOn(std::string_view path) { game.tapOn(child(path)); }

    [[nodiscard]] bool playToDemand(std::string_view demand) {
        return game.playUntil([&] { return level().demand() == demand && level().hint()->label() == "end"; });
    }

    Playing game;
};

} // namespace quillaby
