#pragma once

// Modal alerts: a short title, a one-sentence message, a style, and either one
// "OK" button or two buttons that each run an action. Alerts never block the
// caller: show*() returns at once and the event loop (timers, the daemon link)
// keeps running while the alert is up; an action runs later, on the GUI thread,
// when its button is pressed. Any other way of dismissing runs nothing. Title
// and message are always shown as plain text. Tests use
// tests/support/FakeAlertManager.h.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace norv::ui {
class AlertDialog;
}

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
  // An action that cannot be undone: "Cancel" leads and is the default; the
  // action's button is drawn as destructive.
  virtual void showDestructiveConfirmation(const QString& title, const QString& message, const QString& cancelTitle,
                                           const QString& destructiveTitle,
                                           std::function<void()> destructiveAction) = 0;
};

// One alert on screen at a time, in the kit's look with AlertDialog's icon
// for its style: window-modal over the active window when there is one, else
// application-modal. The others wait in order and come up one after the
// other; an alert that repeats the one showing, or one already waiting
// (same title, message, style and buttons), is dropped.
class AlertManager final : public QObject, public IAlertManager {
  Q_OBJECT
 public:
  AlertManager();
  ~AlertManager() override;

  void showAlert(const QString& title, const QString& message, AlertStyle style = AlertStyle::informational) override;
  void showConfirmationAlert(const QString& title, const QString& message, AlertStyle style,
                             const QString& firstButtonTitle, std::function<void()> firstButtonAction,
                             const QString& secondButtonTitle, std::function<void()> secondButtonAction) override;
  void showDestructiveConfirmation(const QString& title, const QString& message, const QString& cancelTitle,
                                   const QString& destructiveTitle, std::function<void()> destructiveAction) override;

  // The object name every alert window carries, so tests and the shell can find open alerts.
  static constexpr const char* kObjectName = "norv_alert";

  // The alert on screen (null when none) and how many wait behind it.
  ui::AlertDialog* showing() const;
  std::size_t waiting() const { return queue_.size(); }

 private:
  struct Request {
    QString title;
    QString message;
    AlertStyle style;
    QStringList buttons;
    std::vector<std::function<void()>> actions;
    bool destructive = false;  // the last button's action cannot be undone
    bool repeats(const Request& other) const;
  };
  void enqueue(Request request);
  void presentNext();
  void finished(int answer);

  std::deque<Request> queue_;
  std::optional<Request> current_;
  QPointer<QObject> dialog_;
  const ui::AlertDialog* answering_ = nullptr;  // identity only: which window the current alert is in
};

}  // namespace norv::shell
