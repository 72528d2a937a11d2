/*
 * Reports the console user from logind. start subscribes to manager session and seat signals,
 * seat0 property changes and changes of logind's bus owner, all of which lead to refresh. A
 * refresh reads seat0's ActiveSession, then that session's properties, and calls the listener with
 * the session's Name or none. reading_ and readAgain_ keep one read chain in flight at a time; a
 * trigger during it reruns the chain once at its end, and only the result of the last chain
 * reaches the listener.
 */
#include "linux/LogindConsoleUserWatch.h"

#include "linux/DBusCall.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace norv::linux {

namespace {

const QString kLogin1 = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSeatPath = QStringLiteral("/org/freedesktop/login1/seat/seat0");
const QString kSeat = QStringLiteral("org.freedesktop.login1.Seat");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Error replies and timeouts are not method returns, so they fail here.
bool isReply(const QDBusMessage& reply) {
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

// The object path of an ActiveSession value, (so): empty when there is none.
QString sessionPathOf(const QDBusMessage& reply) {
  if (!isReply(reply)) return {};
  const QVariant value = reply.arguments().first().value<QDBusVariant>().variant();
  if (!value.canConvert<QDBusArgument>()) return {};
  const QDBusArgument structure = value.value<QDBusArgument>();
  QString id;
  QDBusObjectPath path;
  structure.beginStructure();
  structure >> id >> path;
  structure.endStructure();
  // logind reports "/" as the path when no session is active; that is mapped to empty.
  return path.path() == QLatin1String("/") ? QString() : path.path();
}

}  // namespace

LogindConsoleUserWatch::LogindConsoleUserWatch(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {}

bool LogindConsoleUserWatch::start(Listener changed) {
  // Without a connection nothing is subscribed and the listener is not stored.
  if (!bus_.isConnected()) return false;
  changed_ = std::move(changed);
  // The signal arguments are ignored; each of these signals only triggers a fresh read.
  for (const char* signal : {"SessionNew", "SessionRemoved", "SeatNew", "SeatRemoved"})
    bus_.connect(kLogin1, kManagerPath, kManager, QString::fromLatin1(signal), this,
                 SLOT(onLogindSignal(QDBusMessage)));
  bus_.connect(kLogin1, kSeatPath, kProperties, QStringLiteral("PropertiesChanged"), this,
               SLOT(onLogindSignal(QDBusMessage)));
  // Owned by this object; fires when logind appears, goes away or restarts, so the answer is read
  // again.
  auto* owner = new QDBusServiceWatcher(kLogin1, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this, &LogindConsoleUserWatch::refresh);
  // The first read, so the listener learns the current user without waiting for a signal.
  refresh();
  return true;
}

void LogindConsoleUserWatch::onLogindSignal(const QDBusMessage&) { refresh(); }

void LogindConsoleUserWatch::refresh() {
  // Triggers during a read collapse into one extra read: five signals arriving during one read
  // give a single rerun.
  if (reading_) {
    readAgain_ = true;
    return;
  }
  reading_ = true;
  QDBusMessage get = QDBusMessage::createMethodCall(kLogin1, kSeatPath, kProperties, QStringLiteral("Get"));
  get << kSeat << QStringLiteral("ActiveSession");
  linux::callAsync(
      bus_, get, this,
      [this](const QDBusMessage& reply) {
        const QString session = sessionPathOf(reply);
        // No active session ends the chain with none.
        if (session.isEmpty()) return finishRead(std::nullopt);
        readSession(session);
      },
      kCallTimeoutMs);
}

void LogindConsoleUserWatch::readSession(const QString& path) {
  QDBusMessage getAll = QDBusMessage::createMethodCall(kLogin1, path, kProperties, QStringLiteral("GetAll"));
  getAll << kSession;
  linux::callAsync(
      bus_, getAll, this,
      [this](const QDBusMessage& reply) {
        // A failed or timed-out call ends the chain with none.
        if (!isReply(reply)) return finishRead(std::nullopt);
        const auto properties = qdbus_cast<QVariantMap>(reply.arguments().first());
        // "greeter" and "lock-screen" are the login window; "user" (and "user-early") a person.
        const QString sessionClass = properties.value(QStringLiteral("Class")).toString();
        const QString name = properties.value(QStringLiteral("Name")).toString();
        // The class "greeter" gives none, while "user-early" passes the prefix test; a session
        // without a Name also gives none.
        if (!sessionClass.startsWith(QLatin1String("user")) || name.isEmpty()) return finishRead(std::nullopt);
        finishRead(name.toStdString());
      },
      kCallTimeoutMs);
}

void LogindConsoleUserWatch::finishRead(const std::optional<std::string>& userName) {
  reading_ = false;
  // For example, a SessionNew arriving between Get and GetAll sets readAgain_, so this result is
  // dropped and the read starts over.
  if (readAgain_) {
    // What was read may already be out of date.
    readAgain_ = false;
    refresh();
    return;
  }
  // The listener is called after every completed read, even when the user has not changed.
  if (changed_) changed_(userName);
}

}  // namespace norv::linux
