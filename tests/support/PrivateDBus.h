#pragma once

// A D-Bus daemon of the test's own, on a socket in a temporary folder, with no
// service files (nothing of the machine can be started on it). Stands in for
// the session bus or the system bus; stopped when the object goes.
//
//   norv::test::PrivateDBus bus;
//   QDBusConnection app = bus.connect("app");
//   QDBusConnection fake = bus.connect("fake-service");

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <stdexcept>

#include <fstream>

namespace norv::test {

class PrivateDBus {
 public:
  PrivateDBus() {
    // A folder of its own for the socket and the configuration, removed with the bus.
    if (!folder_.isValid()) throw std::runtime_error("no temporary folder for the bus");
    const std::string dir = folder_.path().toStdString();
    const QString config = folder_.filePath(QStringLiteral("bus.conf"));
    std::ofstream(dir + "/bus.conf")
        << ("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:dir=" +
            dir +
            "</listen><auth>EXTERNAL</auth>"
            "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
            "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    daemon_.setProgram(QStringLiteral("dbus-daemon"));
    daemon_.setArguments({QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                          QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    daemon_.start();
    if (!daemon_.waitForStarted(10000)) throw std::runtime_error("dbus-daemon did not start");
    while (!daemon_.canReadLine()) {
      if (!daemon_.waitForReadyRead(10000)) throw std::runtime_error("dbus-daemon printed no address");
    }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
  ~PrivateDBus() {
    for (const QString& name : names_) QDBusConnection::disconnectFromBus(name);
    daemon_.kill();
    daemon_.waitForFinished(5000);
  }
  PrivateDBus(const PrivateDBus&) = delete;
  PrivateDBus& operator=(const PrivateDBus&) = delete;

  const QString& address() const { return address_; }

  // A new connection to this bus; `name` must be unique within the process.
  QDBusConnection connect(const QString& name) {
    const QString full = QStringLiteral("norv-test-") + name + QLatin1Char('-') + address_;
    names_.append(full);
    QDBusConnection connection = QDBusConnection::connectToBus(address_, full);
    if (!connection.isConnected()) throw std::runtime_error("cannot connect to the private bus");
    return connection;
  }

 private:
  QTemporaryDir folder_;
  QProcess daemon_;
  QString address_;
  QStringList names_;
};

}  // namespace norv::test
