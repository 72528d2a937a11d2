#pragma once

#include "ports/DaemonServiceStatus.h"
#include "ports/Log.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusMessage;

namespace norv::linux {

// The daemon's unit as systemd's manager tells it over D-Bus, kept and followed:
// the unit file's state (GetUnitFileState, read again on UnitFilesChanged and
// after a reload) and the unit's ActiveState (PropertiesChanged). Nothing here
// allows interactive authorisation, so no call can bring up a password prompt.
//
// enabled/enabled-runtime/static/alias/generated/transient count as enabled;
// disabled/linked/indirect as not registered; masked as requiring the
// administrator's approval; a missing unit, or a manager that cannot be
// reached, as not found.
class SystemdDaemonServiceStatus final : public QObject, public ports::IDaemonServiceStatus {
  Q_OBJECT
 public:
  static constexpr int kCallTimeoutMs = 10000;

  SystemdDaemonServiceStatus(QDBusConnection bus, QString unitName = QString::fromLatin1(ports::kDaemonUnitName),
                             ports::LogSink log = {}, QObject* parent = nullptr);

  ports::DaemonServiceStatus status() override { return status_; }
  bool isActive() override { return active_; }
  bool isKnown() override { return known_; }
  bool isReachable() override { return reachable_; }
  void start(std::function<void()> changed) override;

  // What a unit file state says.
  static ports::DaemonServiceStatus statusOf(const QString& unitFileState);

 private slots:
  void refresh();
  void onReloading(bool reloading);
  void onUnitPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

 private:
  void readUnitFileState();
  void readActiveState();
  void finishRead(ports::DaemonServiceStatus status, bool active);
  void apply(ports::DaemonServiceStatus status, bool active);
  QDBusMessage managerCall(const QString& method) const;

  QDBusConnection bus_;
  QString unitName_;
  ports::LogSink log_;
  std::function<void()> changed_;
  QString unitPath_;
  ports::DaemonServiceStatus status_ = ports::DaemonServiceStatus::notFound;
  bool active_ = false;
  bool known_ = false;
  bool reachable_ = true;
  // One read at a time; a change seen during one asks for another after it.
  bool reading_ = false;
  bool readAgain_ = false;
  ports::DaemonServiceStatus readStatus_ = ports::DaemonServiceStatus::notFound;
};

}  // namespace norv::linux
