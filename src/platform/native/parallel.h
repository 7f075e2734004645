#pragma once

#include <functional>

namespace quillaby {

// Calls `work` with each index below `count`, on all cores, and waits. One call at a time.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace quillaby
