#pragma once

// The scripted alert port for tests: records every alert and lets the test
// press a button on it, as the user would.
//
//   FakeAlertManager alerts;
//   ... code under test shows a confirmation ...
//   ASSERT_EQ(alerts.shown().size(), 1u);
//   alerts.press(1);  // the second button: runs only its action
//
// With autoPress set, every later confirmation is answered at once with that button.

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "shell/AlertManager.h"

namespace norv::test {

class FakeAlertManager final : public shell::IAlertManager {
 public:
  struct Alert {
    QString title;
    QString message;
    shell::AlertStyle style = shell::AlertStyle::informational;
    std::vector<QString> buttons;  // {"OK"} for a plain alert
    std::vector<std::function<void()>> actions;
    bool answered = false;
    bool destructive = false;  // the last button is drawn as destructive
  };

  void showAlert(const QString& title, const QString& message,
                 shell::AlertStyle style = shell::AlertStyle::informational) override {
    alerts_.push_back({title, message, style, {QStringLiteral("OK")}, {nullptr}, false});
  }

  void showConfirmationAlert(const QString& title, const QString& message, shell::AlertStyle style,
                             const QString& firstButtonTitle, std::function<void()> firstButtonAction,
                             const QString& secondButtonTitle, std::function<void()> secondButtonAction) override {
    alerts_.push_back({title,
                       message,
                       style,
                       {firstButtonTitle, secondButtonTitle},
                       {std::move(firstButtonAction), std::move(secondButtonAction)},
                       false});
    if (autoPress) press(*autoPress);
  }

  void showDestructiveConfirmation(const QString& title, const QString& message, const QString& cancelTitle,
                                   const QString& destructiveTitle, std::function<void()> destructiveAction) override {
    alerts_.push_back({title,
                       message,
                       shell::AlertStyle::warning,
                       {cancelTitle, destructiveTitle},
                       {nullptr, std::move(destructiveAction)},
                       false,
                       true});
    if (autoPress) press(*autoPress);
  }

  const std::vector<Alert>& shown() const { return alerts_; }
  const Alert& last() const {
    if (alerts_.empty()) throw std::logic_error("no alert was shown");
    return alerts_.back();
  }

  // Presses button `index` of the last unanswered alert; its action runs now.
  void press(std::size_t index) {
    for (auto it = alerts_.rbegin(); it != alerts_.rend(); ++it) {
      if (it->answered) continue;
      if (index >= it->buttons.size()) throw std::out_of_range("the alert has no such button");
      it->answered = true;
      auto action = it->actions[index];
      if (action) action();
      return;
    }
    throw std::logic_error("no alert is waiting for an answer");
  }

  void clear() { alerts_.clear(); }

  std::optional<std::size_t> autoPress;

 private:
  std::vector<Alert> alerts_;
};

}  // namespace norv::test
