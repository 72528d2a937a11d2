#pragma once

// Recording fakes of what the deep work sessions manager drives. Each writes one
// line per call into a shared journal, so a test can check the order of keys,
// daemon messages, measures and notices across all of them. Header-only.

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/coordinator/InForceController.h"
#include "breaks/IBreakManager.h"
#include "core/state/AppState.h"
#include "core/storage/SharedDefaults.h"
#include "shell/SystemStateManager.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeBreakPause.h"
#include "tests/support/FakeBreakScheduler.h"
#include "tests/support/FakeBreaks.h"
#include "tests/support/FakeDaemonMessenger.h"
#include "tests/support/FakeFocus.h"
#include "ui/panel/CountdownPanel.h"

namespace norv::test {

class JournalDefaults final : public core::ISharedDefaults {
 public:
  explicit JournalDefaults(Journal& journal) : journal_(journal) {}
  void set(std::string_view key, std::optional<core::DefaultsValue> value) override {
    if (!value) return removeObject(key);
    journal_.push_back("set " + std::string(key));
    values_[std::string(key)] = *value;
  }
  // One line for the whole write ("setAll sessionId=... sessionExpiresAt=-"); with
  // `failWrites` set, nothing changes and the write fails with that error.
  void setAll(const core::DefaultsChanges& changes) override {
    if (failWrites) throw std::system_error(*failWrites, std::generic_category(), "cannot write the shared defaults");
    std::string line = "setAll";
    for (const auto& [key, value] : changes) {
      line += " " + key + (value ? "" : "-");
      if (value)
        values_[key] = *value;
      else
        values_.erase(key);
    }
    journal_.push_back(line);
  }
  std::optional<int> failWrites;
  std::optional<std::string> string(std::string_view key) const override {
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return std::nullopt;
    if (auto text = std::get_if<std::string>(&it->second)) return *text;
    return std::nullopt;
  }
  bool boolean(std::string_view) const override { return false; }
  std::optional<std::vector<std::string>> stringArray(std::string_view) const override { return std::nullopt; }
  std::optional<core::DefaultsValue> value(std::string_view key) const override {
    auto it = values_.find(std::string(key));
    return it == values_.end() ? std::nullopt : std::optional(it->second);
  }
  void removeObject(std::string_view key) override {
    journal_.push_back("remove " + std::string(key));
    values_.erase(std::string(key));
  }
  void clear() override { values_.clear(); }
  std::size_t removeStaleTemporaryFiles() override { return 0; }
  std::optional<std::filesystem::path> keepUnreadableFileAside() override { return std::nullopt; }
  // Test side: a value put there without a journal line.
  void put(const std::string& key, const std::string& value) { values_[key] = value; }

 private:
  Journal& journal_;
  std::map<std::string, core::DefaultsValue> values_;
};

class JournalBreakManager final : public breaks::IBreakManager {
 public:
  explicit JournalBreakManager(Journal& journal) : journal_(journal) {}
  QCoro::Task<> startBreak(core::BreakSettings) override {
    journal_.push_back("break start");
    inBreak_ = true;
    if (failStart) {
      inBreak_ = false;
      throw std::runtime_error("camera unavailable");
    }
    co_return;
  }
  bool isInBreak() const override { return inBreak_; }
  std::optional<qint64> secondsLeft() const override { return inBreak_ ? std::optional<qint64>(60) : std::nullopt; }
  void appIsQuitting() override {}
  // The break is over, as the real manager says it.
  void end() {
    inBreak_ = false;
    emit breakDidEnd();
  }
  bool failStart = false;

 private:
  Journal& journal_;
  bool inBreak_ = false;
};

class FakeSystemStateManager final : public shell::ISystemStateManager {
 public:
  void startMonitoring() override {}
  void send(shell::SystemStateEvent value) { emit event(value); }
};

// One 1440 x 900 screen without a camera housing; the panel is a plain widget never shown on screen.
class OneScreen final : public ui::IScreenGeometryProvider {
 public:
  std::vector<ui::ScreenGeometry> screens() const override {
    return {ui::ScreenGeometry{QRectF(0, 0, 1440, 900), QRectF(0, 24, 1440, 876), std::nullopt, std::nullopt, 0}};
  }
};

inline ui::CountdownPanel::PanelFactory hiddenPanels(Journal& journal) {
  return [&journal](ui::CountdownPanel&) {
    journal.push_back("pill show");
    return std::make_unique<QWidget>();
  };
}

// The app's one place that decides what is in force, over the test's recording fakes: the
// features started, the breaks on (so the schedule runs while no session does), the rest off.
// Declared after the fakes it drives.
struct InForceRig {
  InForceRig(Journal& journal, breaks::IBreakManager& breaks, posture::IPostureManager& posture,
             blocking::IWebsiteBlocker& websites, blocking::IApplicationBlocker& apps,
             breaks::IBreakScheduler& schedule)
      : allowances(journal),
        curfew(journal),
        controller({state, breaks, websites, apps, posture, allowances, schedule, pause, curfew, alerts}) {
    state.editSettings([](core::Settings& settings) { settings.breakSettings.isEnabled = true; });
    runTask(controller.start());
    // The test's journal begins after the launch.
    journal.clear();
  }
  core::AppState state;
  FakeWebsiteAllowanceManager allowances;
  FakeCurfewManager curfew;
  FakeAlertManager alerts;
  FakeBreakPause pause;
  app::InForceController controller;
};

}  // namespace norv::test
