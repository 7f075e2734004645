#pragma once

#include "platform/draw_list.h"

namespace quillaby {

struct Touch {
    enum class Phase { down, move, up };
    static constexpr std::int64_t mouse = -1;

    Phase phase = Phase::down;
    Point at; // in stage units
    std::int64_t finger = 0;
};

enum class Orientation { upright, upsideDown, rotatedLeft, rotatedRight };

// What a platform drives. Calls come one after another, on one thread.
class App {
public:
    virtual ~App() = default;

    virtual void tick() = 0;
    virtual void touch(const Touch& touch) = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    virtual void screenResized() = 0;

    // False leaves the key to the platform, which closes the app.
    virtual bool back() = 0;
    virtual bool allowsTurn(Orientation from, Orientation to) const = 0;

    // The platform stretches this area to fill the screen exactly.
    virtual Size stageSize() const = 0;
    virtual DrawList draw() const = 0;
};

} // namespace quillaby
