// The screens on a 1366 x 768 screen, at the usual text size and larger, as a desktop asks for it:
//
//   large_text_shots --font-dpi 120 --desktop-points 11      GNOME's "Large text" (a scale of 1.25)
//   large_text_shots --font-dpi 96 --desktop-points 13.75    the same through the desktop's font size
//
//   large_text_shots ... --language pseudo                  the pseudo-language, 40 % longer
//   large_text_shots ... --language ja                      a catalogue's language, in its locale
//   large_text_shots ... -reverse                           right to left (Qt's own option)
//
// Qt reads the font DPI before the application starts, so each look is a run of its own.
// Every window fits the screen, no label's text is cut, every button outside a scrolling area lies
// on the screen, and at the usual size no onboarding slide scrolls; the settings panes hold names in
// both directions of writing (English and Arabic), so each shows text of the other direction too.
// The pictures land in the test-output folder, light and dark.

#include "app/root/Translations.h"
#include "breaks/BreakOverlayViewModel.h"
#include "breaks/BreakReminderViewModel.h"
#include "breaks/views/BreakOverlayView.h"
#include "breaks/views/BreakReminderView.h"
#include "breaks/views/BreaksSettingsView.h"
#include "core/time/ManualClock.h"
#include "core/time/QtTimerFactory.h"
#include "onboarding/views/OnboardingView.h"
#include "onboarding/views/OnboardingWindowController.h"
#include "onboarding/views/SessionCells.h"
#include "posture/IPostureAvailability.h"
#include "posture/PostureMonitoringVideoProcessing.h"
#include "posture/views/PostureMonitoringSettingsView.h"
#include "sessions/SessionFormModel.h"
#include "sessions/views/DeepWorkSessionsSettingsView.h"
#include "sessions/views/SessionFormView.h"
#include "settings/views/SettingsPanes.h"
#include "settings/views/SettingsView.h"
#include "settings/views/SettingsWindowController.h"
#include "shell/countdown/RemainingTimeCountdownPanelView.h"
#include "tests/app/support/WhatIsCut.h"
#include "tests/onboarding/support/OnboardingFakes.h"
#include "tests/settings/support/SettingsWindowFixture.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeBreakScheduler.h"
#include "tests/support/FakeCameraRig.h"
#include "tests/support/FakeExerciseChain.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/KitTesting.h"
#include "tests/ui/Render.h"
#include "ui/CoreTexts.h"
#include "ui/DesignTokens.h"
#include "ui/layout/ScreenGeometry.h"
#include "ui/layout/WindowPlacement.h"
#include "ui/panel/CountdownPanel.h"
#include "vision/IPostureChain.h"
#include "vision/views/WorkoutDemoView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace norv {
namespace {

using namespace std::chrono_literals;
using test::screenArea;
using test::whatIsCut;
using ui::Appearance;

std::string g_look;        // "dpi120" or "font13.75pt": part of each picture's name
std::string g_language;    // a catalogue's language ("de", "zh_CN"), "pseudo", or empty for English
bool g_usualSize = false;  // font DPI 96 at the desktop's usual 11 pt

// Layouts inside scrolling areas settle over a few turns, each posting the next request; a pane
// added to a shown window is shown on a later turn.
void settle() {
  for (int turn = 0; turn < 5; ++turn) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

QWidget* showSettingsWindow(settings::SettingsWindowController& controller) {
  controller.showSettingsWindow();
  QWidget* window = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->findChild<settings::SettingsView*>()) window = top;
  return window;
}

struct LargeText : ::testing::TestWithParam<Appearance> {
  test::KitAppearance kit{GetParam()};
  std::string name(const std::string& what) const {
    const std::string look = g_language.empty()       ? "large_text_" + g_look + "_"
                             : g_language == "pseudo" ? "large_text_" + g_look + "_pseudo_"
                                                      : "language_" + g_language + "_" + g_look + "_";
    const std::string direction = QGuiApplication::isRightToLeft() ? "rtl_" : "";
    return look + direction + what + (GetParam() == Appearance::Dark ? "_dark" : "_light");
  }
  void look(QWidget& window, const std::string& what, const QWidget* overlaid = nullptr) {
    settle();
    if (window.layout()) window.layout()->activate();
    test::renderWindowToPng(window, name(what), ui::backgroundColor());
    EXPECT_EQ(whatIsCut(window, overlaid), "") << what;
  }
};

TEST_P(LargeText, OnboardingSlidesFitTheScreen) {
  test::OnboardingStores stores;
  core::ManualClock clock;
  onboarding::OnboardingWindowController controller(stores.defaults, stores.tracker, {clock, clock});
  controller.show([] {});
  QWidget& window = *controller.window();
  clock.advance(4s);
  const char* slides[] = {"welcome", "sessions", "built_for_focus"};
  for (int i = 0; i < 3; ++i) {
    auto* next = controller.pager()->nextButton();
    if (i > 0) QTest::mouseClick(next, Qt::LeftButton, {}, next->rect().center());
    clock.advance(2s);  // the strip and the entrance animations settle
    look(window, std::string("onboarding_") + slides[i]);
    // At the usual size every slide shows whole: no scroll bar, nothing past the fold.
    if (g_usualSize) {
      QWidget* slide = controller.pager()->slides()[i];
      auto* page = qobject_cast<QScrollArea*>(slide->parentWidget()->parentWidget());
      ASSERT_NE(page, nullptr);
      EXPECT_LE(slide->height(), page->viewport()->height())
          << slides[i] << " scrolls: " << slide->height() << " px in " << page->viewport()->height();
    }
    // Back leads and Next trails, whichever way the text runs.
    auto* back = controller.pager()->backButton();
    if (back->isVisible()) {
      const bool nextOnTheRight = next->mapTo(&window, QPoint(0, 0)).x() > back->mapTo(&window, QPoint(0, 0)).x();
      EXPECT_EQ(nextOnTheRight, !QGuiApplication::isRightToLeft()) << slides[i];
    }
  }
  // The sessions slide keeps every feature's description: it scrolls rather than hide one.
  for (auto* features : window.findChildren<onboarding::SessionFeaturesCell*>())
    for (auto* row : features->rows())
      EXPECT_TRUE(row->isDescriptionShown()) << row->descriptionLabel()->text().toStdString();
}

// Entries of both directions of writing: English names in an Arabic window, Arabic ones in the others.
void addNamesOfBothDirections(test::PaneFakes& fakes) {
  fakes.store.update([](core::Settings& s) {
    s.websiteBlockerSettings.isEnabled = true;
    s.websiteBlockerSettings.domainsToBlock.emplace_back(core::Uuid::random(), "youtube.com");
    s.websiteBlockerSettings.domainsToBlock.emplace_back(core::Uuid::random(), "مثال.مصر");
    s.blockedApplicationsSettings.isEnabled = true;
    s.blockedApplicationsSettings.blockedApps.emplace_back(core::Uuid::random(), "Steam", "steam");
    for (const char* name : {"Writing", "كتابة التقرير"}) {
      auto session = core::DeepWorkSession::makeDefault();
      session.name = name;
      session.durationInSeconds = 5400;
      session.breakSettings.isEnabled = true;
      s.deepWorkSessions.push_back(session);
    }
  });
}

// The "Your week" pane of `window` once its week is read (a month of history, on the store's thread).
history::YourWeekView* shownWeek(QWidget& window) {
  auto* pane = window.findChild<history::YourWeekView*>();
  auto* model = pane ? pane->findChild<history::YourWeekViewModel*>() : nullptr;
  if (!model || !test::eventuallyProcessingEvents([&] { return !model->isLoading() && model->week().hasAnything(); }))
    return nullptr;
  return pane;
}

TEST_P(LargeText, EverySettingsPaneFitsTheScreen) {
  test::PaneFakes fakes;
  addNamesOfBothDirections(fakes);
  settings::SettingsPanes panes(fakes.services());
  settings::SettingsWindowController controller(
      fakes.windows, [&](settings::TabType tab) { return panes.make(tab); }, test::PaneFakes::accountPicture());
  QWidget* window = showSettingsWindow(controller);
  ASSERT_NE(window, nullptr);
  auto* view = window->findChild<settings::SettingsView*>();
  // The sections' list leads: at the right, right to left.
  const QWidget* sidebar = window->findChild<QWidget*>(QStringLiteral("settingsSidebar"));
  ASSERT_NE(sidebar, nullptr);
  const bool sidebarOnTheRight = sidebar->mapTo(window, QPoint(0, 0)).x() > window->width() / 2;
  EXPECT_EQ(sidebarOnTheRight, QGuiApplication::isRightToLeft());
  for (const settings::TabType tab : settings::kAllTabs) {
    view->select(tab);
    if (tab == settings::TabType::yourWeek) {
      ASSERT_NE(shownWeek(*window), nullptr);
    }
    look(*window, "settings_" + std::to_string(static_cast<int>(tab)));
  }

  view->select(settings::TabType::deepWorkSessions);
  auto* sessions = window->findChild<sessions::DeepWorkSessionsSettingsView*>();
  ASSERT_NE(sessions, nullptr);
  sessions->addButton()->click();
  ASSERT_NE(sessions->dialog(), nullptr);
  look(*sessions->dialog(), "session_form");
  sessions->dialog()->reject();
}

// The week as plots and as tables: the window as it opens, and every section at once as scrolling
// shows them; no label, legend or axis shortened.
TEST_P(LargeText, YourWeekShowsEverySectionWhole) {
  test::PaneFakes fakes;
  settings::SettingsPanes panes(fakes.services());
  settings::SettingsWindowController controller(
      fakes.windows, [&](settings::TabType tab) { return panes.make(tab); }, test::PaneFakes::accountPicture());
  QWidget* window = showSettingsWindow(controller);
  ASSERT_NE(window, nullptr);
  window->findChild<settings::SettingsView*>()->select(settings::TabType::yourWeek);
  history::YourWeekView* pane = shownWeek(*window);
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(pane->cards().front().chart, nullptr) << "the charts module did not load";
  auto* scroll = pane->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  for (const bool tables : {false, true}) {
    const std::string what = tables ? "your_week_tables" : "your_week_plots";
    pane->showTables(tables);
    look(*window, what);
    QWidget& content = *scroll->widget();
    QImage all(content.size(), QImage::Format_ARGB32);
    all.fill(ui::backgroundColor());
    content.render(&all, QPoint(), QRegion(), QWidget::DrawChildren);
    test::saveForReview(all, QString::fromStdString(name(what + "_all_sections")));
  }
}

// The notes that show only in some situations: the breaks pane where the desktop cannot tell a
// film, and each reason the posture pane gives when the camera's picture keeps posture from being
// scored.
TEST_P(LargeText, SituationalNotesFitTheirPanes) {
  struct Reason : posture::IPostureAvailability {
    QString advice;
    QString postureUnavailableReason() const override { return {}; }
    QString postureFramingAdvice() const override { return advice; }
  } reason;
  test::PaneFakes fakes;
  fakes.timer.tellsFilms = false;
  fakes.state.editSettings([](core::Settings& s) {
    s.breakSettings.isEnabled = true;
    s.postureMonitoringSettings.isEnabled = true;
    s.postureMonitoringSettings.mode = core::PostureMonitoringMode::medium;
  });
  auto services = fakes.services();
  services.postureAvailability = &reason;
  settings::SettingsPanes panes(services);
  settings::SettingsWindowController controller(
      fakes.windows, [&](settings::TabType tab) { return panes.make(tab); }, test::PaneFakes::accountPicture());
  QWidget* window = showSettingsWindow(controller);
  ASSERT_NE(window, nullptr);
  auto* view = window->findChild<settings::SettingsView*>();

  view->select(settings::TabType::breaks);
  settle();
  auto* breaksPane = window->findChild<breaks::BreaksSettingsView*>();
  ASSERT_NE(breaksPane, nullptr);
  ASSERT_TRUE(breaksPane->filmsUntold()->isVisibleTo(window));
  look(*window, "settings_breaks_films_untold");

  using posture::PostureMonitoringVideoProcessing;
  using vision::PostureFraming;
  const struct {
    const char* name;
    QString advice;
  } reasons[] = {
      {"camera_busy", PostureMonitoringVideoProcessing::cameraBusyAdvice()},
      {"shoulders_out_of_view", PostureMonitoringVideoProcessing::adviceFor(PostureFraming::shouldersOutOfView)},
      {"camera_moved", PostureMonitoringVideoProcessing::adviceFor(PostureFraming::cameraMoved)},
      {"not_calibrated", PostureMonitoringVideoProcessing::adviceFor(PostureFraming::notCalibrated)},
      {"off_to_one_side", PostureMonitoringVideoProcessing::adviceFor(PostureFraming::offToOneSide)},
      {"camera_to_the_side", PostureMonitoringVideoProcessing::adviceFor(PostureFraming::cameraToTheSide)},
      {"too_dark", PostureMonitoringVideoProcessing::adviceFor(PostureFraming::tooDark)},
  };
  view->select(settings::TabType::postureMonitoring);
  settle();
  auto* posturePane = window->findChild<posture::PostureMonitoringSettingsView*>();
  ASSERT_NE(posturePane, nullptr);
  for (const auto& shown : reasons) {
    SCOPED_TRACE(shown.name);
    ASSERT_FALSE(shown.advice.isEmpty());
    reason.advice = shown.advice;
    emit reason.postureAvailabilityChanged();
    ASSERT_EQ(posturePane->framingNote()->text(), shown.advice);
    ASSERT_TRUE(posturePane->framingNote()->isVisibleTo(window));
    look(*window, std::string("settings_posture_reason_") + shown.name);
  }
}

TEST_P(LargeText, CountdownPanelShowsItsWholeText) {
  core::QtTimerFactory timers;
  ui::QtScreenGeometryProvider screens(QStringLiteral("GNOME"));
  ui::CountdownPanel panel(screens, [&] {
    return new shell::RemainingTimeCountdownPanelView(shell::kSessionEndsIn, 45 * 60 - 12, 45 * 60, timers);
  });
  panel.setCanExpand(false);
  panel.show();
  ASSERT_NE(panel.panel(), nullptr);
  look(*panel.panel(), "countdown_panel");
}

// A break as each mode shows it on a laptop's screen, the reminder card before it and the panel's
// countdown of a normal break.
TEST_P(LargeText, BreaksShowTheirWholeText) {
  core::ManualClock clock;
  test::FakeCameraRig rig;
  breaks::ScreenLockState lockState{rig.systemState};
  struct Case {
    const char* name;
    core::BreakMode mode;
    bool camera;
  } cases[] = {{"normal", core::BreakMode::normal, false},
               {"afk", core::BreakMode::afk, true},
               {"exercise", core::BreakMode::exercise, true},
               {"exercise_no_camera", core::BreakMode::exercise, false},
               {"eye_relief", core::BreakMode::eyeReliever, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::BreakSettings settings;
    settings.mode = c.mode;
    settings.breakDurationInSeconds = 1200;
    settings.numberOfRepetitionsNeeded = 12;
    breaks::BreakOverlayViewModel model(settings, {rig.client, lockState, clock, clock},
                                        std::make_unique<test::FakeExerciseChain>());
    if (c.camera) rig.client.start();
    model.startBreak();
    if (c.mode == core::BreakMode::afk) model.handleFace(true);
    breaks::BreakOverlayView view(model, clock, [](QWidget* parent) { return new vision::WorkoutDemoView(parent); });
    view.setWindowFlag(Qt::FramelessWindowHint);
    view.resize(screenArea().size());
    view.show();
    clock.advance(5s);  // the paused card's entrance
    look(view, std::string("break_") + c.name);
    rig.client.stop();
  }

  test::FakeBreakScheduler schedule;
  shell::WindowManager windows;
  breaks::BreakReminderViewModel reminder({windows, schedule, clock});
  breaks::BreakReminderView card(reminder);
  card.setWindowFlag(Qt::FramelessWindowHint);
  card.show();
  look(card, "break_reminder_card", card.closeButton());

  core::QtTimerFactory timers;
  ui::QtScreenGeometryProvider screens(QStringLiteral("GNOME"));
  ui::CountdownPanel panel(screens, [&] {
    return new shell::RemainingTimeCountdownPanelView(shell::kBreakEndsIn, 20 * 60 - 12, 20 * 60, timers);
  });
  panel.setCanExpand(false);
  panel.show();
  ASSERT_NE(panel.panel(), nullptr);
  look(*panel.panel(), "break_countdown_panel");
}

INSTANTIATE_TEST_SUITE_P(Appearances, LargeText, ::testing::Values(Appearance::Light, Appearance::Dark),
                         [](const auto& instance) { return std::string(test::appearanceName(instance.param)); });

}  // namespace
}  // namespace norv

