#pragma once

#include "clips/host_kind.h"

#include <string_view>

namespace quillaby {

// Plays or stops the sound that the key names. A key that this host does not know does nothing.
void sendEffectKey(HostKind host, std::string_view key);

} // namespace quillaby
