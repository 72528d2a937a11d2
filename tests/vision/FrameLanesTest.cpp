#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "vision/FrameLanes.h"

namespace norv::vision {
namespace {

using Finish = FrameLanes::Finish;

// What the second steps told, in the order they told it, and on which lanes the first steps ran.
struct Told {
  std::mutex mutex;
  std::vector<int> order;
  std::set<std::size_t> lanes;
  void add(int job, std::size_t lane) {
    std::lock_guard lock(mutex);
    order.push_back(job);
    lanes.insert(lane);
  }
};

// The first job's own step waits until the second's has ended: both ran at once, the second ended
// first, and still the first is told first.
TEST(FrameLanesTest, JobsRunSideBySideAndAreToldInTheOrderHandedIn) {
  Told told;
  std::promise<void> secondScored;
  auto secondDone = secondScored.get_future().share();
  FrameLanes lanes("test", 2, [](std::size_t) { return true; });
  ASSERT_TRUE(lanes.run([&, secondDone](std::size_t lane) -> Finish {
    secondDone.wait();
    return [&, lane] { told.add(0, lane); };
  }));
  ASSERT_TRUE(lanes.run([&](std::size_t lane) -> Finish {
    secondScored.set_value();
    return [&, lane] { told.add(1, lane); };
  }));
  for (int job = 2; job < 40; ++job)
    ASSERT_TRUE(lanes.run([&, job](std::size_t lane) -> Finish { return [&, job, lane] { told.add(job, lane); }; }));
  lanes.drain();
  std::vector<int> expected(40);
  for (int i = 0; i < 40; ++i) expected[i] = i;
  EXPECT_EQ(told.order, expected);
  EXPECT_EQ(told.lanes, (std::set<std::size_t>{0, 1}));
}

// With every lane busy the caller waits (the camera's mailbox before it then keeps the newest
// frame): the next job is handed in only once a lane is free again.
TEST(FrameLanesTest, TheCallerWaitsWhileEveryLaneIsBusy) {
  std::promise<void> release;
  auto released = release.get_future().share();
  std::atomic<int> started{0};
  FrameLanes lanes("test", 1, [](std::size_t) { return true; });
  ASSERT_TRUE(lanes.run([&, released](std::size_t) -> Finish {
    ++started;
    released.wait();
    return nullptr;
  }));
  std::atomic<bool> handedIn{false};
  std::thread caller([&] {
    lanes.run([&](std::size_t) -> Finish {
      ++started;
      return nullptr;
    });
    handedIn = true;
  });
  while (started.load() == 0) std::this_thread::yield();
  // Handing in cannot end before the busy lane is free; nothing else would free it.
  EXPECT_FALSE(handedIn.load());
  release.set_value();
  caller.join();
  lanes.drain();
  EXPECT_EQ(started.load(), 2);
}

// A lane whose preparation fails (its model did not load) takes no job; with none prepared a job
// is refused rather than waited for forever.
TEST(FrameLanesTest, OnlyPreparedLanesTakeJobs) {
  struct Case {
    std::size_t lanes;
    std::set<std::size_t> prepared;
    bool taken;
  };
  for (const auto& c : {Case{3, {1}, true}, Case{2, {}, false}, Case{1, {0}, true}}) {
    Told told;
    FrameLanes lanes("test", c.lanes, [&](std::size_t lane) {
      if (lane == 2) throw std::runtime_error("a preparation that throws fails");
      return c.prepared.contains(lane);
    });
    bool taken = true;
    for (int job = 0; job < 10 && taken; ++job)
      taken = lanes.run([&, job](std::size_t lane) -> Finish { return [&, job, lane] { told.add(job, lane); }; });
    lanes.drain();
    EXPECT_EQ(taken, c.taken) << c.lanes << " lanes";
    EXPECT_EQ(told.lanes, c.taken ? c.prepared : std::set<std::size_t>{}) << c.lanes << " lanes";
    EXPECT_EQ(told.order.size(), c.taken ? 10u : 0u) << c.lanes << " lanes";
  }
}

// A job that throws loses its frame, not the turns of the jobs after it; and every job handed in
// before the lanes go is told.
TEST(FrameLanesTest, AThrowingJobLosesOnlyItsFrameAndTheLastJobsEndBeforeTheLanesGo) {
  Told told;
  {
    FrameLanes lanes("test", 3, [](std::size_t) { return true; });
    for (int job = 0; job < 30; ++job)
      lanes.run([&, job](std::size_t lane) -> Finish {
        if (job % 10 == 3) throw std::runtime_error("no picture");
        if (job % 10 == 5) return [] { throw std::runtime_error("no listener"); };
        return [&, job, lane] { told.add(job, lane); };
      });
  }
  std::vector<int> expected;
  for (int job = 0; job < 30; ++job)
    if (job % 10 != 3 && job % 10 != 5) expected.push_back(job);
  EXPECT_EQ(told.order, expected);
}

}  // namespace
}  // namespace norv::vision
