#include "platform/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "platform/sdl.h"

namespace platform {

void sideBySide(std::size_t count, const std::function<void(std::size_t)>& task) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) task(i);
  };
  // What SDL keeps for a thread that it did not start, such as the text of its last error, is the thread's to free.
  const auto helper = [&] {
    struct Cleanup {
      Cleanup() = default;
      Cleanup(const Cleanup&) = delete;
      Cleanup& operator=(const Cleanup&) = delete;
      ~Cleanup() { SDL_TLSCleanup(); }
    } const cleanup;
    work();
  };
  std::vector<std::future<void>> workers;
  const std::size_t threads = std::min<std::size_t>(std::thread::hardware_concurrency(), count);
  for (std::size_t i = 1; i < threads; ++i) workers.push_back(std::async(std::launch::async, helper));
  work();
  for (auto& worker : workers) worker.get();
}

}  // namespace platform
