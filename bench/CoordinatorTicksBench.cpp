// The coordinator over an hour of one-second ticks (on the manual clock), breaks on every
// hour: its resident memory every quarter of an hour. The goal is a flat line under
// 60 MB. Printed, not asserted.
//
//   build/dev/bin/coordinator_ticks_bench [--hours N]

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include "tests/app/CoordinatorWorld.h"

namespace {

double residentMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
  return 0;
}

void run(int hours) {
  norv::test::coordinator::World w;
  w.settings.breakSettings.isEnabled = true;
  w.settings.breakSettings.intervalBetweenBreaksInSeconds = 3600;
  w.writeSettings();
  w.setDefault(norv::shell::SharedDefaultsKey::hasCompletedOnboarding, true);
  w.start();
  std::printf("Coordinator, %d h of one-second ticks with breaks every hour\n", hours);
  std::printf("  start: %.1f MB resident\n", residentMegabytes());
  for (int quarter = 1; quarter <= hours * 4; ++quarter) {
    for (int second = 0; second < 900; ++second) {
      w.clock.advance(std::chrono::seconds(1));
      QCoreApplication::processEvents();
    }
    // The log of the fakes is the bench's own, not the app's: cleared so it does not count.
    const auto breaks = std::count(w.log.begin(), w.log.end(), std::string("break"));
    w.log.clear();
    std::printf("  after %3d min: %.1f MB resident (%ld breaks this quarter)\n", quarter * 15, residentMegabytes(),
                long(breaks));
  }
  std::printf("  goal: flat, under 60 MB\n");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  int hours = 1;
  const QStringList args = application.arguments();
  for (int i = 1; i + 1 < args.size(); ++i)
    if (args[i] == "--hours") hours = std::max(1, args[i + 1].toInt());

  // The world's home is made under the current folder: a temporary one, removed on return,
  // so a run leaves nothing where it was started.
  QTemporaryDir scratch;
  if (!scratch.isValid() || !QDir::setCurrent(scratch.path())) {
    std::fprintf(stderr, "cannot make a temporary folder: %s\n", qPrintable(scratch.errorString()));
    return 1;
  }
  run(hours);
  return 0;
}
