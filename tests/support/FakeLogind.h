#pragma once

// logind as the daemon sees it on the system bus: seat0 with its active
// session, and the sessions the test adds, each with its user's name and its
// class ("user", "greeter"...). Switching the active session is announced as
// logind announces it (PropertiesChanged on the seat). Header-only.
//
//   norv::test::FakeLogind logind;
//   ASSERT_TRUE(logind.serveOn(bus.connect("logind")));
//   logind.addSession("2", "alice");
//   logind.activate("2");

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMap>
#include <QStringList>
#include <QVariantMap>

#include <atomic>

namespace norv::test {

class FakeLogind final : public QDBusVirtualObject {
 public:
  static constexpr const char* kSeatPath = "/org/freedesktop/login1/seat/seat0";

  bool serveOn(QDBusConnection connection) {
    connection_ = connection;
    return connection.registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), this,
                                            QDBusConnection::SubPath) &&
           connection.registerService(QStringLiteral("org.freedesktop.login1"));
  }

  void addSession(const QString& id, const QString& userName, const QString& sessionClass = QStringLiteral("user")) {
    sessions_[id] = Session{userName, sessionClass};
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                   QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("SessionNew"));
    signal << id << QVariant::fromValue(QDBusObjectPath(sessionPath(id)));
    connection_.send(signal);
  }

  // Makes session `id` the active one of seat0; empty: no session is active.
  void activate(const QString& id) {
    active_ = id;
    QDBusMessage changed =
        QDBusMessage::createSignal(QString::fromLatin1(kSeatPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    changed << QStringLiteral("org.freedesktop.login1.Seat")
            << QVariantMap{{QStringLiteral("ActiveSession"), QVariant::fromValue(activeSession())}} << QStringList{};
    connection_.send(changed);
  }

  // The machine is about to sleep (true) or woke (false), as logind tells every program.
  void prepareForSleep(bool sleeping) {
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                   QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
    signal << sleeping;
    connection_.send(signal);
  }

  // How many questions were asked.
  int questions() const { return questions_; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    ++questions_;
    const QVariantList arguments = message.arguments();
    if (message.interface() != QLatin1String("org.freedesktop.DBus.Properties") || arguments.isEmpty()) return false;
    if (message.path() == QLatin1String(kSeatPath) && message.member() == QLatin1String("Get") &&
        arguments.value(1).toString() == QLatin1String("ActiveSession")) {
      connection.send(message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(activeSession())))));
      return true;
    }
    for (auto it = sessions_.cbegin(); it != sessions_.cend(); ++it) {
      if (message.path() != sessionPath(it.key()) || message.member() != QLatin1String("GetAll")) continue;
      connection.send(message.createReply(QVariant::fromValue(QVariantMap{
          {QStringLiteral("Id"), it.key()},
          {QStringLiteral("Name"), it->userName},
          {QStringLiteral("Class"), it->sessionClass},
          {QStringLiteral("Active"), it.key() == active_},
      })));
      return true;
    }
    connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
                                             QStringLiteral("no such object in the test's logind")));
    return true;
  }
  QString introspect(const QString&) const override { return {}; }

 private:
  struct Session {
    QString userName;
    QString sessionClass;
  };
  static QString sessionPath(const QString& id) { return QStringLiteral("/org/freedesktop/login1/session/c") + id; }
  // seat0's ActiveSession, (so): ("", "/") when none is.
  QDBusArgument activeSession() const {
    QDBusArgument value;
    value.beginStructure();
    value << active_ << QDBusObjectPath(active_.isEmpty() ? QStringLiteral("/") : sessionPath(active_));
    value.endStructure();
    return value;
  }

  QDBusConnection connection_{QStringLiteral("norv-no-fake-logind")};
  QMap<QString, Session> sessions_;
  QString active_;
  std::atomic<int> questions_{0};
};

}  // namespace norv::test
