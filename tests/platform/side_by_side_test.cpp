#include "platform/side_by_side.h"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Every index once, from several callers at once, one of them on the pool itself; and a failure is thrown to its own
// caller only, after the rest of its work is done.
TEST(SideBySide, EveryIndexIsDoneOnceForEachOfSeveralCallersAtOnce) {
  constexpr std::size_t kCount = 500;
  std::vector<std::atomic<int>> done(3 * kCount);
  const auto mark = [&](std::size_t first) { sideBySide(kCount, [&, first](std::size_t i) { ++done[first + i]; }); };
  auto inThePool = later([&] { mark(0); });
  std::jthread beside([&] { mark(kCount); });
  mark(2 * kCount);
  inThePool.get();
  beside.join();
  for (const auto& times : done) EXPECT_EQ(times, 1);

  std::atomic<int> finished = 0;
  EXPECT_THROW(sideBySide(kCount,
                          [&](std::size_t i) {
                            if (i == 7) throw std::runtime_error("damaged");
                            ++finished;
                          }),
               std::runtime_error);
  EXPECT_EQ(finished, kCount - 1);
  sideBySide(0, [](std::size_t) { FAIL(); });
}

}  // namespace
}  // namespace platform
