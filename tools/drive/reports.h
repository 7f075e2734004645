#pragma once

#include "drive/playthrough.h"

#include <nlohmann/json.hpp>

// The game, written down as JSON.

namespace quillaby::drive {

using Json = nlohmann::json;

Json treeOf(const Clip& clip);
Json globalsOf(const Playthrough& game);
Json soundsOf(const Playthrough& game);
Json moveOf(const Move& move);

} // namespace quillaby::drive
