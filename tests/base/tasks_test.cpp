#include "base/tasks.h"

#include <atomic>
#include <barrier>

#include "support/checks.h"

namespace vorlane::test {

TEST(Tasks, StoppingWakesSleepersAndWaitsForThem) {
  std::weak_ptr<int> captured;
  Tasks tasks;
  {
    const auto value = std::make_shared<int>();
    captured = value;
    tasks.start([&tasks, value] { tasks.stopping().sleep_for(1h); });
  }
  tasks.stop();
  EXPECT_TRUE(captured.expired());
}

TEST(Tasks, ParallelWorkRunsSoManyAtOnceAndStopsAtAFailure) {
  std::barrier together(3);
  std::atomic<size_t> sum = 0;
  parallel_for(9, 3, [&](size_t index) {
    together.arrive_and_wait();
    sum += index;
  });
  EXPECT_EQ(sum, 36);

  size_t begun = 0;
  EXPECT_EQ(error_of([&] { parallel_for(9, 1, [&](size_t) { throw Error("call {}", ++begun); }); }), "call 1");
}

}  // namespace vorlane::test
