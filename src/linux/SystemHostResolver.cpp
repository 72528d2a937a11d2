/*
 * Resolves a batch of host names concurrently through getaddrinfo and returns, for each name, its
 * distinct address texts, waiting no longer than a timeout. resolve fills a shared Batch and
 * starts detached workers. Each worker claims the next unclaimed name under the mutex, looks it up
 * unlocked, stores any addresses and signals done. resolve returns whatever answers arrived by the
 * deadline.
 */
#include <netdb.h>
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "linux/AddressText.h"
#include "linux/SystemHostResolver.h"

namespace norv::platform {
namespace {

constexpr std::size_t kMaxLookupThreads = 16;

std::vector<std::string> lookUp(const std::string& name) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  std::vector<std::string> out;
  // A failed lookup yields an empty list, which work leaves out of the answers.
  if (::getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0) return out;
  std::set<std::string> seen;
  for (addrinfo* ai = found; ai; ai = ai->ai_next) {
    auto text = addressText(ai->ai_addr);
    // The set drops repeated texts, while out keeps them in first-seen order.
    if (!text.empty() && seen.insert(text).second) out.push_back(text);
  }
  ::freeaddrinfo(found);
  return out;
}

// Shared with the lookup threads, which may outlive the call that gave up on them.
struct Batch {
  std::mutex mutex;
  std::condition_variable done;
  std::vector<std::string> names;
  // Index of the next name a worker claims; finished counts lookups done, whether or not they
  // found addresses.
  std::size_t next = 0;
  std::size_t finished = 0;
  bool abandoned = false;
  std::map<std::string, std::vector<std::string>> answers;
};

// The thread's own copy of `batch` keeps it alive until this returns.
void work(const std::shared_ptr<Batch>& batch) {
  for (;;) {
    std::string name;
    {
      std::lock_guard lock(batch->mutex);
      if (batch->abandoned || batch->next >= batch->names.size()) return;
      name = batch->names[batch->next++];
    }
    auto addresses = lookUp(name);
    std::lock_guard lock(batch->mutex);
    if (!addresses.empty()) batch->answers[name] = std::move(addresses);
    ++batch->finished;
    batch->done.notify_all();
  }
}

}  // namespace

std::map<std::string, std::vector<std::string>> SystemHostResolver::resolve(const std::vector<std::string>& names,
                                                                            std::chrono::milliseconds timeout) {
  auto batch = std::make_shared<Batch>();
  batch->names = names;
  if (names.empty()) return {};
  // One worker per name up to 16: 3 names start 3 threads, while 40 names start 16 threads that
  // each claim several names.
  const std::size_t threads = std::min(kMaxLookupThreads, names.size());
  for (std::size_t i = 0; i < threads; ++i) std::thread(work, batch).detach();
  std::unique_lock lock(batch->mutex);
  batch->done.wait_for(lock, timeout, [&] { return batch->finished == batch->names.size(); });
  // Lookups still running finish on their own; their answers are not waited for.
  batch->abandoned = true;
  // Copied under the lock, so answers stored after this point land in a batch no caller reads.
  return batch->answers;
}

}  // namespace norv::platform
