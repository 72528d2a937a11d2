// What runs, as every surface shows it: the scenario table and a seeded random walk over the
// same steps, through the app's real object graph (tests/app/WhatRuns.h).

#include <QApplication>
#include <QTimer>

#include <random>
#include <string>
#include <vector>

#include "tests/app/WhatRuns.h"

namespace {

using namespace norv::test::what_runs;

class WhatRunsTable : public WhatRuns, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(WhatRunsTable, EverySurfaceAgreesAfterEveryStep) {
  const Scenario& scenario = kScenarios[GetParam()];
  SCOPED_TRACE(scenario.fault);
  run(scenario.steps);
}

INSTANTIATE_TEST_SUITE_P(Faults, WhatRunsTable, ::testing::Range<std::size_t>(0, std::size(kScenarios)));

// The status menu's Quit (as SIGTERM and the session's end) during a break: the break's overlays,
// which refuse any other close, let the app's quit through instead of cancelling it.
TEST_F(WhatRuns, QuittingDuringABreakIsNotHeldInByItsOverlays) {
  start();
  step(Step::startBreak);
  ASSERT_TRUE(inBreak());
  ASSERT_FALSE(overlays().empty());
  QTimer::singleShot(0, app.get(), [this] { app->statusBar()->exitMenuItem()->trigger(); });
  // A refused quit leaves the loop running: ended from outside, it says so.
  QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QApplication::exec(), 0) << "the quit was refused";
  for (QWidget* window : overlays()) EXPECT_FALSE(window->isVisible());
}

// The same steps in a seeded random order: the seed is printed, so a failure can be replayed.
TEST_F(WhatRuns, ARandomWalkKeepsEverySurfaceInAgreement) {
  const unsigned seed = [] {
    const QByteArray given = qgetenv("NORV_WALK_SEED");
    return given.isEmpty() ? 52u : given.toUInt();
  }();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // The heavy steps (a camera break, the curfew) come rarely.
  const std::vector<Step> steps = {Step::trayStart,     Step::paneStart,  Step::changeSetting, Step::reset,
                                   Step::startBreak,    Step::endBreak,   Step::altF4,         Step::relaunch,
                                   Step::letSessionEnd, Step::startBreak, Step::endBreak,      Step::trayStart};
  std::vector<Step> walk;
  for (int i = 0; i < 30; ++i) walk.push_back(steps[random() % steps.size()]);
  walk.push_back(Step::exerciseBreakWithoutCamera);
  walk.push_back(Step::curfewWithoutService);
  run(walk);
}

}  // namespace
