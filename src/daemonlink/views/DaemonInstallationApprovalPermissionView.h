#pragma once

#include "ui/effects/Animation.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QPushButton;

namespace norv::ui {
class FadeIn;
}

namespace norv::daemonlink {

// Explains why the background service is needed and offers two ways on: allow
// it (the system's password prompt answers at once) or not now. Each way calls
// the action handed in.
class DaemonInstallationApprovalPermissionView : public QWidget {
  Q_OBJECT
 public:
  using Action = std::function<void()>;
  static constexpr const char* kPrivacyPolicyURL = "https://norv.brindlelabs.com/privacy-policy";
  static constexpr const char* kAllowTitle = QT_TR_NOOP("Allow…");
  static constexpr const char* kNotNowTitle = QT_TR_NOOP("Not now");

  DaemonInstallationApprovalPermissionView(Action onAllowButtonClick, Action onNotNowButtonClick,
                                           std::function<void(const QString&)> openURL,
                                           core::ITimerFactory& timers = ui::defaultTimerFactory(),
                                           QWidget* parent = nullptr);

  QPushButton* allowButton() const { return allow_; }
  QPushButton* notNowButton() const { return notNow_; }
  QPushButton* privacyLink() const { return privacy_; }
  // The icon, the title and the three rows, in that order.
  const std::vector<ui::FadeIn*>& fadeIns() const { return fadeIns_; }

 private:
  QWidget* explanationRow(const QString& symbol, const QString& text);

  QPushButton* allow_ = nullptr;
  QPushButton* notNow_ = nullptr;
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

}  // namespace norv::daemonlink
