#pragma once

// Do Not Disturb as the desktop tells it on the session bus: GNOME's
// `org.gnome.desktop.notifications show-banners` (false: on) through the settings
// portal, else the notification server's `Inhibited` property (Plasma). The first
// that answers is kept and logged; when it stops answering the others are tried
// again. None answering: not known.

#include <QDBusConnection>
#include <QObject>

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
  // The way in use; none before one answered.
  std::optional<Way> chosen() const { return chosen_; }

 private:
  static constexpr int kCallTimeoutMs = 5000;
  static constexpr Way kWays[] = {Way::portalSetting, Way::inhibitedNotifications};

  void tryFrom(std::size_t index, Reply done);
  void ask(Way way, Reply done);

  QDBusConnection bus_;
  LogSink log_;
  std::optional<Way> chosen_;
};

}  // namespace norv::platform
