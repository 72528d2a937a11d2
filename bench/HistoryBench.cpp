// The history with a heavy user's year in it (500,000 events): what an event costs the app, how
// large the database grows, how long "Your week" takes to open and to move between weeks.
//
//   build/bench/bin/history_bench [--events N]
//
// Goals: an event at most 1 ms of the app's CPU (written later, in a batch, off the GUI thread);
// the database under 50 MiB; the pane open in at most 200 ms and a week change in at most 50 ms.
// Printed with the machine's load, not asserted.

#include <time.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/Figures.h"
#include "core/time/ManualClock.h"
#include "history/HistoryQueries.h"
#include "history/HistoryStore.h"
#include "history/YourWeekViewModel.h"
#include "history/charts/ChartsLibrary.h"
#include "history/views/YourWeekView.h"
#include "tests/history/support/GeneratedHistory.h"
#include "ui/KitStyle.h"

namespace {

double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double wallMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

std::string loadAverage() {
  QFile file(QStringLiteral("/proc/loadavg"));
  return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toStdString() : std::string("?");
}

double mebibytes(const std::filesystem::path& file) {
  std::error_code error;
  double bytes = 0;
  for (const char* suffix : {"", "-wal"}) {
    auto path = file;
    path += suffix;
    const auto size = std::filesystem::file_size(path, error);
    if (!error) bytes += double(size);
  }
  return bytes / (1024.0 * 1024.0);
}

// Shows the pane and waits for its week: the time until its plots hold it.
double openPane(norv::history::HistoryStore& store, norv::core::ManualClock& clock,
                norv::history::ChartsLibrary& charts, std::unique_ptr<QWidget>& kept,
                norv::history::YourWeekViewModel*& model, norv::history::YourWeekView*& view) {
  const double start = wallMs();
  model = new norv::history::YourWeekViewModel(store, clock);
  view = new norv::history::YourWeekView(*model, charts);
  model->setParent(view);
  kept.reset(view);
  view->resize(600, 640);
  view->show();
  while (model->isLoading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents();
  return wallMs() - start;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  norv::ui::installKit(app);
  long events = 500'000;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--events") events = std::max(1000L, std::atol(argv[i + 1]));

  QTemporaryDir folder;
  const std::filesystem::path file = folder.filePath(QStringLiteral("history.sqlite")).toStdString();
  norv::core::ManualClock clock(QDateTime(QDate(2026, 12, 17), QTime(18, 0)).toSecsSinceEpoch() *
                                    std::chrono::seconds(1) +
                                norv::core::WallTime());

  // A year of a heavy user, topped up with blocked visits (a year's most numerous events) to the count.
  auto days = norv::test::generatedHistory(clock.wallNow(), {.days = 365, .intensity = 6, .seed = 11});
  long generated = 0;
  for (const auto& day : days) generated += long(day.size());
  for (std::size_t d = 0; generated < events; d = (d + 1) % days.size(), ++generated) {
    // In the day's working hours, to one of forty sites.
    const auto day = clock.wallNow() - std::chrono::hours(24) * long(days.size() - 1 - d);
    const auto at =
        std::chrono::floor<std::chrono::days>(day) + std::chrono::hours(8) + std::chrono::minutes(generated % 540);
    days[d].push_back(norv::history::BlockedVisit{at, norv::history::BlockedKind::site,
                                                  "site" + std::to_string(generated % 40) + ".example"});
  }

  // Every event through the store as the recorders hand them over: batched, written on the history's thread.
  double recordCpu = 0;
  const double cpuBefore = cpuMs();
  {
    norv::history::HistoryStore store({.file = file, .clock = clock, .timers = clock});
    for (auto& day : days)
      for (auto& event : day) {
        const double one = cpuMs();
        store.record(std::move(event));
        recordCpu += cpuMs() - one;
      }
    store.flush();
    store.waitForWrites();
  }
  const double totalCpu = cpuMs() - cpuBefore;
  std::printf("History with %ld events (load %s)\n", generated, loadAverage().c_str());
  std::printf(
      "  an event: %.4f ms of the GUI thread's CPU to record, %.4f ms of the process's all told "
      "(written in batches on the history's thread); goal at most 1 ms\n",
      recordCpu / double(generated), totalCpu / double(generated));
  std::printf("  the database: %.1f MiB; goal under 50 MiB\n", mebibytes(file));

  norv::history::HistoryStore store({.file = file, .clock = clock, .timers = clock});
  norv::history::ChartsLibrary charts(
      norv::history::ChartsLibrary::besideBinary(QCoreApplication::applicationDirPath().toStdString()));
  std::vector<double> opens;
  std::unique_ptr<QWidget> kept;
  norv::history::YourWeekViewModel* model = nullptr;
  norv::history::YourWeekView* view = nullptr;
  for (int run = 0; run < 6; ++run) opens.push_back(openPane(store, clock, charts, kept, model, view));
  std::printf(
      "  opening Your week (the week read, its plots filled): first %.1f ms (the database and the charts "
      "module opened), then %.1f ms median; goal at most 200 ms\n",
      opens.front(), norv::bench::median(std::vector<double>(opens.begin() + 1, opens.end())));

  std::vector<double> moves;
  for (int week = 0; week < 20 && model->canGoBack(); ++week) {
    const double start = wallMs();
    model->previousWeek();
    while (model->isLoading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    moves.push_back(wallMs() - start);
  }
  if (!moves.empty())
    std::printf("  an earlier week: %.1f ms median, %.1f ms at most over %zu weeks; goal at most 50 ms\n",
                norv::bench::median(moves), *std::max_element(moves.begin(), moves.end()), moves.size());
  // The query layer alone, on this thread: what of a week change is the database's.
  {
    norv::history::HistoryDatabase db(file, clock);
    db.open();
    std::vector<double> reads;
    QDate first = norv::history::weekStartOf(QDate(2026, 12, 17), Qt::Monday);
    for (int week = 0; week < 20; ++week, first = first.addDays(-7)) {
      const double start = wallMs();
      const auto summary = norv::history::readWeek(db, first, clock.wallNow());
      reads.push_back(wallMs() - start);
    }
    std::printf("  of which the week's query: %.1f ms median\n", norv::bench::median(reads));
  }
  std::printf("  load after: %s\n", loadAverage().c_str());
  return 0;
}
