// The weekly scheduler at the turn of a minute with a large settings document in
// the store (about 12 MB: a long list of blocked websites and 200 scheduled
// sessions, none due): how long one evaluation holds the interface thread. For
// comparison, what reading and decoding that document from its file takes, which
// the scheduler once did at every new minute.
//
//   build/dev/bin/scheduler_minute_bench [--megabytes N] [--minutes N]
//
// Goal: well under a millisecond per minute. Printed, not asserted.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/Figures.h"
#include "core/domain/SettingsCodec.h"
#include "core/state/SettingsStore.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "core/time/ManualClock.h"
#include "sessions/DeepWorkSessionScheduler.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeFeatures.h"

namespace {

norv::core::Settings largeDocument(std::size_t megabytes) {
  auto settings = norv::core::Settings::defaults();
  auto& domains = settings.websiteBlockerSettings.domainsToBlock;
  // About 80 bytes each once encoded.
  for (std::size_t i = 0; i < megabytes * 1024 * 1024 / 80; ++i)
    domains.emplace_back(norv::core::Uuid::random(), "site" + std::to_string(i) + ".example");
  for (int i = 0; i < 200; ++i) {
    auto session = norv::core::DeepWorkSession::makeDefault();
    session.name = "Session " + std::to_string(i);
    session.scheduleSettings = {true, {1, 2, 3, 4, 5}, 3, 0, 4, 0};  // never due during the run below
    settings.deepWorkSessions.push_back(std::move(session));
  }
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  std::size_t megabytes = 12;
  int minutes = 60;
  const QStringList args = application.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == "--megabytes") megabytes = std::max(1, args[i + 1].toInt());
    if (args[i] == "--minutes") minutes = std::max(2, args[i + 1].toInt());
  }

  QTemporaryDir temporary;
  const std::filesystem::path folder = temporary.path().toStdString();
  norv::core::DiskStorage disk;
  norv::core::SettingsRepository repository(disk, folder / ".settings.json");
  norv::core::SettingsStore store(&repository);
  store.replace(largeDocument(megabytes));
  const auto fileBytes = std::filesystem::file_size(folder / ".settings.json");

  norv::core::ManualClock clock;
  clock.setWallTime(norv::core::WallTime{} + std::chrono::hours(24 * 365 * 57 + 10));
  norv::test::Journal journal;
  norv::test::FakeDeepWorkSessionsManager sessions(journal);
  norv::test::FakeAlertManager alerts;
  norv::sessions::DeepWorkSessionScheduler scheduler(store, sessions, alerts, clock, clock);

  std::vector<double> evaluations;
  for (int minute = 0; minute < minutes; ++minute) {
    clock.advance(std::chrono::minutes(1));
    QElapsedTimer timer;
    timer.start();
    norv::test::runTask(scheduler.checkSchedules());
    evaluations.push_back(double(timer.nsecsElapsed()) / 1e3);
  }

  QElapsedTimer read;
  read.start();
  const auto loaded = repository.load();
  const double readMs = double(read.nsecsElapsed()) / 1e6;

  std::printf("Scheduler at the turn of a minute, settings document of %.1f MB (%zu sessions) in the store\n",
              double(fileBytes) / 1e6, loaded.deepWorkSessions.size());
  std::printf("  one evaluation: %.1f us median, %.1f us max over %d minutes; goal well under 1 ms\n",
              norv::bench::median(evaluations), *std::max_element(evaluations.begin(), evaluations.end()), minutes);
  std::printf("  reading and decoding the file instead (the scheduler's old way, each minute): %.1f ms\n", readMs);
  std::printf("  sessions started: %zu (none was due)\n", journal.size());
  return 0;
}
