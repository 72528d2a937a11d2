#pragma once

#include "ports/ConsoleUser.h"

#include <QDBusConnection>
#include <QObject>

class QDBusMessage;

namespace norv::linux {

// Follows logind over D-Bus: seat0's ActiveSession (PropertiesChanged on the
// seat), sessions and seats coming and going, and logind itself restarting. A
// session counts when its class is a user's ("user", "user-early"); its Name is
// the console user.
class LogindConsoleUserWatch final : public QObject, public ports::IConsoleUserWatch {
  Q_OBJECT
 public:
  static constexpr int kCallTimeoutMs = 10000;

  // The daemon passes QDBusConnection::systemBus(); tests a private bus.
  explicit LogindConsoleUserWatch(QDBusConnection bus, QObject* parent = nullptr);

  bool start(Listener changed) override;

 private slots:
  void onLogindSignal(const QDBusMessage& message);
  void refresh();

 private:
  void readSession(const QString& path);
  void finishRead(const std::optional<std::string>& userName);

  QDBusConnection bus_;
  Listener changed_;
  // One read at a time; a change seen during one asks for another after it.
  bool reading_ = false;
  bool readAgain_ = false;
};

}  // namespace norv::linux
