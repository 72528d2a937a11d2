// Start-up of the real Norv binary: time from process start to "Status item ready"
// and to the full status menu (the features started), and the resident memory then,
// over several launches in fresh homes, under an Xvfb of its own with a status-area
// host on a private session bus, and the daemon installed and running as the app sees it
// (systemd's answers on a private system bus, a link server at the daemon's socket). Then one launch with breaks on
// left idle: the CPU it uses over --idle seconds (default 60).
//
//   build/dev/bin/app_startup_bench [--runs N] [--idle SECONDS] [--app PATH] [--settings-bytes N]
//
// --settings-bytes gives every launch a settings file of that size (16777217 is one
// byte over the limit the app and the daemon read: kept aside unread).
//
// Goals on this machine: under 300 ms warm, under 60 MB resident, idle under 0.1 % of a core.
// Printed, not asserted.

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "bench/Figures.h"
#include "bench/ProcessMemory.h"
#include "core/domain/SettingsCodec.h"
#include "core/storage/Constants.h"
#include "core/storage/SharedDefaults.h"
#include "daemonlink/DaemonLinkServer.h"
#include "tests/support/FakeStatusNotifierHost.h"
#include "tests/support/FakeSystemd.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/XvfbDisplay.h"

namespace {

struct Launch {
  double readyMs = 0;
  double fullMenuMs = 0;
  double rssMb = 0;
  double idleCpuPercent = -1;
  norv::bench::ProcessMemory idleMemory;
};

// User plus system CPU time of a process, in seconds.
double cpuSeconds(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = stat.readAll();
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  // After the name: state is field 3, utime 14 and stime 15 (1-based over the whole line).
  return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(::sysconf(_SC_CLK_TCK));
}

// Breaks on, every hour: the one-second tick runs. With `bytes`, a document of exactly
// that size: a long list of blocked websites (website blocking off), then blanks.
QByteArray settingsWithBreaks(std::size_t bytes = 0) {
  auto settings = norv::core::Settings::defaults();
  settings.breakSettings.isEnabled = true;
  settings.breakSettings.intervalBetweenBreaksInSeconds = 3600;
  std::string text = norv::core::encodeSettings(settings);
  if (bytes > text.size()) {
    // About 80 bytes per entry: a first guess, then trimmed by what each entry really takes.
    const std::size_t empty = text.size();
    auto& domains = settings.websiteBlockerSettings.domainsToBlock;
    for (std::size_t i = 0; i < (bytes - empty) / 60; ++i)
      domains.emplace_back(norv::core::Uuid::random(), "site" + std::to_string(i) + ".example");
    while (!domains.empty() && (text = norv::core::encodeSettings(settings)).size() > bytes) {
      const std::size_t perEntry = (text.size() - empty) / domains.size() + 1;
      const std::size_t drop = std::min(domains.size(), (text.size() - bytes) / perEntry + 1);
      domains.erase(domains.end() - static_cast<std::ptrdiff_t>(drop), domains.end());
    }
    text.append(bytes - text.size(), ' ');
  }
  return QByteArray::fromStdString(text);
}

// `settings`, when not empty, is the settings file of every launch; an idle launch has breaks on.
std::optional<Launch> launchOnce(const QString& app, const QString& display, const QString& bus,
                                 const QString& systemBus, const QByteArray& settingsFile, int idleSeconds = 0) {
  QTemporaryDir home;
  {
    // A later launch: the onboarding is done, so the features start at once.
    norv::core::SharedDefaultsOptions options;
    options.file = norv::core::Constants::sharedDefaultsFile(home.path().toStdString());
    norv::core::SharedDefaults(options, std::string(norv::core::kAppGroupSuiteName))
        .set(norv::core::defaults_keys::kHasCompletedOnboarding, true);
  }
  if (idleSeconds > 0 || !settingsFile.isEmpty()) {
    QDir(home.path()).mkpath(QStringLiteral(".local/share/com.brindlelabs.norv"));
    QFile settings(home.filePath(QStringLiteral(".local/share/com.brindlelabs.norv/.settings.json")));
    if (settings.open(QIODevice::WriteOnly))
      settings.write(settingsFile.isEmpty() ? settingsWithBreaks() : settingsFile);
  }
  QDir(home.path()).mkpath(QStringLiteral("run"));
  QFile::setPermissions(home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
  env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
  env.insert("XDG_DATA_HOME", home.filePath(".local/share"));
  env.insert("XDG_STATE_HOME", home.filePath(".local/state"));
  env.insert("DISPLAY", display);
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("DBUS_SESSION_BUS_ADDRESS", bus);
  env.insert("DBUS_SYSTEM_BUS_ADDRESS", systemBus);
  env.insert("NORV_DAEMON_SOCKET", home.filePath("daemon.sock"));
  const norv::daemonlink::PeerPolicy peers{{::getuid()}};
  // The daemon's side of the link: takes the app's messages and drops them.
  norv::daemonlink::DaemonLinkServer daemonSocket(home.filePath("daemon.sock"), peers);
  if (!daemonSocket.start()) std::fprintf(stderr, "the daemon's socket did not start\n");
  env.remove("XDG_CURRENT_DESKTOP");

  QProcess process;
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::MergedChannels);
  QByteArray output;
  QElapsedTimer clock;
  clock.start();
  process.start(app, {});
  std::optional<Launch> result;
  while (clock.elapsed() < 20000) {
    // The status host answers the app's calls from this loop.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    output += process.readAll();
    if (!result && output.contains("Status item ready")) result = Launch{double(clock.nsecsElapsed()) / 1e6};
    if (result && output.contains("Status menu: full")) {
      result->fullMenuMs = double(clock.nsecsElapsed()) / 1e6;
      result->rssMb = norv::bench::readProcessMemory(pid_t(process.processId())).residentMb;
      break;
    }
    if (process.state() == QProcess::NotRunning) break;
  }
  if (result && result->fullMenuMs == 0) result.reset();
  if (result && idleSeconds > 0) {
    const double before = cpuSeconds(process.processId());
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < idleSeconds * 1000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
      process.readAll();
    }
    result->idleCpuPercent = 100.0 * (cpuSeconds(process.processId()) - before) / (double(idle.elapsed()) / 1000.0);
    result->idleMemory = norv::bench::readProcessMemory(pid_t(process.processId()), 30);
    if (!output.contains("Status menu: full")) result.reset();
  }
  if (process.state() != QProcess::NotRunning) {
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(10000)) process.kill();
  }
  if (!result) std::fprintf(stderr, "launch failed:\n%s\n", output.constData());
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  int runs = 10;
  int idleSeconds = 60;
  std::size_t settingsBytes = 0;
  QString app = QStringLiteral(NORV_APP_BINARY);
  const QStringList args = application.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == "--runs") runs = std::max(2, args[i + 1].toInt());
    if (args[i] == "--app") app = args[i + 1];
    if (args[i] == "--idle") idleSeconds = std::max(1, args[i + 1].toInt());
    if (args[i] == "--settings-bytes") settingsBytes = args[i + 1].toULongLong();
  }
  const QByteArray settingsFile = settingsBytes > 0 ? settingsWithBreaks(settingsBytes) : QByteArray();

  norv::test::XvfbDisplay display;
  if (!display.isRunning()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  norv::test::PrivateDBus bus;
  norv::test::PrivateDBus systemBus;
  norv::test::FakeSystemd systemd;
  if (!systemd.serveOn(systemBus.connect(QStringLiteral("systemd")))) {
    std::fprintf(stderr, "cannot serve systemd's answers\n");
    return 1;
  }
  norv::test::FakeStatusNotifierWatcher host;
  if (!host.serveOn(bus.connect(QStringLiteral("status-host")))) {
    std::fprintf(stderr, "cannot serve the status host\n");
    return 1;
  }

  std::vector<double> ready;
  std::vector<double> full;
  std::vector<double> rss;
  std::optional<Launch> cold;
  for (int run = 0; run < runs; ++run) {
    const auto launch = launchOnce(app, display.display(), bus.address(), systemBus.address(), settingsFile);
    if (!launch) return 1;
    if (run == 0) {
      cold = launch;
      continue;
    }
    ready.push_back(launch->readyMs);
    full.push_back(launch->fullMenuMs);
    rss.push_back(launch->rssMb);
  }
  std::printf("Norv start-up, %d warm launches (the first, cold, launch apart)", int(ready.size()));
  if (settingsBytes > 0) std::printf(", with a settings file of %zu bytes", settingsBytes);
  std::printf("\n");
  std::printf("  cold: status item ready after %.1f ms, %.1f MB resident\n", cold->readyMs, cold->rssMb);
  std::printf("  warm: status item ready after %.1f ms median (min %.1f, max %.1f); goal under 300 ms\n",
              norv::bench::median(ready), *std::min_element(ready.begin(), ready.end()),
              *std::max_element(ready.begin(), ready.end()));
  std::printf("  warm: full menu after %.1f ms median (min %.1f, max %.1f)\n", norv::bench::median(full),
              *std::min_element(full.begin(), full.end()), *std::max_element(full.begin(), full.end()));
  std::printf("  resident memory once ready: %.1f MB median (max %.1f); goal under 60 MB\n", norv::bench::median(rss),
              *std::max_element(rss.begin(), rss.end()));
  const auto idle = launchOnce(app, display.display(), bus.address(), systemBus.address(), settingsFile, idleSeconds);
  if (!idle) return 1;
  std::printf("  idle with breaks on, over %d s: %.3f %% of one core; goal under 0.1 %%\n", idleSeconds,
              idle->idleCpuPercent);
  std::printf("  after idling: %.1f MB resident, %.1f MB proportional; the largest mappings by resident size:\n",
              idle->idleMemory.residentMb, idle->idleMemory.proportionalMb);
  norv::bench::printLargestMappings(idle->idleMemory);
  return 0;
}
