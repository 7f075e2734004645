#pragma once

#include "levels/level4/step4.h"
#include "support/playing.h"

namespace quillaby {

// A game that the auto player has brought to the start of level 4.
class InTreasury : public testing::Test, public Playing {
protected:
    void SetUp() override { ASSERT_TRUE(playTo("level4")); }

    Step4_Quillaby& level() const { return hostAs<Step4_Quillaby>(); }
    std::string_view pose() const { return level().currentBaby->label(); }
    Ref part(std::string_view path) const { return level().child(path); }

    // The auto player plays until things glow in this state.
    [[nodiscard]] bool playToGlow(std::string_view state) {
        return playUntil([&] { return level().nextAction == state && !level().glowArr.empty(); });
    }

    [[nodiscard]] bool waitForGlow() {
        return waitUntil([&] { return !level().glowArr.empty(); }, 200);
    }

    void carry(const Ref& thing, std::string_view target) {
        tapOn(thing);
        tap(part(target)->bounds().center());
        tick();
    }
};

} // namespace quillaby
