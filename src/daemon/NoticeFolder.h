#pragma once

// Whatever any peer sends, the worker's queue stays a task or two: the notices that
// wait for the worker are folded into one task, which holds the latest wish of each
// kind. A flood of any kind of notice, or of all kinds in turn, costs one task and no
// memory, and a start sent after it runs with that task.

#include "daemon/support/SerialWorker.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace norv::daemon {

struct Wishes {
  // A stop, then a start when one came after it (one before it is dropped).
  bool stop = false;
  std::optional<std::string> start;
  bool closingBreak = false;
  bool websites = false;
  bool applications = false;
  // The machine woke from sleep.
  bool woke = false;

  void stopSession() {
    stop = true;
    start.reset();
  }
};

class NoticeFolder {
 public:
  // `act` runs on the worker with what was folded into its task.
  NoticeFolder(ISerialWorker& worker, std::function<void(const Wishes&)> act) : worker_(worker), act_(std::move(act)) {}

  // From the one thread that hears notices. Adds to the task still waiting, or posts one.
  void fold(const std::function<void(Wishes&)>& change) {
    if (waiting_) {
      const std::lock_guard lock(waiting_->mutex);
      if (!waiting_->taken) {
        change(waiting_->wishes);
        return;
      }
    }
    auto next = std::make_shared<Waiting>();
    change(next->wishes);
    waiting_ = next;
    worker_.post([act = act_, next = std::move(next)] {
      Wishes wishes;
      {
        const std::lock_guard lock(next->mutex);
        // What comes from now on gets a task of its own.
        next->taken = true;
        wishes = std::move(next->wishes);
      }
      act(wishes);
    });
  }

 private:
  struct Waiting {
    std::mutex mutex;
    bool taken = false;
    Wishes wishes;
  };

  ISerialWorker& worker_;
  std::function<void(const Wishes&)> act_;
  std::shared_ptr<Waiting> waiting_;
};

}  // namespace norv::daemon
