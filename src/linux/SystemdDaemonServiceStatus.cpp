/*
 * Keeps a cached view of one systemd unit's file state and active state, read over D-Bus and
 * refreshed when the manager signals a change. start wires the manager's UnitFilesChanged and
 * Reloading signals and owner changes to refresh, then reads once. A read is a chain of
 * asynchronous calls: LoadUnit (only until the unit's object path is known), then
 * GetUnitFileState, then Get ActiveState, ending in finishRead. reading_ and readAgain_ keep one
 * chain running at a time. apply stores the result and calls the changed callback only when
 * something differs.
 */
#include "linux/SystemdDaemonServiceStatus.h"

#include "linux/DBusCall.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace norv::linux {

namespace {

const QString kService = QStringLiteral("org.freedesktop.systemd1");
const QString kPath = QStringLiteral("/org/freedesktop/systemd1");
const QString kManager = QStringLiteral("org.freedesktop.systemd1.Manager");
const QString kUnit = QStringLiteral("org.freedesktop.systemd1.Unit");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Running, or reloading its configuration: either way it serves.
bool isActiveState(const QString& state) {
  return state == QLatin1String("active") || state == QLatin1String("reloading") ||
         state == QLatin1String("refreshing");
}

}  // namespace

SystemdDaemonServiceStatus::SystemdDaemonServiceStatus(QDBusConnection bus, QString unitName, ports::LogSink log,
                                                       QObject* parent)
    : QObject(parent), bus_(std::move(bus)), unitName_(std::move(unitName)), log_(std::move(log)) {}

ports::DaemonServiceStatus SystemdDaemonServiceStatus::statusOf(const QString& unitFileState) {
  // States map to statuses by exact match; any string not listed, including an empty one, counts
  // as notFound.
  for (const char* enabled : {"enabled", "enabled-runtime", "static", "alias", "generated", "transient"})
    if (unitFileState == QLatin1String(enabled)) return ports::DaemonServiceStatus::enabled;
  for (const char* off : {"disabled", "linked", "linked-runtime", "indirect"})
    if (unitFileState == QLatin1String(off)) return ports::DaemonServiceStatus::notRegistered;
  if (unitFileState == QLatin1String("masked") || unitFileState == QLatin1String("masked-runtime"))
    return ports::DaemonServiceStatus::requiresApproval;
  return ports::DaemonServiceStatus::notFound;
}

QDBusMessage SystemdDaemonServiceStatus::managerCall(const QString& method) const {
  return QDBusMessage::createMethodCall(kService, kPath, kManager, method);
}

void SystemdDaemonServiceStatus::start(std::function<void()> changed) {
  changed_ = std::move(changed);
  // No signal is connected on this path, so no later refresh happens unless start runs again.
  if (!bus_.isConnected()) {
    ports::logTo(log_, ports::LogLevel::info,
                 "The system bus is not available: the daemon's service counts as not found");
    reachable_ = false;
    // Told from the event loop, as every later answer is.
    QMetaObject::invokeMethod(
        this, [this] { apply(ports::DaemonServiceStatus::notFound, false); }, Qt::QueuedConnection);
    return;
  }
  bus_.connect(kService, kPath, kManager, QStringLiteral("UnitFilesChanged"), this, SLOT(refresh()));
  bus_.connect(kService, kPath, kManager, QStringLiteral("Reloading"), this, SLOT(onReloading(bool)));
  // systemd re-executing itself, or a manager coming to the bus.
  auto* owner = new QDBusServiceWatcher(kService, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this, &SystemdDaemonServiceStatus::refresh);
  // The manager sends unit signals only while some client asked for them.
  callAsync(
      bus_, managerCall(QStringLiteral("Subscribe")), this, [](const QDBusMessage&) {}, kCallTimeoutMs);
  // The first read; its result reaches changed_ through apply, which always reports the first
  // status because known_ is still false.
  refresh();
}

