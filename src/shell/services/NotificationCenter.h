#pragma once

// The app's internal notifications: a few application-wide events posted under
// a fixed name, with no payload; observers react to the name alone. Delivery is
// synchronous, on the GUI thread, before post() returns. One instance, built by
// the composition root.
//
//   center.observe(NotificationName::startBreak, this, [this] { startBreak(); });
//   center.post(NotificationName::startBreak);
//
// An observation ends when its context object is destroyed (or on disconnect of
// the returned connection).

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

namespace norv::shell {

namespace NotificationName {
// The break reminder's "Start now" and the status menu's break item; the coordinator starts a break.
inline const QString startBreak = QStringLiteral("com.brindlelabs.norv.start_break");
// A deep work session started or resumed / stopped (both names start with "come.": kept as they are).
inline const QString deepWorkSessionsStart = QStringLiteral("come.brindlelabs.norv.deepworksessions.start");
inline const QString deepWorkSessionsStop = QStringLiteral("come.brindlelabs.norv.deepworksessions.stop");
// Sign-in succeeded (credentials or stored token) / the user signed out.
inline const QString signIn = QStringLiteral("com.brindlelabs.norv.signin");
inline const QString signOut = QStringLiteral("com.brindlelabs.norv.signout");
// "Apply configuration" in the websites-blocker pane; the coordinator re-applies website blocking.
inline const QString trafficSettingsUpdated = QStringLiteral("com.brindlelabs.norv.traffic_settings_updated");
// The coordinator started the features; the status menu becomes the full menu.
inline const QString accessGranted = QStringLiteral("com.brindlelabs.norv.access_granted");
}  // namespace NotificationName

class INotificationCenter {
 public:
  virtual ~INotificationCenter() = default;
  virtual void post(const QString& name) = 0;
  virtual QMetaObject::Connection observe(const QString& name, const QObject* context,
                                          std::function<void()> handler) = 0;
};

class NotificationCenter final : public QObject, public INotificationCenter {
  Q_OBJECT
 public:
  using QObject::QObject;

  void post(const QString& name) override;
  QMetaObject::Connection observe(const QString& name, const QObject* context, std::function<void()> handler) override;

 signals:
  void posted(const QString& name);
};

}  // namespace norv::shell
