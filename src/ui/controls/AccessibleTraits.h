#pragma once

#include <QAccessible>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QWidget;

namespace norv::ui {

// A number a dial or slider stands for, as a screen reader reads and sets it.
struct AccessibleValue {
  std::function<double()> current;
  double minimum = 0;
  double maximum = 0;
  double step = 1;
  std::function<void(double)> set;
};

// What a screen reader is told about a widget that paints itself: a plain
// QWidget shows as an unnamed panel with no state and no action.
struct AccessibleTraits {
  QAccessible::Role role = QAccessible::Client;
  // Adds to the states Qt finds (focus, visibility...).
  std::function<void(QAccessible::State&)> state;
  // The press action; none when empty.
  std::function<void()> press;
  // The text of the value ("22:00"); none when empty.
  std::function<QString()> valueText;
  std::optional<AccessibleValue> value;
};

// Gives `widget` these traits. Set before anything asks for the widget's
// interface: Qt keeps the first one it made.
void setAccessibleTraits(QWidget* widget, AccessibleTraits traits);

// The role and name a window shows: Window and its title.
void exposeAsWindow(QWidget* window);

// Names a drop-down list. Qt names one by its current item on Linux, so a
// screen reader would read "22" for a curfew's hour; this keeps the name and
// gives the item as the value, and as the description a screen reader reads.
void nameDropDown(QComboBox* box, const QString& name);

// Names a control after the label beside it, unless it has a name already.
void nameAfterLabel(QWidget* control, const QString& label);

}  // namespace norv::ui
