#pragma once

// Do Not Disturb as the desktop tells it on the session bus: GNOME's
// `org.gnome.desktop.notifications show-banners` (false: on) through the settings
// portal, and the notification server's `Inhibited` property (Plasma). Both are
// asked each time and either being on is on: on Plasma a GTK portal backend may
// answer GNOME's key with its default. Each is logged the first time it answers;
// neither answering: not known.

#include <QDBusConnection>
#include <QObject>

#include <cstddef>
#include <optional>
#include <string>

#include "ports/DoNotDisturb.h"
#include "ports/Log.h"

class QDBusMessage;

namespace norv::platform {

class DBusDoNotDisturb final : public QObject, public IDoNotDisturb {
  Q_OBJECT
 public:
  enum class Way { portalSetting, inhibitedNotifications };

  // The app passes QDBusConnection::sessionBus(); tests a private bus.
  explicit DBusDoNotDisturb(QDBusConnection sessionBus, LogSink log = {}, QObject* parent = nullptr);

  void read(Reply done) override;
  // Whether this way has ever answered.
  bool answered(Way way) const { return answered_[std::size_t(way)]; }

 private:
  static constexpr int kCallTimeoutMs = 5000;
  void ask(Way way, Reply done);

  QDBusConnection bus_;
  LogSink log_;
  bool answered_[2] = {false, false};
};

}  // namespace norv::platform
