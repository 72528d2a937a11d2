#pragma once

#include "platform/BrowserControl.h"

#include <memory>
#include <vector>

namespace norv::platform {

// Several forms as one: the front tabs of all of them, each redirect through the form
// that reported the tab. The forms are not owned and must outlive this.
class CombinedBrowserControl final : public IBrowserControl {
 public:
  explicit CombinedBrowserControl(std::vector<IBrowserControl*> forms);
  ~CombinedBrowserControl() override;

  void refreshBrowsers() override;
  // Done once every form has answered, with their tabs in the order of the forms.
  void frontTabs(TabsCallback done) override;
  void navigate(const BrowserTab& tab, const std::string& url) override;

 private:
  std::vector<IBrowserControl*> forms_;
  // Answers that arrive after this is gone are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace norv::platform
