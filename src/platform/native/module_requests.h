#pragma once

#include "platform/platform.h"

#include <utility>

namespace quillaby {

// Loads that were asked for during an event, to be answered between two frames.
class ModuleRequests {
public:
    using Loader = std::function<std::optional<Module>(const std::string& name)>;

    void add(std::string_view name, std::function<void(std::optional<Module>)> done) {
        waiting_.emplace_back(name, std::move(done));
    }

    void answer(const Loader& load) {
        for (const auto& [name, done] : std::exchange(waiting_, {}))
            done(load(name));
    }

private:
    std::vector<std::pair<std::string, std::function<void(std::optional<Module>)>>> waiting_;
};

} // namespace quillaby
