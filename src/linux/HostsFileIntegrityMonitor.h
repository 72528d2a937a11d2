#pragma once

#include <memory>
#include <mutex>

#include "ports/FileChangeMonitor.h"
#include "ports/Log.h"

namespace norv::linux {

// The inotify form. The folder is watched rather than the file, because every
// atomic write replaces the file.
class HostsFileIntegrityMonitor final : public ports::IFileChangeMonitor {
 public:
  explicit HostsFileIntegrityMonitor(ports::LogSink log);
  ~HostsFileIntegrityMonitor() override;
  HostsFileIntegrityMonitor(const HostsFileIntegrityMonitor&) = delete;
  HostsFileIntegrityMonitor& operator=(const HostsFileIntegrityMonitor&) = delete;

  void startMonitoring(const std::filesystem::path& path, std::function<void()> handler) override;
  void stopMonitoring() override;
  bool isMonitoring() const override;

 private:
  struct Watch;
  ports::LogSink log_;
  mutable std::mutex mutex_;
  std::shared_ptr<Watch> watch_;
};

}  // namespace norv::linux
