#pragma once

#include "core/time/Clock.h"
#include "ports/BrowserExtensionCheck.h"

#include <QObject>

#include <sys/types.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QSocketNotifier;

namespace norv::ports {
class IBrowserControl;
}  // namespace norv::ports

namespace norv::linux {

// Finds the user's Firefox (ESR) and Chromium main processes in /proc (or a folder laid out like
// it) by the program they run, and names those that no connected host of the extension runs
// under. A browser just started is left alone: its extension needs a moment to connect. The look
// runs on a worker within kLookBudget; a browser's start is seen through its program being run
// (inotify on the browsers' programs, only while someone asks).
class LinuxBrowserExtensionCheck final : public QObject, public ports::IBrowserExtensionCheck {
  Q_OBJECT
 public:
  static constexpr std::chrono::seconds kGracePeriod{20};
  static constexpr std::chrono::milliseconds kLookBudget{2000};

  struct Config {
    std::filesystem::path procRoot = "/proc";
    uid_t user = 0;
    // Where the browsers' programs are installed (`/usr/lib/chromium/chromium` below it).
    std::filesystem::path systemRoot = "/";
  };

  LinuxBrowserExtensionCheck(const ports::IBrowserControl& browsers, core::ITimerFactory& timers, Config config,
                             QObject* parent = nullptr);
  ~LinuxBrowserExtensionCheck() override;

  void browsersWithoutExtension(Reply done) override;
  core::Subscription observeBrowserStarts(std::function<void()> started) override;

  // The look itself, on any thread: the user's browsers that none of `hosts` runs under; none
  // when `procRoot` cannot be read or `stop` is set before it ends.
  static std::optional<std::vector<ports::BrowserWithoutExtension>> look(const Config& config,
                                                                         const std::vector<pid_t>& hosts,
                                                                         const std::atomic<bool>* stop = nullptr);

 private:
  void watchPrograms();
  bool addWatches();
  void readStarts();

  const ports::IBrowserControl& browsers_;
  core::ITimerFactory& timers_;
  Config config_;
  core::ObserverList<> starts_;
  int watchers_ = 0;
  int inotify_ = -1;
  std::unique_ptr<QSocketNotifier> started_;
  // Subscriptions may outlive this object: theirs is checked before they touch it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// What the user calls the browser whose main program is `executable` (a path under the system
// root, as /proc/PID/exe names it: "/usr/lib/firefox-esr/firefox-esr"); nothing for any other
// program, also one that only bears a browser's name.
std::optional<std::string_view> supportedBrowser(const std::filesystem::path& executable,
                                                 const std::filesystem::path& systemRoot = "/");

}  // namespace norv::linux
