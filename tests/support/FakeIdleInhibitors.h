#pragma once

// The desktops' services that programs ask to keep the session awake, on a test's own bus, as
// far as Norv and a film player use them: GNOME's session manager (Inhibit with its flags,
// Uninhibit, IsInhibited) and Plasma's power management policy agent (AddInhibition,
// ReleaseInhibition, HasInhibition). Header-only.
//
//   norv::test::FakeGnomeSessionManager session;
//   ASSERT_TRUE(session.serveOn(bus.connect("session")));
//   const auto cookie = session.inhibit(player, 8);   // a film player's idle inhibitor

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMap>
#include <QString>

#include <functional>

namespace norv::test {

class FakeInhibitorService : public QDBusVirtualObject {
 public:
  int questions = 0;

  // As a program does over the bus: the service's own method, answered with the cookie.
  uint inhibit(QDBusConnection caller, uint flags) {
    QDBusMessage call = QDBusMessage::createMethodCall(service_, path_, interface_, inhibitMethod_);
    call.setArguments(inhibitArguments_(flags));
    const QDBusMessage reply = caller.call(call, QDBus::BlockWithGui, 5000);
    return reply.arguments().value(0).toUInt();
  }
  void uninhibit(QDBusConnection caller, uint cookie) {
    QDBusMessage call = QDBusMessage::createMethodCall(service_, path_, interface_, uninhibitMethod_);
    call << cookie;
    caller.call(call, QDBus::BlockWithGui, 5000);
  }

  bool serveOn(QDBusConnection connection) {
    return connection.registerVirtualObject(path_, this) && connection.registerService(service_);
  }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() != interface_) return false;
    const QVariantList arguments = message.arguments();
    if (message.member() == inhibitMethod_) {
      const uint cookie = ++lastCookie_;
      held_[cookie] = arguments.value(flagsAt_).toUInt();
      connection.send(message.createReply(QVariant::fromValue(cookie)));
      return true;
    }
    if (message.member() == uninhibitMethod_) {
      held_.remove(arguments.value(0).toUInt());
      connection.send(message.createReply());
      return true;
    }
    if (message.member() == askMethod_) {
      ++questions;
      const uint asked = arguments.value(0).toUInt();
      bool any = false;
      for (const uint flags : std::as_const(held_)) any = any || (flags & asked);
      connection.send(message.createReply(QVariant(any)));
      return true;
    }
    return false;
  }
  QString introspect(const QString&) const override { return {}; }

 protected:
  QString service_, path_, interface_, inhibitMethod_, uninhibitMethod_, askMethod_;
  int flagsAt_ = 0;
  std::function<QVariantList(uint)> inhibitArguments_;

 private:
  uint lastCookie_ = 0;
  QMap<uint, uint> held_;
};

// GNOME's: Inhibit(app_id, toplevel_xid, reason, flags); flag 8 is "idle".
class FakeGnomeSessionManager final : public FakeInhibitorService {
 public:
  FakeGnomeSessionManager() {
    service_ = QStringLiteral("org.gnome.SessionManager");
    path_ = QStringLiteral("/org/gnome/SessionManager");
    interface_ = QStringLiteral("org.gnome.SessionManager");
    inhibitMethod_ = QStringLiteral("Inhibit");
    uninhibitMethod_ = QStringLiteral("Uninhibit");
    askMethod_ = QStringLiteral("IsInhibited");
    flagsAt_ = 3;
    inhibitArguments_ = [](uint flags) {
      return QVariantList{QStringLiteral("org.gnome.Totem"), 0u, QStringLiteral("Playing a film"), flags};
    };
  }
};

// Plasma's: AddInhibition(types, app, reason); type 4 is "change the screen's settings", which
// Plasma's screen saver Inhibit asks for.
class FakePlasmaPolicyAgent final : public FakeInhibitorService {
 public:
  FakePlasmaPolicyAgent() {
    service_ = QStringLiteral("org.kde.Solid.PowerManagement");
    path_ = QStringLiteral("/org/kde/Solid/PowerManagement/PolicyAgent");
    interface_ = QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent");
    inhibitMethod_ = QStringLiteral("AddInhibition");
    uninhibitMethod_ = QStringLiteral("ReleaseInhibition");
    askMethod_ = QStringLiteral("HasInhibition");
    flagsAt_ = 0;
    inhibitArguments_ = [](uint types) {
      return QVariantList{types, QStringLiteral("vlc"), QStringLiteral("Playing a film")};
    };
  }
};

}  // namespace norv::test
