/*
 * Reads the desktop's colour-scheme setting from the settings portal and keeps one listener
 * informed. follow subscribes to SettingChanged and then asks Read, and both answers go through
 * preferenceOf. A change heard first sets changedBeforeRead_, and the later Read answer is then
 * dropped as older.
 */
#include "linux/PortalColorScheme.h"

#include <QDBusMessage>
#include <QDBusVariant>

#include "linux/DBusCall.h"

namespace norv::linux {

PortalColorScheme::PortalColorScheme(QDBusConnection sessionBus, QObject* parent)
    : QObject(parent), bus_(std::move(sessionBus)) {}

void PortalColorScheme::follow(Listener changed) {
  listener_ = std::move(changed);
  changedBeforeRead_ = false;
  // Without a bus the listener still hears none, but queued, so it is never called from inside
  // follow, just as with a real reply.
  if (!bus_.isConnected()) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (listener_) listener_(std::nullopt);
        },
        Qt::QueuedConnection);
    return;
  }
  // Heard before the read, so that no change falls between the two.
  if (!watching_)
    watching_ = bus_.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                             SLOT(settingChanged(QDBusMessage)));
  auto call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
  call << kNamespace << kKey;
  callAsync(
      bus_, call, this,
      [this](const QDBusMessage& reply) {
        if (changedBeforeRead_ || !listener_) return;
        // An error reply, or one with other than one argument, tells the listener there is none.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) return listener_(std::nullopt);
        listener_(preferenceOf(reply.arguments().front()));
      },
      kCallTimeoutMs);
}

ports::ColorSchemePreference PortalColorScheme::preferenceOf(const QVariant& value) {
  QVariant inner = value;
  for (int depth = 0; depth < 2 && inner.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
    inner = inner.value<QDBusVariant>().variant();
  // Anything not an unsigned integer, such as a string, counts as no preference.
  if (inner.metaType() != QMetaType::fromType<uint>()) return ports::ColorSchemePreference::noPreference;
  switch (inner.toUInt()) {
    case 1:
      return ports::ColorSchemePreference::dark;
    case 2:
      return ports::ColorSchemePreference::light;
    default:
      return ports::ColorSchemePreference::noPreference;
  }
}

void PortalColorScheme::settingChanged(const QDBusMessage& message) {
  const QVariantList arguments = message.arguments();
  // Changes to other keys are ignored, as are any heard before follow set a listener.
  if (arguments.size() != 3 || arguments[0].toString() != kNamespace || arguments[1].toString() != kKey || !listener_)
    return;
  changedBeforeRead_ = true;
  listener_(preferenceOf(arguments[2]));
}

}  // namespace norv::linux
