#pragma once

// Modal alerts: a short title, a one-sentence message, a style, and either one
// "OK" button or two buttons that each run an action. Alerts never block the
// caller: show*() returns at once and the event loop (timers, the daemon link)
// keeps running while the alert is up; an action runs later, on the GUI thread,
// when its button is pressed. Any other way of dismissing runs nothing. Title
// and message are always shown as plain text. Tests use
// tests/support/FakeAlertManager.h.

#include <QString>

#include <functional>

class QMessageBox;

namespace norv::shell {

enum class AlertStyle { informational, warning, critical };

class IAlertManager {
 public:
  virtual ~IAlertManager() = default;
  virtual void showAlert(const QString& title, const QString& message,
                         AlertStyle style = AlertStyle::informational) = 0;
  // The first button is the default one.
  virtual void showConfirmationAlert(const QString& title, const QString& message, AlertStyle style,
                                     const QString& firstButtonTitle, std::function<void()> firstButtonAction,
                                     const QString& secondButtonTitle, std::function<void()> secondButtonAction) = 0;
};

// QMessageBox opened with open(): window-modal over the active window when
// there is one, else application-modal. Each box deletes itself when closed.
class AlertManager final : public IAlertManager {
 public:
  void showAlert(const QString& title, const QString& message, AlertStyle style = AlertStyle::informational) override;
  void showConfirmationAlert(const QString& title, const QString& message, AlertStyle style,
                             const QString& firstButtonTitle, std::function<void()> firstButtonAction,
                             const QString& secondButtonTitle, std::function<void()> secondButtonAction) override;

  // The object name every alert box carries, so tests and the shell can find open alerts.
  static constexpr const char* kObjectName = "norv_alert";

 private:
  static QMessageBox* makeBox(const QString& title, const QString& message, AlertStyle style);
  static void present(QMessageBox* box);
};

}  // namespace norv::shell
