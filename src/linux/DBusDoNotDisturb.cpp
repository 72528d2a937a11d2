/*
 * Reads Do Not Disturb as one yes, no or unknown from up to three sources. Off GNOME, read asks
 * only the notification server's Inhibited property. On GNOME, it asks the settings portal's
 * show-banners first, runs the gsettings program only when the portal gives no boolean, and then
 * always asks Inhibited as well; either side being on gives true. Each source's first good answer
 * is logged once through tellAnswered and marked in answered_.
 */
#include "linux/DBusDoNotDisturb.h"

#include <QDBusMessage>
#include <QDBusVariant>

#include <chrono>
#include <utility>

#include "linux/DBusCall.h"
#include "linux/OneAnswerProcess.h"

namespace norv::linux {
namespace {

// The portal's Read wraps the value once more than its newer ReadOne: unwrap every layer.
std::optional<bool> boolIn(const QDBusMessage& reply) {
  // Errors, missing services and timeouts arrive as non-reply messages and, like a reply with any
  // other argument count, give no value.
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) return std::nullopt;
  QVariant value = reply.arguments().front();
  // Capped at four layers, so an unexpected nesting ends with no value instead of looping; e.g. a
  // variant inside a variant holding true unwraps in two steps to the bool.
  for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
    value = qvariant_cast<QDBusVariant>(value).variant();
  // Only a real bool counts: a string or number with the same meaning gives no value.
  if (value.metaType().id() != QMetaType::Bool) return std::nullopt;
  return value.toBool();
}

std::string title(DBusDoNotDisturb::Way way) {
  switch (way) {
    case DBusDoNotDisturb::Way::portalSetting:
      return "the settings portal's show-banners";
    case DBusDoNotDisturb::Way::gsettingsTool:
      return "gsettings' show-banners";
    case DBusDoNotDisturb::Way::inhibitedNotifications:
      break;
  }
  // inhibitedNotifications breaks out of the switch, so this title also covers any value outside
  // the enum.
  return "the notification server's Inhibited";
}

}  // namespace

DBusDoNotDisturb::DBusDoNotDisturb(QDBusConnection sessionBus, ports::LogSink log, QString gsettings, bool gnome,
                                   QObject* parent)
    : QObject(parent),
      bus_(std::move(sessionBus)),
      log_(std::move(log)),
      gsettings_(std::move(gsettings)),
      gnome_(gnome) {}

void DBusDoNotDisturb::read(Reply done) {
  // Without a bus connection no source is asked, gsettings included, and the caller gets no value
  // on a later turn of the event loop.
  if (!bus_.isConnected()) {
    QMetaObject::invokeMethod(
        this, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
    return;
  }
  if (!gnome_) return ask(Way::inhibitedNotifications, std::move(done));
  // One after the other: each answer comes only while this object lives, as the first's did.
  ask(Way::portalSetting, [this, done = std::move(done)](std::optional<bool> portal) {
    auto withNotifications = [this, done](std::optional<bool> gnome) {
      ask(Way::inhibitedNotifications, [gnome, done](std::optional<bool> notifications) {
        // The GNOME answer, from the portal or gsettings, and Inhibited are merged: either on
        // gives true, e.g. GNOME unknown and Inhibited true; both known and off give false; only
        // both unknown give no value.
        if (gnome.value_or(false) || notifications.value_or(false)) return done(true);
        done(gnome || notifications ? std::optional<bool>(false) : std::nullopt);
      });
    };
    // A portal false is used as it is; gsettings runs only when the portal gave no boolean.
    if (portal) return withNotifications(portal);
    askGsettings(std::move(withNotifications));
  });
}

void DBusDoNotDisturb::tellAnswered(Way way) {
  // std::exchange returns the old flag, so each way is logged only once for the life of this
  // object.
  if (!std::exchange(answered_[std::size_t(way)], true))
    ports::logTo(log_, ports::LogLevel::info, "Do Not Disturb from " + title(way));
}

void DBusDoNotDisturb::askGsettings(Reply done) {
  // An empty program path means gsettings is not asked, so the GNOME side stays unknown.
  if (gsettings_.isEmpty()) return done(std::nullopt);
  askProgram(this, gsettings_,
             {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.notifications"), QStringLiteral("show-banners")},
             std::chrono::milliseconds(kCallTimeoutMs),
             [this, done = std::move(done)](const std::optional<QByteArray>& output) {
               // No output reads as empty text, which is neither true nor false and so gives no
               // value.
               const QByteArray text = output.value_or(QByteArray()).trimmed();
               // A desktop without GNOME's schemas answers "No such schema" and fails.
               if (text != "true" && text != "false") return done(std::nullopt);
               tellAnswered(Way::gsettingsTool);
               // Banners shown means Do Not Disturb is off.
               done(text == "false");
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
  // Each call, like the gsettings run, has the same time limit, so a GNOME read can wait up to
  // three limits one after the other.
  callAsync(
      bus_, call, this,
      [this, way, done = std::move(done)](const QDBusMessage& reply) {
        const auto value = boolIn(reply);
        // Only a boolean answer marks the way as answered; an error or another type leaves it
        // unmarked, so a later success is still logged.
        if (value) tellAnswered(way);
        // Banners shown means Do Not Disturb is off; notifications inhibited means it is on.
        if (value && way == Way::portalSetting) return done(!*value);
        done(value);
      },
      kCallTimeoutMs);
}

}  // namespace norv::linux
