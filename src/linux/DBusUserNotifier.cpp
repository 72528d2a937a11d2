/*
 * Sends desktop notifications with D-Bus calls awaited through QCoro coroutines. send first asks
 * serverSupportsMarkup, which queries GetCapabilities once and caches the answer in bodyMarkup_,
 * then sends Notify with the body escaped when the server reads markup. Permission depends only on
 * whether GetServerInformation gets a reply. The shared alive_ pointer, watched through weak
 * copies taken before each await, lets a coroutine resumed after the notifier is destroyed stop
 * without touching its members.
 */
#include "linux/DBusUserNotifier.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>

namespace norv::linux {

namespace {

QDBusMessage call(const QString& method) {
  return QDBusMessage::createMethodCall(QString::fromLatin1(DBusUserNotifier::kService),
                                        QString::fromLatin1(DBusUserNotifier::kPath),
                                        QString::fromLatin1(DBusUserNotifier::kInterface), method);
}

}  // namespace

DBusUserNotifier::DBusUserNotifier(QDBusConnection connection, QString appName, QString desktopEntry, QString appIcon)
    : connection_(std::move(connection)),
      appName_(std::move(appName)),
      desktopEntry_(std::move(desktopEntry)),
      appIcon_(std::move(appIcon)) {}

QCoro::Task<bool> DBusUserNotifier::serverSupportsMarkup() {
  if (!bodyMarkup_) {
    // Copied before the await: after resuming, only this local can be checked, since the members
    // may be gone.
    const std::weak_ptr<int> alive = alive_;
    const QDBusMessage reply =
        co_await connection_.asyncCall(call(QStringLiteral("GetCapabilities")), int(kCallTimeout.count()));
    // A failed query returns false without caching, so the next send asks again.
    if (alive.expired() || reply.type() != QDBusMessage::ReplyMessage)
      co_return false;  // not kept: ask again next time
    // Any good reply is cached, even one without arguments, which counts as no markup.
    bodyMarkup_ = !reply.arguments().isEmpty() &&
                  reply.arguments().first().toStringList().contains(QStringLiteral("body-markup"));
  }
  co_return *bodyMarkup_;
}

QCoro::Task<> DBusUserNotifier::send(QString title, QString body) {
  // Servers that read markup would take "<b>" in a message for formatting: show the text as it is.
  const std::weak_ptr<int> alive = alive_;
  const bool markup = co_await serverSupportsMarkup();
  // The server may answer after the notifier is gone: then nothing is sent.
  if (alive.expired()) co_return;
  QDBusMessage message = call(QStringLiteral("Notify"));
  QVariantMap hints;
  hints.insert(QStringLiteral("desktop-entry"), desktopEntry_);
  hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
  // Replaces-id 0 asks for a new notification, the empty list means no actions, and an expire
  // timeout of -1 leaves the duration to the server.
  message << appName_ << uint(0) << appIcon_ << title << (markup ? body.toHtmlEscaped() : body) << QStringList()
          << hints << int(-1);
  const QDBusMessage reply = co_await connection_.asyncCall(message, int(kCallTimeout.count()));
  if (reply.type() != QDBusMessage::ReplyMessage)
    throw ports::UserNotificationError("The notification could not be shown: " + reply.errorMessage().toStdString());
}

QCoro::Task<bool> DBusUserNotifier::requestAuthorization() {
  // Nothing is asked of the user: authorization is the current status.
  co_return (co_await authorizationStatus()) == ports::NotificationAuthorizationStatus::authorized;
}

QCoro::Task<ports::NotificationAuthorizationStatus> DBusUserNotifier::authorizationStatus() {
  // Without a connection nothing is sent, and the answer is denied at once.
  if (!connection_.isConnected()) co_return ports::NotificationAuthorizationStatus::denied;
  // Asking the server itself also starts one that is bus-activated.
  const QDBusMessage reply =
      co_await connection_.asyncCall(call(QStringLiteral("GetServerInformation")), int(kCallTimeout.count()));
  co_return reply.type() == QDBusMessage::ReplyMessage ? ports::NotificationAuthorizationStatus::authorized
                                                       : ports::NotificationAuthorizationStatus::denied;
}

}  // namespace norv::linux
