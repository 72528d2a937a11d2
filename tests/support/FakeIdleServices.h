#pragma once

// The desktops' idle services on a test's own bus: Mutter's idle monitor
// (GetIdletime, a uint64 of milliseconds) and the session's screen saver
// (GetSessionIdleTime, a uint32), or one that refuses the call as GNOME's screen
// saver proxy does. Header-only.
//
//   norv::test::FakeIdleService mutter(norv::test::FakeIdleService::mutter());
//   ASSERT_TRUE(mutter.serveOn(bus.connect("mutter")));
//   mutter.idleMs = 90000;

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QString>

#include <cstdint>

namespace norv::test {

class FakeIdleService final : public QDBusVirtualObject {
 public:
  enum class Answer { uint64, uint32, text, refusal };
  struct Kind {
    QString service, path, interface, method;
    Answer answer;
  };
  static Kind mutter() {
    return {QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
            QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"), Answer::uint64};
  }
  static Kind screenSaver() {
    return {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime"), Answer::uint32};
  }

  explicit FakeIdleService(Kind kind) : kind_(std::move(kind)) {}

  bool serveOn(QDBusConnection connection) {
    return connection.registerVirtualObject(kind_.path, this) && connection.registerService(kind_.service);
  }

  std::uint64_t idleMs = 0;
  // How many times it was asked.
  int questions = 0;

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() != kind_.interface || message.member() != kind_.method) return false;
    ++questions;
    switch (kind_.answer) {
      case Answer::uint64:
        connection.send(message.createReply(QVariant::fromValue(qulonglong(idleMs))));
        break;
      case Answer::uint32:
        connection.send(message.createReply(QVariant::fromValue(uint(idleMs))));
        break;
      case Answer::text:
        connection.send(message.createReply(QString::number(idleMs)));
        break;
      case Answer::refusal:
        connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
                                                 QStringLiteral("This method is not part of the idle interface")));
        break;
    }
    return true;
  }
  QString introspect(const QString&) const override { return {}; }

 private:
  Kind kind_;
};

}  // namespace norv::test
