#pragma once

#include "breaks/BreakReminderViewModel.h"
#include "ui/controls/MessageViews.h"

namespace norv::breaks {

// The reminder card: the app icon, "It's time to take a break soon ✨", the live
// countdown and "Start now", "Delay by 10 minutes", "Skip break"; the close button
// shows while the pointer is over it. Its countdown starts when it is first shown.
class BreakReminderView final : public ui::NotificationWithActionButtons {
  Q_OBJECT
 public:
  static constexpr const char* kTitle = QT_TR_NOOP("It's time to take a break soon ✨");
  explicit BreakReminderView(BreakReminderViewModel& model, QWidget* parent = nullptr);
  // "The break will start in 2 minutes." as shown, without its bold.
  QString sentence() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void refresh();
  BreakReminderViewModel& model_;
  bool started_ = false;
};

// Opens the card at the top right of the main screen, sliding 12 in from the right
// edge while it fades in, two minutes before a break. Null (nothing opened) when it
// is already open or there is no screen; else the card's model, which lives with the window.
BreakReminderViewModel* showBreakReminder(BreakReminderViewModel::Services services);

}  // namespace norv::breaks
