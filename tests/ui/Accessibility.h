/*
 * Each helper asks Qt for the object's accessibility interface and reads one property from it.
 * When Qt returns no interface, the helpers fall back to an empty name, NoRole, an empty state or
 * false, so tests can query any widget without a null check. describeAccessible combines class,
 * object name, accessible name and role into one line for assertion messages.
 */
#pragma once

// What a screen reader learns about widgets, read in-process through Qt's
// accessibility interfaces (no accessibility bus needed).

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>

#include <string>

namespace norv::test {

inline QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

inline QString accessibleName(QObject* object) {
  QAccessibleInterface* iface = accessible(object);
  return iface ? iface->text(QAccessible::Name) : QString();
}

inline QAccessible::Role accessibleRole(QObject* object) {
  QAccessibleInterface* iface = accessible(object);
  return iface ? iface->role() : QAccessible::NoRole;
}

inline QAccessible::State accessibleState(QObject* object) {
  QAccessibleInterface* iface = accessible(object);
  return iface ? iface->state() : QAccessible::State();
}

// An action counts only when both the interface and its action interface exist and the action's
// name is among the listed names; a widget with no action interface gives false.
inline bool hasPressAction(QObject* object) {
  QAccessibleInterface* iface = accessible(object);
  return iface && iface->actionInterface() &&
         iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
}

inline bool hasToggleAction(QObject* object) {
  QAccessibleInterface* iface = accessible(object);
  return iface && iface->actionInterface() &&
         iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction());
}

// A control's role, name and class in a failure message.
inline std::string describeAccessible(QWidget* widget) {
  // The widget must not be null, since its meta-object is read directly. The role is printed as
  // the integer value of QAccessible::Role, not as a name.
  return std::string(widget->metaObject()->className()) + " '" + widget->objectName().toStdString() + "' named '" +
         accessibleName(widget).toStdString() + "' role " + std::to_string(int(accessibleRole(widget)));
}

}  // namespace norv::test
