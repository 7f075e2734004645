#pragma once

#include "levels/level1/step1.h"
#include "support/playing.h"

namespace quillaby {

// A play-through that starts on the first frame of level 1.
class PlayingLevel1 : public Playing {
public:
    explicit PlayingLevel1(std::uint64_t seed = 1) : Playing(seed) { EXPECT_TRUE(playTo("level1")); }

    Step1_Quillaby& level() const { return hostAs<Step1_Quillaby>(); }
    Ref part(std::string_view path) const { return level().child(path); }
    std::string pose() const { return std::string(level().currentBaby->label()); }

    // Until the auto player is about to make its first tap for this demand.
    [[nodiscard]] bool playToDemand(std::string_view demand) {
        return playUntil([&] { return level().demand() == demand && drive::nextMove(*this); });
    }

    // Until what this demand asks for has been picked up.
    [[nodiscard]] bool playToCarrying(std::string_view demand) {
        return playUntil([&] { return level().demand() == demand && level().dragObject; });
    }

    [[nodiscard]] bool playToPanelButtons() {
        return playUntil([] { return globals().clickLevelup; });
    }

    // Whatever takes the touch there; a tick follows.
    void tapMiddleOf(std::string_view path) {
        tap(part(path)->bounds().center());
        tick();
    }

    // How many ticks pass, with nobody playing, until this holds.
    int ticksUntil(const std::function<bool()>& holds) {
        const int start = ticks();
        EXPECT_TRUE(waitUntil(holds));
        return ticks() - start;
    }
};

} // namespace quillaby
