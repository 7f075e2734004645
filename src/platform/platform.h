#pragma once

#include "platform/audio.h"
#include "platform/draw_list.h"

#include <functional>
#include <string>
#include <string_view>

namespace quillaby {

constexpr int ticksPerSecond = 25;

enum class Cursor { arrow, hand, hidden };

// A loaded module: its code and its pack.
struct Module {
    std::string fileName;
    SharedBytes pack;
    std::function<const void*(const std::string& name)> findEntry; // null when the module has no such entry
};

// All that the game asks of the device.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Size screenSize() const = 0;
    virtual bool isArm() const = 0;
    virtual std::uint64_t randomSeed() const = 0;
    virtual Audio& audio() = 0;

    // `done` is called later, between two frames, and with nothing if the module could not be loaded.
    virtual void loadModule(std::string_view name, std::function<void(std::optional<Module>)> done) = 0;

    virtual void openLink(std::string_view url) = 0;
    virtual void setCursor(Cursor cursor) = 0;
    virtual void keepAwake() = 0;
    virtual void quit() = 0;
    virtual void reportError(std::string_view message) = 0;

    // The game asked for a child or a label that its art should have had. Players are not told.
    virtual void reportMiss(std::string_view) {}
};

} // namespace quillaby
