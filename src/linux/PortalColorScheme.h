#pragma once

// The desktop's colour scheme through the XDG settings portal (org.freedesktop.portal.Settings on the
// session bus): the key color-scheme of org.freedesktop.appearance, read once and followed through
// SettingChanged. GNOME, Plasma and the other desktops' portals answer it; without a portal, or
// where it does not know the key, there is none.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

#include "ports/ColorScheme.h"

namespace norv::linux {

class PortalColorScheme final : public QObject, public ports::IColorScheme {
  Q_OBJECT
 public:
  static inline const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
  static inline const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
  static inline const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
  static inline const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
  static inline const QString kKey = QStringLiteral("color-scheme");

  // The app passes the session bus; tests a private one.
  explicit PortalColorScheme(QDBusConnection sessionBus, QObject* parent = nullptr);

  void follow(Listener changed) override;

  // The portal's value: 1 dark, 2 light, anything else no preference. Read's answer wraps it
  // in a variant once more; both are read.
  static ports::ColorSchemePreference preferenceOf(const QVariant& value);

 private slots:
  // Takes the message whole: a slot typed with QDBusVariant is matched only once that type is known to Qt.
  void settingChanged(const QDBusMessage& message);

 private:
  // The portal answers at once; a hung one is not waited for long.
  static constexpr int kCallTimeoutMs = 5000;

  QDBusConnection bus_;
  Listener listener_;
  bool watching_ = false;
  // A change heard before the first read's answer is newer than that answer.
  bool changedBeforeRead_ = false;
};

}  // namespace norv::linux
