#pragma once

#include "ui/Animation.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QPushButton;

namespace norv::ui {
class FadeIn;
}

namespace norv::app {

// Explains why the background service is needed and offers three ways on: the
// system's password prompt that approves it, continue once approved, or decline.
// Each way calls the action handed in; "Continue" is enabled once the prompt was
// asked for here.
class DaemonInstallationApprovalPermissionView : public QWidget {
  Q_OBJECT
 public:
  using Action = std::function<void()>;
  static constexpr const char* kPrivacyPolicyURL = "https://norv.brindlelabs.com/privacy-policy";

  DaemonInstallationApprovalPermissionView(Action onOpenSystemSettingsButtonClick, Action onDaemonAllowedButtonClicked,
                                           Action onDontWantButtonClick, std::function<void(const QString&)> openURL,
                                           core::ITimerFactory& timers = ui::defaultTimerFactory(),
                                           QWidget* parent = nullptr);

  bool isAllowedButtonEnabled() const { return isAllowedButtonEnabled_; }
  QPushButton* openSystemSettingsButton() const { return openSettings_; }
  QPushButton* dontWantButton() const { return dontWant_; }
  QPushButton* continueButton() const { return continue_; }
  QPushButton* privacyLink() const { return privacy_; }
  // The icon, the title and the three rows, in that order.
  const std::vector<ui::FadeIn*>& fadeIns() const { return fadeIns_; }

 private:
  QWidget* explanationRow(const QString& symbol, const QString& text);

  bool isAllowedButtonEnabled_ = false;
  QPushButton* openSettings_ = nullptr;
  QPushButton* dontWant_ = nullptr;
  QPushButton* continue_ = nullptr;
  QPushButton* privacy_ = nullptr;
  std::vector<ui::FadeIn*> fadeIns_;
  core::ITimerFactory& timers_;
};

// Scales a button to 0.99 while hovered, only while it is enabled.
class HoverScale : public QObject {
  Q_OBJECT
 public:
  static constexpr qreal kScale = 0.99;
  explicit HoverScale(QWidget* target);
  qreal currentScale() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply(bool hovered);
  QWidget* target_;
};

}  // namespace norv::app
