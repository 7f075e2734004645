#pragma once

#include "levels/level2/step2.h"
#include "support/playing.h"

namespace quillaby {

// A play-through that has come to level 2.
class Wardrobe : public Playing {
public:
    explicit Wardrobe(std::uint64_t seed = 1) : Playing(seed) { EXPECT_TRUE(playTo("level2")); }

    Step2_Quillaby& level() const { return hostAs<Step2_Quillaby>(); }
    Ref part(std::string_view path) const { return level().child(path); }
    std::string_view pose() const { return level().currentBaby->label(); }
    int score() const { return level().gameScore; }

    [[nodiscard]] bool playToDemand(std::string_view demand) {
        return playUntil([&] { return level().openDemand() == demand; });
    }

    [[nodiscard]] bool playToPalette() {
        return playUntil([&] { return level().butterfly()->label() == "activity"; });
    }

    // A tap on its middle, whatever lies there; a tick follows.
    void tapAt(std::string_view path) {
        tap(part(path)->bounds().center());
        tick();
    }
};

} // namespace quillaby
