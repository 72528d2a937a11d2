#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "linux/HostsFileIntegrityMonitor.h"

namespace norv::linux {

struct HostsFileIntegrityMonitor::Watch {
  int inotifyFd = -1;
  int stopFd = -1;
  std::string path;
  std::string fileName;
  std::function<void()> handler;
  ports::LogSink log;
  std::atomic<bool> stopping{false};
  // The thread ended by itself: nothing is watched any more.
  std::atomic<bool> ended{false};
  std::thread thread;

  ~Watch() {
    if (inotifyFd >= 0) ::close(inotifyFd);
    if (stopFd >= 0) ::close(stopFd);
  }

  // The thread's own copy of `self` keeps the watch alive until this returns.
  static void run(const std::shared_ptr<Watch>& self) {
    const std::string why = self->watch();
    if (self->stopping) return;
    // Said before it counts as ended: whoever then finds it not watching writes the file again.
    ports::logTo(self->log, ports::LogLevel::error, "Stopped watching " + self->path + ": " + why);
    self->ended = true;
  }

  // Watches until stopped (then the answer is unused) or until nothing can be watched; says why.
  std::string watch() {
    alignas(inotify_event) char buffer[16 * 1024];
    while (!stopping) {
      pollfd fds[2] = {{inotifyFd, POLLIN, 0}, {stopFd, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return std::string("cannot wait for changes: ") + std::strerror(errno);
      }
      if (fds[1].revents || stopping) return {};
      if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return "the change notifications failed";
      if (!(fds[0].revents & POLLIN)) continue;
      const ssize_t n = ::read(inotifyFd, buffer, sizeof buffer);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) return std::string("cannot read the change notifications: ") + std::strerror(errno);
      bool ours = false;
      bool gone = false;
      for (char* p = buffer; p < buffer + n;) {
        auto* event = reinterpret_cast<inotify_event*>(p);
        if (event->len > 0 && fileName == event->name) ours = true;
        // The folder went (removed, or its file system unmounted): no change will be told again.
        if (event->mask & IN_IGNORED) gone = true;
        // Changes were lost: the file may be one of them.
        if (event->mask & IN_Q_OVERFLOW) ours = true;
        p += sizeof(inotify_event) + event->len;
      }
      // One call for all events read together: one edit often makes several.
      if (ours && !stopping) handler();
      if (gone) return "its folder is gone";
    }
    return {};
  }
};

HostsFileIntegrityMonitor::HostsFileIntegrityMonitor(ports::LogSink log) : log_(std::move(log)) {}

HostsFileIntegrityMonitor::~HostsFileIntegrityMonitor() { stopMonitoring(); }

bool HostsFileIntegrityMonitor::isMonitoring() const {
  std::lock_guard lock(mutex_);
  return watch_ != nullptr && !watch_->ended;
}

void HostsFileIntegrityMonitor::startMonitoring(const std::filesystem::path& path, std::function<void()> handler) {
  stopMonitoring();
  auto watch = std::make_shared<Watch>();
  watch->path = path.string();
  watch->fileName = path.filename().string();
  watch->handler = std::move(handler);
  watch->log = log_;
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
