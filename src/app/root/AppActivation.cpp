/*
 * Exports this object's scriptable slots at a fixed object path and claims a fixed bus name, so
 * that a second launch can call ShowSettings through askRunningApp. The destructor releases both
 * only when serveOn succeeded.
 */
#include "app/root/AppActivation.h"

#include <QDBusError>
#include <QDBusMessage>

#include "shell/AppLog.h"

namespace norv::app {

AppActivation::AppActivation(QObject* parent) : QObject(parent) {}

AppActivation::~AppActivation() {
  if (!serving_) return;
  bus_.unregisterObject(QString::fromLatin1(kAppObjectPath));
  bus_.unregisterService(QString::fromLatin1(kAppBusName));
}

bool AppActivation::serveOn(QDBusConnection bus, QString* why) {
  if (!bus.isConnected()) {
    if (why) *why = QStringLiteral("no session bus");
    return false;
  }
  if (!bus.registerObject(QString::fromLatin1(kAppObjectPath), this, QDBusConnection::ExportScriptableSlots)) {
    if (why) *why = bus.lastError().message();
    return false;
  }
  if (!bus.registerService(QString::fromLatin1(kAppBusName))) {
    if (why) *why = bus.lastError().message();
    // The object is unregistered again, so a failed name claim leaves nothing exported.
    bus.unregisterObject(QString::fromLatin1(kAppObjectPath));
    return false;
  }
  // The connection is kept so that the destructor unregisters on the same one.
  bus_ = bus;
  serving_ = true;
  return true;
}

void AppActivation::ShowSettings() {
  qCInfo(lcNorvApp) << "Another launch asked for the settings window";
  emit settingsRequested();
}

bool AppActivation::askRunningApp(const QDBusConnection& bus, QString* why) {
  if (!bus.isConnected()) {
    if (why) *why = QStringLiteral("no session bus");
    return false;
  }
  const QDBusMessage call =
      QDBusMessage::createMethodCall(QString::fromLatin1(kAppBusName), QString::fromLatin1(kAppObjectPath),
                                     QStringLiteral("com.brindlelabs.norv.App"), QStringLiteral("ShowSettings"));
  // Blocks up to ten seconds for the answer. When no one owns the name or the call times out, an
  // error reply comes back, and its message becomes why.
  const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
  if (reply.type() == QDBusMessage::ReplyMessage) return true;
  if (why) *why = reply.errorMessage();
  return false;
}

}  // namespace norv::app
