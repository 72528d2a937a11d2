/*
 * Registers a systemd unit through the manager's D-Bus interface as a chain of three asynchronous
 * calls: EnableUnitFiles, then Reload, then StartUnit. Each call's success continuation issues the
 * next one. Any error reply ends the chain by passing a ServiceRegistrationFailure to the caller's
 * completion, and only a successful StartUnit reports no failure. kindOf sorts the manager's error
 * names into failure kinds.
 */
#include "linux/SystemdDaemonServiceRegistration.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace norv::linux {

namespace {
const QString kService = QStringLiteral("org.freedesktop.systemd1");
const QString kPath = QStringLiteral("/org/freedesktop/systemd1");
const QString kManager = QStringLiteral("org.freedesktop.systemd1.Manager");
}  // namespace

SystemdDaemonServiceRegistration::SystemdDaemonServiceRegistration(QDBusConnection bus, QString unitName,
                                                                   QObject* parent)
    : QObject(parent), bus_(std::move(bus)), unitName_(std::move(unitName)) {}

ports::ServiceRegistrationFailure::Kind SystemdDaemonServiceRegistration::kindOf(const QString& errorName) {
  using Kind = ports::ServiceRegistrationFailure::Kind;
  // Denied or not-yet-authorised calls and a masked unit all need the administrator, so they share
  // requiresApproval; any name not listed here falls to unknown.
  if (errorName == QLatin1String("org.freedesktop.DBus.Error.AccessDenied") ||
      errorName == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired") ||
      errorName == QLatin1String("org.freedesktop.systemd1.UnitMasked"))
    return Kind::requiresApproval;
  if (errorName == QLatin1String("org.freedesktop.DBus.Error.FileNotFound") ||
      errorName == QLatin1String("org.freedesktop.systemd1.NoSuchUnit"))
    return Kind::notFound;
  return Kind::unknown;
}

void SystemdDaemonServiceRegistration::registerService(Completion done) {
  const QStringList files{unitName_};
  // Enable (not runtime, not forced), reload so the links count, then start now.
  call(
      QStringLiteral("EnableUnitFiles"), {files, false, false},
      [this, done] {
        call(
            QStringLiteral("Reload"), {},
            [this, done] {
              // Mode "replace" lets this start job replace a conflicting job already queued for
              // the unit.
              call(
                  QStringLiteral("StartUnit"), {unitName_, QStringLiteral("replace")}, [done] { done(std::nullopt); },
                  done);
            },
            done);
      },
      done);
}

void SystemdDaemonServiceRegistration::call(const QString& method, const QVariantList& arguments,
                                            std::function<void()> next, Completion done) {
  QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kManager, method);
  message.setArguments(arguments);
  message.setInteractiveAuthorizationAllowed(true);
  // The watcher is a child of this object and is freed by deleteLater once its reply has been
  // handled.
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message, kCallTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, next = std::move(next), done = std::move(done)] {
    watcher->deleteLater();
    if (watcher->isError()) {
      const QDBusError error = watcher->error();
      // The text reads "name: message"; for example, a NoSuchUnit error gives kind notFound, and
      // next is never called.
      done(ports::ServiceRegistrationFailure{kindOf(error.name()),
                                             (error.name() + QStringLiteral(": ") + error.message()).toStdString()});
      return;
    }
    next();
  });
}

}  // namespace norv::linux
