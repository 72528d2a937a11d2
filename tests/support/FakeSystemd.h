#pragma once

// systemd's manager as the app sees it on the system bus, for the daemon's unit
// only: the unit file's state and the unit's ActiveState, set by the test and
// announced as systemd announces them (UnitFilesChanged; PropertiesChanged on
// the unit), and the calls that change them. Every call is recorded with
// " (no prompt)" when it did not allow interactive authorisation. Add this
// header to the sources of a target that uses it, so it gets its meta-object code.
//
//   norv::test::FakeSystemd systemd;
//   ASSERT_TRUE(systemd.serveOn(bus.connect("systemd")));
//   systemd.setActiveState("inactive");

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace norv::test {

// The daemon's unit object: its properties are read with org.freedesktop.DBus.Properties.
class FakeSystemdUnit : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Unit")
  Q_PROPERTY(QString ActiveState READ activeState)
  Q_PROPERTY(QString UnitFileState READ unitFileState)
 public:
  QString activeState() const { return active; }
  QString unitFileState() const { return fileState.isEmpty() ? QStringLiteral("not-found") : fileState; }
  QString active = QStringLiteral("active");
  QString fileState = QStringLiteral("enabled");
};

class FakeSystemd : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")
 public:
  static constexpr const char* kUnitName = "com.brindlelabs.norv.daemon.service";
  static constexpr const char* kUnitPath = "/org/freedesktop/systemd1/unit/com_2ebrindlelabs_2enorv_2edaemon_2eservice";

  // Serves on `connection` under systemd's name; false when it cannot.
  bool serveOn(QDBusConnection connection) {
    connection_ = connection;
    return connection.registerObject(QStringLiteral("/org/freedesktop/systemd1"), this,
                                     QDBusConnection::ExportAllSlots) &&
           connection.registerObject(QString::fromLatin1(kUnitPath), &unit, QDBusConnection::ExportAllProperties) &&
           connection.registerService(QStringLiteral("org.freedesktop.systemd1"));
  }

  // What GetUnitFileState answers; empty: there is no such unit file.
  void setUnitFileState(const QString& state) {
    unit.fileState = state;
    connection_.send(QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/systemd1"),
                                                QStringLiteral("org.freedesktop.systemd1.Manager"),
                                                QStringLiteral("UnitFilesChanged")));
  }
  void setActiveState(const QString& state) {
    unit.active = state;
    QDBusMessage changed =
        QDBusMessage::createSignal(QString::fromLatin1(kUnitPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    changed << QStringLiteral("org.freedesktop.systemd1.Unit") << QVariantMap{{QStringLiteral("ActiveState"), state}}
            << QStringList{};
    connection_.send(changed);
  }

  // Calls of these methods, in order, with their arguments.
  QStringList calls;
  // A method that fails, with this error name, changing nothing.
  QString failingMethod;
  QString errorName;
  FakeSystemdUnit unit;

  // The calls that change something: enabling, reloading, starting.
  QStringList changingCalls() const {
    QStringList changing;
    for (const QString& call : calls)
      if (call.startsWith("EnableUnitFiles") || call.startsWith("Reload") || call.startsWith("StartUnit"))
        changing.append(call);
    return changing;
  }

 public slots:
  void Subscribe() { record(QStringLiteral("Subscribe")); }
  QDBusObjectPath LoadUnit(const QString& name) {
    record(QStringLiteral("LoadUnit ") + name);
    return QDBusObjectPath(QString::fromLatin1(kUnitPath));
  }
  QString GetUnitFileState(const QString& name) {
    if (!record(QStringLiteral("GetUnitFileState ") + name)) return {};
    if (unit.fileState.isEmpty())
      sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.FileNotFound"), QStringLiteral("No such file"));
    return unit.fileState;
  }
  bool EnableUnitFiles(const QStringList& files, bool runtime, bool force) {
    if (record(QStringLiteral("EnableUnitFiles %1 %2 %3").arg(files.join(',')).arg(runtime).arg(force)))
      setUnitFileState(QStringLiteral("enabled"));
    return true;
  }
  void Reload() { record(QStringLiteral("Reload")); }
  QDBusObjectPath StartUnit(const QString& name, const QString& mode) {
    if (record(QStringLiteral("StartUnit %1 %2").arg(name, mode))) setActiveState(QStringLiteral("active"));
    return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/1"));
  }

 private:
  // False when the call was made to fail.
  bool record(const QString& call) {
    calls.append(call + (message().isInteractiveAuthorizationAllowed() ? QString() : QStringLiteral(" (no prompt)")));
    if (failingMethod.isEmpty() || !call.startsWith(failingMethod)) return true;
    sendErrorReply(errorName, QStringLiteral("refused by the test"));
    return false;
  }

  QDBusConnection connection_{QStringLiteral("norv-no-fake-systemd")};
};

}  // namespace norv::test
