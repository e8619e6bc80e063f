#include "platform/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/sdl.h"

namespace platform {
namespace {

// The threads that work side by side, the caller's among them. On a machine that other programs keep busy, eight or
// fifteen opened a scene no sooner than four, and only waited on one another and on the heap.
constexpr unsigned kMostThreads = 4;

unsigned threadsAtOnce() {
  return std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads);
}

class Pool {
 public:
  static Pool& get() {
    static Pool pool;
    return pool;
  }

  std::size_t size() const { return threads_.size(); }

  void post(std::function<void()> job) {
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

 private:
  // At least one, for the work that goes on in the background.
  Pool() {
    for (unsigned i = 0, count = std::max(threadsAtOnce() - 1, 1U); i < count; ++i) {
      threads_.emplace_back([this](std::stop_token stop) { serve(stop); });
    }
  }

  void serve(const std::stop_token& stop) {
    // What SDL keeps for a thread that it did not start, such as the text of its last error, is the thread's to free.
    struct Cleanup {
      Cleanup() = default;
      Cleanup(const Cleanup&) = delete;
      Cleanup& operator=(const Cleanup&) = delete;
      ~Cleanup() { SDL_TLSCleanup(); }
    } const cleanup;
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::jthread> threads_;  // last, so that they stop before the rest goes
};

// The indices of one call, which whoever is free takes one at a time. A thread of the pool that comes to it late finds
// none left, and leaves it without touching the task.
struct Batch {
  Batch(std::size_t count, const std::function<void(std::size_t)>& task) : count(count), task(task) {}

  void work() {
    for (std::size_t i = next++; i < count; i = next++) {
      std::exception_ptr failure;
      try {
        task(i);
      } catch (...) {
        failure = std::current_exception();
      }
      const std::lock_guard lock(mutex);
      if (failure && !error) error = failure;
      if (++done == count) allDone.notify_all();
    }
  }

  const std::size_t count;
  const std::function<void(std::size_t)>& task;
  std::atomic<std::size_t> next = 0;
  std::mutex mutex;
  std::condition_variable allDone;
  std::size_t done = 0;
  std::exception_ptr error;
};

}  // namespace

void sideBySide(std::size_t count, const std::function<void(std::size_t)>& task) {
  if (count == 0) return;
  auto& pool = Pool::get();
  const auto batch = std::make_shared<Batch>(count, task);
  const std::size_t helpers = std::min({count - 1, pool.size(), static_cast<std::size_t>(threadsAtOnce() - 1)});
  for (std::size_t i = 0; i < helpers; ++i) pool.post([batch] { batch->work(); });
  batch->work();
  std::unique_lock lock(batch->mutex);
  batch->allDone.wait(lock, [&] { return batch->done == count; });
  if (batch->error) std::rethrow_exception(batch->error);
}

void inBackground(std::function<void()> job) {
  Pool::get().post(std::move(job));
}

}  // namespace platform
