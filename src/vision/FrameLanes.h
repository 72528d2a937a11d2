#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace norv::vision {

// Frames worked on side by side, their results told in the frames' order. Each lane is a
// thread with a state of its own (a keypoint model each: one model is not thread-safe, and
// one inference leaves most of OpenCV's pool idle). A job has two steps: the first runs on
// its lane beside the other lanes' jobs, the second (what the first returns) one at a time,
// in the order the jobs were handed in, whichever lane ends first.
class FrameLanes {
 public:
  using Finish = std::function<void()>;
  using Job = std::function<Finish(std::size_t lane)>;
  // Runs first on each lane's own thread; a lane whose preparation fails (false) takes no job.
  using Prepare = std::function<bool(std::size_t lane)>;

  FrameLanes(std::string label, std::size_t count, Prepare prepare);
  ~FrameLanes();  // every job handed in ends first
  FrameLanes(const FrameLanes&) = delete;
  FrameLanes& operator=(const FrameLanes&) = delete;

  // Hands the job to a free lane, waiting while every lane is busy or still preparing: the
  // caller is held back, so a one-slot mailbox before it keeps only the newest frame. False when
  // no lane can take it (none prepared). Jobs must not throw; one that does is dropped.
  bool run(Job job);
  // Waits until every job handed in has finished. Never from inside a job.
  void drain();
  std::size_t count() const { return lanes_.size(); }

 private:
  enum class State { preparing, free, busy, closed };
  struct Lane {
    State state = State::preparing;
    std::optional<Job> job;
    std::uint64_t turn = 0;
    std::thread thread;
  };
  void serve(std::size_t index);
  bool canTake() const;

  const std::string label_;
  const Prepare prepare_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Lane> lanes_;
  std::uint64_t handedIn_ = 0;
  std::uint64_t finished_ = 0;
  bool stopping_ = false;
};

}  // namespace norv::vision
