#pragma once

#include "clips/host.h"

namespace quillaby {

// Moves the host's current baby one step on: from watching to tense to tearful.
void growImpatient(Host& host);

} // namespace quillaby
