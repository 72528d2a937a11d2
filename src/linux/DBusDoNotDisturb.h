#pragma once

// Do Not Disturb as the desktop tells it: on GNOME, its `org.gnome.desktop.notifications
// show-banners` (false: on) through the settings portal or, where the portal does not
// offer that key (Debian 12's GNOME and GTK backends offer a fixed few), the `gsettings`
// tool; and the notification server's `Inhibited` property (Plasma). Both are asked each time
// and either being on is on. GNOME's key is read on GNOME only: elsewhere a home shared with
// GNOME keeps GNOME's switch, which that desktop does not follow. Each way is logged the first
// time it answers; none answering: not known.

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>

#include "ports/DoNotDisturb.h"
#include "ports/Log.h"

class QDBusMessage;

namespace norv::linux {

class DBusDoNotDisturb final : public QObject, public ports::IDoNotDisturb {
  Q_OBJECT
 public:
  enum class Way { portalSetting, gsettingsTool, inhibitedNotifications };

  // The app passes QDBusConnection::sessionBus(), the gsettings found on PATH (empty: not
  // asked) and whether the desktop is GNOME (XDG_CURRENT_DESKTOP); tests a private bus and a
  // tool of their own.
  explicit DBusDoNotDisturb(QDBusConnection sessionBus, ports::LogSink log = {}, QString gsettings = {},
                            bool gnome = true, QObject* parent = nullptr);

  void read(Reply done) override;
  // Whether this way has ever answered.
  bool answered(Way way) const { return answered_[std::size_t(way)]; }

 private:
  static constexpr int kCallTimeoutMs = 5000;
  void ask(Way way, Reply done);
  void askGsettings(Reply done);
  void tellAnswered(Way way);

  QDBusConnection bus_;
  ports::LogSink log_;
  QString gsettings_;
  bool gnome_;
  bool answered_[3] = {false, false, false};
};

}  // namespace norv::linux
