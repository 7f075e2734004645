#pragma once

#include "module/game_module.h"
#include "platform/platform.h"

namespace quillaby {

// One attempt to load a module. It must live until one of its two events has come.
class ClassLoader {
public:
    static constexpr std::string_view CLASS_LOADED = "classLoaded";
    static constexpr std::string_view LOAD_ERROR = "loadError";

    ClassLoader(Platform& platform, std::function<void(std::string_view event)> listener)
        : platform_(platform), listener_(std::move(listener)) {}

    void load(std::string_view moduleName);
    bool isLoading() const { return loading_; }

    // After CLASS_LOADED. A class that the module lacks is reported, and gives null.
    const GameClass* getClass(const std::string& className) const;
    std::shared_ptr<const Pack> pack() const { return pack_; }

private:
    Platform& platform_;
    std::function<void(std::string_view)> listener_;
    bool loading_ = false;
    Module module_;
    std::shared_ptr<const Pack> pack_;
};

} // namespace quillaby