void SystemdDaemonServiceStatus::refresh() {
  // Refreshes asked for during a read fold into one follow-up: three signals during one read still
  // cause a single extra read.
  if (reading_) {
    readAgain_ = true;
    return;
  }
  reading_ = true;
  // The object path is cached after the first successful LoadUnit, so later reads skip straight to
  // the file state, and the PropertiesChanged match below is added only once.
  if (!unitPath_.isEmpty()) return readUnitFileState();
  QDBusMessage load = managerCall(QStringLiteral("LoadUnit"));
  load << unitName_;
  callAsync(
      bus_, load, this,
      [this](const QDBusMessage& reply) {
        // LoadUnit answers even for a unit that does not exist: no answer means no systemd to ask.
        reachable_ = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
        if (!reachable_) {
          // Logged only while no status has been applied yet, so a manager that stays away is not
          // reported at every refresh.
          if (!known_)
            ports::logTo(
                log_, ports::LogLevel::info,
                "systemd could not be asked about the daemon's service: " + reply.errorMessage().toStdString());
          return finishRead(ports::DaemonServiceStatus::notFound, false);
        }
        unitPath_ = reply.arguments().first().value<QDBusObjectPath>().path();
        bus_.connect(kService, unitPath_, kProperties, QStringLiteral("PropertiesChanged"), this,
                     SLOT(onUnitPropertiesChanged(QString, QVariantMap, QStringList)));
        readUnitFileState();
      },
      kCallTimeoutMs);
}

void SystemdDaemonServiceStatus::readUnitFileState() {
  QDBusMessage call = managerCall(QStringLiteral("GetUnitFileState"));
  call << unitName_;
  callAsync(
      bus_, call, this,
      [this](const QDBusMessage& reply) {
        // No such unit file (or no answer): not found.
        readStatus_ = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                          ? statusOf(reply.arguments().first().toString())
                          : ports::DaemonServiceStatus::notFound;
        // readStatus_ carries the file state over to readActiveState's reply, where both are
        // applied together.
        readActiveState();
      },
      kCallTimeoutMs);
}

void SystemdDaemonServiceStatus::readActiveState() {
  QDBusMessage get = QDBusMessage::createMethodCall(kService, unitPath_, kProperties, QStringLiteral("Get"));
  get << kUnit << QStringLiteral("ActiveState");
  callAsync(
      bus_, get, this,
      [this](const QDBusMessage& reply) {
        // The Properties Get reply wraps the value in a variant; a missing reply, or any state
        // outside isActiveState, counts as inactive.
        const bool active = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                            isActiveState(reply.arguments().first().value<QDBusVariant>().variant().toString());
        finishRead(readStatus_, active);
      },
      kCallTimeoutMs);
}

void SystemdDaemonServiceStatus::finishRead(ports::DaemonServiceStatus status, bool active) {
  // Cleared first so the follow-up refresh below can start a read rather than just set readAgain_
  // again.
  reading_ = false;
  apply(status, active);
  if (readAgain_) {
    readAgain_ = false;
    refresh();
  }
}

void SystemdDaemonServiceStatus::apply(ports::DaemonServiceStatus status, bool active) {
  // Unchanged results after the first are dropped, so changed_ runs only when the status or
  // activity differ.
  if (known_ && status == status_ && active == active_) return;
  known_ = true;
  status_ = status;
  active_ = active;
  if (changed_) changed_();
}

void SystemdDaemonServiceStatus::onReloading(bool reloading) {
  // Unit files may have changed under a reload; ask once it is over.
  if (!reloading) refresh();
}

void SystemdDaemonServiceStatus::onUnitPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                         const QStringList& invalidated) {
  // Only the Unit interface's two properties matter; a change to both still leads to one refresh,
  // since the loop returns at the first match.
  if (interface != kUnit) return;
  for (const char* name : {"ActiveState", "UnitFileState"}) {
    const QString property = QString::fromLatin1(name);
    // Read afresh rather than trust the value: a read in flight may have crossed it.
    if (changed.contains(property) || invalidated.contains(property)) return refresh();
  }
}

}  // namespace norv::linux
