#include "linux/DBusDoNotDisturb.h"

#include <QDBusMessage>
#include <QDBusVariant>

#include "linux/DBusCall.h"

namespace norv::platform {
namespace {

// The portal's Read wraps the value once more than its newer ReadOne: unwrap every layer.
std::optional<bool> boolIn(const QDBusMessage& reply) {
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) return std::nullopt;
  QVariant value = reply.arguments().front();
  for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
    value = qvariant_cast<QDBusVariant>(value).variant();
  if (value.metaType().id() != QMetaType::Bool) return std::nullopt;
  return value.toBool();
}

std::string title(DBusDoNotDisturb::Way way) {
  return way == DBusDoNotDisturb::Way::portalSetting ? "the settings portal's show-banners"
                                                     : "the notification server's Inhibited";
}

}  // namespace

DBusDoNotDisturb::DBusDoNotDisturb(QDBusConnection sessionBus, LogSink log, QObject* parent)
    : QObject(parent), bus_(std::move(sessionBus)), log_(std::move(log)) {}

void DBusDoNotDisturb::read(Reply done) {
  if (!bus_.isConnected()) {
    QMetaObject::invokeMethod(
        this, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
    return;
  }
  if (!chosen_) return tryFrom(0, std::move(done));
  ask(*chosen_, [this, done = std::move(done)](std::optional<bool> on) {
    if (on) return done(on);
    // The desktop's service went away or changed: look again.
    chosen_.reset();
    tryFrom(0, done);
  });
}

void DBusDoNotDisturb::tryFrom(std::size_t index, Reply done) {
  if (index >= std::size(kWays)) return done(std::nullopt);
  const Way way = kWays[index];
  ask(way, [this, index, way, done = std::move(done)](std::optional<bool> on) {
    if (!on) return tryFrom(index + 1, done);
    if (chosen_ != way) logTo(log_, LogLevel::info, "Do Not Disturb from " + title(way));
    chosen_ = way;
    done(on);
  });
}

void DBusDoNotDisturb::ask(Way way, Reply done) {
  QDBusMessage call;
  if (way == Way::portalSetting) {
    call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                          QStringLiteral("/org/freedesktop/portal/desktop"),
                                          QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.gnome.desktop.notifications") << QStringLiteral("show-banners");
  } else {
    call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                          QStringLiteral("/org/freedesktop/Notifications"),
                                          QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.freedesktop.Notifications") << QStringLiteral("Inhibited");
  }
  callAsync(
      bus_, call, this,
      [way, done = std::move(done)](const QDBusMessage& reply) {
        const auto value = boolIn(reply);
        // Banners shown means Do Not Disturb is off; notifications inhibited means it is on.
        if (value && way == Way::portalSetting) return done(!*value);
        done(value);
      },
      kCallTimeoutMs);
}

}  // namespace norv::platform
