// Work that is spread over a few cores, such as decoding a scene's pictures and sounds. The threads that do it are
// started once and live as long as the process.
#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>

namespace platform {

// Calls `task` with every index below `count`, on the calling thread and those of the pool, and returns when all are
// done. An exception that a task throws is thrown again here, once the others are done. Calls from several threads
// at once share the pool, and none waits for another's work.
void sideBySide(std::size_t count, const std::function<void(std::size_t)>& task);

// Runs `job` on a thread of the pool.
void inBackground(std::function<void()> job);

// Runs `work` on a thread of the pool, and returns at once.
template <class Work>
auto later(Work work) -> std::future<decltype(work())> {
  auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
  auto result = task->get_future();
  inBackground([task] { (*task)(); });
  return result;
}

}  // namespace platform
