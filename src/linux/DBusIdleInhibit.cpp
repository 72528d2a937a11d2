/*
 * Answers whether some program holds off idling by asking GNOME's session manager and then
 * Plasma's power management, one after the other on the session bus. read stops early when GNOME
 * already says yes; otherwise it asks Plasma and merges the two answers. ask builds the method
 * call for one way, accepts only a reply of one bool, and logs each way the first time it answers.
 */
#include "linux/DBusIdleInhibit.h"

#include <QDBusMessage>

#include <utility>

#include "linux/DBusCall.h"

namespace norv::linux {

DBusIdleInhibit::DBusIdleInhibit(QDBusConnection sessionBus, ports::LogSink log, QObject* parent)
    : QObject(parent), bus_(std::move(sessionBus)), log_(std::move(log)) {}

void DBusIdleInhibit::read(Reply done) {
  if (!bus_.isConnected()) {
    QMetaObject::invokeMethod(
        this, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
    return;
  }
  // One after the other: each answer comes only while this object lives, as the first's did.
  ask(Way::gnomeSession, [this, done = std::move(done)](std::optional<bool> gnome) {
    // A GNOME yes settles it, so Plasma is not asked at all.
    if (gnome.value_or(false)) return done(true);
    ask(Way::plasmaPowerManagement, [gnome, done](std::optional<bool> plasma) {
      if (plasma.value_or(false)) return done(true);
      // E.g. GNOME false and Plasma unknown give false; both unknown, as on a desktop with neither
      // service, give no value.
      done(gnome || plasma ? std::optional<bool>(false) : std::nullopt);
    });
  });
}

void DBusIdleInhibit::ask(Way way, Reply done) {
  QDBusMessage call;
  if (way == Way::gnomeSession) {
    call = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.SessionManager"),
                                          QStringLiteral("/org/gnome/SessionManager"),
                                          QStringLiteral("org.gnome.SessionManager"), QStringLiteral("IsInhibited"));
    call << kGnomeIdleFlag;
  } else {
    call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.Solid.PowerManagement"), QStringLiteral("/org/kde/Solid/PowerManagement/PolicyAgent"),
        QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent"), QStringLiteral("HasInhibition"));
    call << kPlasmaScreenFlag;
  }
  callAsync(
      bus_, call, this,
      [this, way, done = std::move(done)](const QDBusMessage& reply) {
        const QVariantList arguments = reply.arguments();
        // Error replies, timeouts and any reply not made of exactly one bool give no value and
        // leave the way unmarked.
        if (reply.type() != QDBusMessage::ReplyMessage || arguments.size() != 1 ||
            arguments.front().metaType().id() != QMetaType::Bool)
          return done(std::nullopt);
        if (!std::exchange(answered_[std::size_t(way)], true))
          ports::logTo(log_, ports::LogLevel::info,
                       way == Way::gnomeSession ? "Programs keeping the session awake from GNOME's session manager"
                                                : "Programs keeping the session awake from Plasma's power management");
        done(arguments.front().toBool());
      },
      kCallTimeoutMs);
}

}  // namespace norv::linux
