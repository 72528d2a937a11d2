#pragma once

#include "ports/DaemonServiceRegistration.h"

#include <QDBusConnection>
#include <QObject>

namespace norv::linux {

// systemd's manager over D-Bus: enables the unit file, reloads, starts the unit.
// Every call allows interactive authorisation, so the desktop's polkit agent asks
// the user; a refusal is requiresApproval, a missing unit notFound.
class SystemdDaemonServiceRegistration final : public QObject, public ports::IDaemonServiceRegistration {
  Q_OBJECT
 public:
  // The user may take a while to answer the password prompt.
  static constexpr int kCallTimeoutMs = 5 * 60 * 1000;

  SystemdDaemonServiceRegistration(QDBusConnection bus, QString unitName, QObject* parent = nullptr);

  void registerService(Completion done) override;

  // The failure an error name of the manager stands for.
  static ports::ServiceRegistrationFailure::Kind kindOf(const QString& errorName);

 private:
  void call(const QString& method, const QVariantList& arguments, std::function<void()> next, Completion done);

  QDBusConnection bus_;
  QString unitName_;
};

}  // namespace norv::linux
