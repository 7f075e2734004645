#pragma once

#include "drive/playthrough.h"

#include <gmock/gmock.h>

namespace quillaby {

// A play-through for a test. It fails the test if the game recorded a miss, or if the auto player aimed at something
// too small for a finger.
class Playing : public drive::Playthrough {
public:
    using Playthrough::Playthrough;
    ~Playing();

    // The auto player plays until this holds. False if it never does.
    [[nodiscard]] bool playUntil(const std::function<bool()>& holds, int maxTicks = 20'000);
    [[nodiscard]] bool playTo(std::string_view screen);

    // Nobody plays until this holds.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& holds, int maxTicks = 10'000);

    // By a finger, where the touch really reaches it; a tick follows.
    void tapOn(const Ref& target);

    // Of a sound that plays, by its constant's name.
    std::optional<double> volumeOf(std::string_view sound) const;
    bool hears(std::string_view sound) const { return volumeOf(sound).has_value(); }

    template <class T>
    T& hostAs() const {
        return dynamic_cast<T&>(*host());
    }
};

} // namespace quillaby