int main(int argc, char** argv) {
  std::string dpi = "96";
  double points = 11;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--font-dpi") == 0) dpi = argv[i + 1];
    if (std::strcmp(argv[i], "--desktop-points") == 0) points = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--language") == 0) norv::g_language = argv[i + 1];
  }
  norv::test::setUpProcessEnvironment();
  // A screen of 1366 x 768; Qt scales it by the font DPI over 96, as on the desktop.
  const auto screen = norv::test::homeDir() / "screen.json";
  norv::test::writeFile(screen, R"({"screens":[{"name":"screen","x":0,"y":0,"width":1366,"height":768,"logicalDpi":96,)"
                                R"("logicalBaseDpi":96,"dpr":1}]})");
  ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.string()).c_str(), 1);
  ::setenv("QT_FONT_DPI", dpi.c_str(), 1);
  norv::g_look = dpi == "96" ? "font" + QString::number(points).toStdString() + "pt" : "dpi" + dpi;
  norv::g_usualSize = dpi == "96" && points == 11;
  QApplication app(argc, argv);
  // The desktop's font, as the platform theme hands it to Qt.
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 1));
  QFont desktop = QApplication::font();
  desktop.setPointSizeF(points);
  QApplication::setFont(desktop);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // The texts as the app loads them, in the language's own locale ("ar" is Egypt's, "ja" Japan's):
  // English with its plural forms, a catalogue's language, or the pseudo-language.
  const bool catalogueLanguage = !norv::g_language.empty() && norv::g_language != "pseudo";
  const QLocale locale = catalogueLanguage ? QLocale(QString::fromStdString(norv::g_language))
                                           : QLocale(QLocale::English, QLocale::UnitedStates);
  QLocale::setDefault(locale);
  norv::app::TranslationSources sources;
  sources.pseudo = norv::g_language == "pseudo";
  const auto translations = norv::app::Translations::install(locale, sources);
  if (catalogueLanguage && translations->language() != QString::fromStdString(norv::g_language)) {
    std::fprintf(stderr, "no catalogue for %s\n", norv::g_language.c_str());
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
