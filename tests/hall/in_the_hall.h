#pragma once

#include "hall/selection_screen.h"
#include "support/playing.h"

namespace quillaby {

// The game, played by taps up to the first frame of the hall pass before this level.
class InTheHall : public Playing {
public:
    explicit InTheHall(int level, std::uint64_t seed = 1) : Playing(seed) {
        EXPECT_TRUE(playTo("hall" + std::to_string(level)));
    }

    SelectionScreen_Quillaby& hall() const { return hostAs<SelectionScreen_Quillaby>(); }
    Ref operator[](std::string_view path) const { return hall().child(path); }

    [[nodiscard]] bool playToDemand(std::string_view demand) {
        return playUntil([&] { return hall().demand() == demand && hall().bubbleHasPopped(); }, 1000);
    }

    [[nodiscard]] bool playToPose(std::string_view pose) {
        return playUntil([&] { return hall().currentBaby->label() == pose; }, 1000);
    }
};

} // namespace quillaby
