// Work that is spread over all cores, such as decoding a scene's pictures and sounds.
#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// Calls `task` with every index below `count`, on all cores, and returns when all are done. An exception that a task
// throws is thrown again here.
void sideBySide(std::size_t count, const std::function<void(std::size_t)>& task);

}  // namespace platform
