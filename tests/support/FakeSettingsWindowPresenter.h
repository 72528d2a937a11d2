#pragma once

// The settings window for tests: a journal line for each showing. Header-only.

#include <string>
#include <vector>

#include "shell/ISettingsWindowPresenter.h"

namespace norv::test {

class FakeSettingsWindowPresenter final : public shell::ISettingsWindowPresenter {
 public:
  explicit FakeSettingsWindowPresenter(std::vector<std::string>& journal) : journal_(journal) {}
  void showSettingsWindow() override { journal_.push_back("settings window shown"); }
  void showPostureMonitoringSettings() override { journal_.push_back("posture settings shown"); }
  void showYourWeek() override { journal_.push_back("your week shown"); }

 private:
  std::vector<std::string>& journal_;
};

}  // namespace norv::test
