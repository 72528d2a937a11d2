#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <string>
#include <thread>

#include "linux/HostsFileIntegrityMonitor.h"

namespace norv::linux {

struct HostsFileIntegrityMonitor::Watch {
  int inotifyFd = -1;
  int stopFd = -1;
  std::string fileName;
  std::function<void()> handler;
  std::atomic<bool> stopping{false};
  std::thread thread;

  ~Watch() {
    if (inotifyFd >= 0) ::close(inotifyFd);
    if (stopFd >= 0) ::close(stopFd);
  }

  // The thread's own copy of `self` keeps the watch alive until this returns.
  static void run(const std::shared_ptr<Watch>& self) {
    alignas(inotify_event) char buffer[16 * 1024];
    while (!self->stopping) {
      pollfd fds[2] = {{self->inotifyFd, POLLIN, 0}, {self->stopFd, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (fds[1].revents || self->stopping) return;
      if (!(fds[0].revents & POLLIN)) continue;
      ssize_t n = ::read(self->inotifyFd, buffer, sizeof buffer);
      if (n <= 0) continue;
      bool ours = false;
      for (char* p = buffer; p < buffer + n;) {
        auto* event = reinterpret_cast<inotify_event*>(p);
        if (event->len > 0 && self->fileName == event->name) ours = true;
        p += sizeof(inotify_event) + event->len;
      }
      // One call for all events read together: one edit often makes several.
      if (ours && !self->stopping) self->handler();
    }
  }
};

HostsFileIntegrityMonitor::HostsFileIntegrityMonitor(ports::LogSink log) : log_(std::move(log)) {}

HostsFileIntegrityMonitor::~HostsFileIntegrityMonitor() { stopMonitoring(); }

bool HostsFileIntegrityMonitor::isMonitoring() const {
  std::lock_guard lock(mutex_);
  return watch_ != nullptr;
}

void HostsFileIntegrityMonitor::startMonitoring(const std::filesystem::path& path, std::function<void()> handler) {
  stopMonitoring();
  auto watch = std::make_shared<Watch>();
  watch->fileName = path.filename().string();
  watch->handler = std::move(handler);
  watch->inotifyFd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  watch->stopFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  std::error_code ec;
  const bool fileExists = std::filesystem::exists(path, ec);
  const auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  if (!fileExists || watch->inotifyFd < 0 || watch->stopFd < 0 ||
      ::inotify_add_watch(watch->inotifyFd, folder.c_str(),
                          IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CREATE) < 0) {
    ports::logTo(log_, ports::LogLevel::error, "Failed to open file for monitoring: " + path.string());
    return;
  }
  watch->thread = std::thread(&Watch::run, watch);
  std::lock_guard lock(mutex_);
  watch_ = std::move(watch);
}

void HostsFileIntegrityMonitor::stopMonitoring() {
  std::shared_ptr<Watch> watch;
  {
    std::lock_guard lock(mutex_);
    watch.swap(watch_);
  }
  if (!watch) return;
  watch->stopping = true;
  const std::uint64_t one = 1;
  [[maybe_unused]] auto written = ::write(watch->stopFd, &one, sizeof one);
  // Stopped from its own handler: let the thread end by itself.
  if (watch->thread.get_id() == std::this_thread::get_id())
    watch->thread.detach();
  else if (watch->thread.joinable())
    watch->thread.join();
}

}  // namespace norv::linux
