/*
 * Tests the tray icon and its menu: StatusBar renders what StatusBarViewModel decides, over fakes
 * for the settings state, break schedule, pause, break and session managers, status area, alerts
 * and a manual clock. Most tests use MenuFixture, whose world is built with the bar already set
 * up. They change a fake or advance the clock, then compare the menu's visible texts or the status
 * line. Pure helpers (iconColor, pausedLine, minutesLeft, statusAreaNotice) are called directly
 * over tables of cases. Any test that overrides the appearance resets the override before it ends.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <functional>
#include <stdexcept>

#include "app/statusbar/StatusBar.h"
#include "core/state/AppState.h"
#include "core/state/SettingsStore.h"
#include "core/storage/SharedDefaults.h"
#include "core/time/ManualClock.h"
#include "core/usecases/UseCases.h"
#include "shell/SharedDefaultsKeys.h"
#include "shell/countdown/RemainingTimeCountdown.h"
#include "tests/app/support/StatusMenuWorld.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeBreakPause.h"
#include "tests/support/FakeBreakScheduler.h"
#include "tests/support/FakeBreaks.h"
#include "tests/support/FakeFeatures.h"
#include "tests/support/FakeStatusArea.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/KitStyle.h"

namespace {

// Skips hidden actions, so the variants of one item shown or hidden by turns never both appear.
// Separators become "---" and disabled items get a " (disabled)" suffix, e.g. {"Check for
// updates", "---", "Quit"}.
QStringList texts(const QMenu& menu) {
  QStringList list;
  for (QAction* action : menu.actions())
    if (action->isVisible())
      list << (action->isSeparator() ? QStringLiteral("---")
                                     : action->text() + (action->isEnabled() ? "" : " (disabled)"));
  return list;
}

// A default session that differs only in its name.
norv::core::DeepWorkSession session(const std::string& name) {
  auto value = norv::core::DeepWorkSession::makeDefault();
  value.name = name;
  return value;
}

// The sessions as the settings store holds them; starting one records it as running.
struct MenuFixture : ::testing::Test, norv::test::StatusMenuWorld {
  // Defaults to a StatusNotifier host on GNOME. The break-request counter is connected before
  // setup(), so every request made during the test is counted.
  explicit MenuFixture(Kind area = Kind::statusNotifier) : StatusMenuWorld(area, QStringLiteral("GNOME")) {
    QObject::connect(&viewModel, &norv::app::StatusBarViewModel::startBreakRequested, &viewModel,
                     [this] { ++breakRequests; });
    bar.setup();
  }

  int breakRequests = 0;
  // The submenu is filled before it opens: opening it changes nothing.
  void openSessions() {
    // Emits the signal a desktop menu host sends before showing the submenu, then runs pending
    // events so any queued reaction has happened before the test looks.
    emit bar.sessionsMenu().aboutToShow();
    QCoreApplication::processEvents();
  }
};

// The status icon is symbolic: one colour, light on a dark panel and dark on a
// light one, as the desktop's own icons beside it.
TEST(StatusIcon, OneColourThatReadsOnTheDesktopsPanel) {
  using norv::app::StatusBar;
  using norv::ui::Appearance;
  // The foreground colour of the dark appearance is the one that reads on a dark panel, hence the
  // name "light"; "dark" is the reverse.
  const QColor light = norv::ui::namedColor(norv::ui::ColorName::Foreground, Appearance::Dark);
  const QColor dark = norv::ui::namedColor(norv::ui::ColorName::Foreground, Appearance::Light);
  // GNOME, with or without a prefix such as "ubuntu:", always expects the light colour, whatever
  // the look. KDE and XFCE follow the look, and an empty desktop name in the dark look expects
  // light.
  struct Case {
    const char* desktop;
    Appearance look;
    QColor expected;
  } cases[] = {
      {"GNOME", Appearance::Light, light},  // GNOME's top bar is dark in both looks
      {"ubuntu:GNOME", Appearance::Light, light}, {"GNOME", Appearance::Dark, light}, {"KDE", Appearance::Light, dark},
      {"KDE", Appearance::Dark, light},           {"XFCE", Appearance::Light, dark},  {"", Appearance::Dark, light},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.desktop) + (c.look == Appearance::Dark ? " dark" : " light"));
    const QColor colour = StatusBar::iconColor(QString::fromLatin1(c.desktop), c.look);
    EXPECT_EQ(colour, c.expected);
    // Renders the icon at 22×22 to inspect its pixels.
    const QImage image = StatusBar::statusIcon(colour).pixmap(22, 22).toImage();
    ASSERT_FALSE(image.isNull());
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if (pixel.alpha() < 128) continue;  // the soft edge
        ++inked;
        // Sum of the absolute channel differences from the expected colour. At most 6 allows
        // rounding in the rendering but no second colour.
        const int off = std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                        std::abs(pixel.blue() - colour.blue());
        EXPECT_LE(off, 6) << "one colour, no tile, no frame";
      }
    // More than 50 inked pixels proves a glyph was drawn at all, and a transparent corner rules
    // out a tile behind it.
    EXPECT_GT(inked, 50);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "transparent around the glyph";
  }
}

TEST_F(MenuFixture, ShortUntilTheFeaturesStartThenFullForGood) {
  // Before showFullMenu only the update check and Quit are offered. Triggering the update item
  // counts one check and no termination.
  EXPECT_EQ(texts(bar.menu()), (QStringList{"Check for updates", "---", "Quit"}));
  // A StatusNotifier host draws the menu in the desktop's colours: no pixmap tinted for the app's look.
  EXPECT_TRUE(bar.exitMenuItem()->icon().isNull());
  EXPECT_TRUE(bar.checkForUpdatesMenuItem()->icon().isNull());
  bar.checkForUpdatesMenuItem()->trigger();
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(terminations, 0);

  const QStringList full{"Breaks are off (disabled)",
                         "---",
                         "Start break",
                         "Pause breaks (disabled)",
                         "Start session",
                         "Your week",
                         "Settings",
                         "---",
                         "Check for updates",
                         "---",
                         "Quit"};
  // Asking for the full menu a second time must give the same list, not duplicated items.
  for (int i = 0; i < 2; ++i) {
    viewModel.showFullMenu();
    QCoreApplication::processEvents();
    EXPECT_EQ(texts(bar.menu()), full);
  }
  // Under a StatusNotifier host every item except the status line carries no icon.
  for (QAction* action : bar.menu().actions())
    if (!action->isSeparator() && action != bar.statusLineItem()) {
      EXPECT_TRUE(action->icon().isNull()) << action->text().toStdString();
    }
  // "Start session" opens the same submenu object the tests fill and trigger.
  EXPECT_EQ(bar.startSessionMenuItem()->menu(), &bar.sessionsMenu());

  bar.startBreakMenuItem()->trigger();
  EXPECT_EQ(breakRequests, 1);
  bar.settingsMenuItem()->trigger();
  // The fake settings-window presenter writes this entry to the journal.
  EXPECT_EQ(journal, norv::test::Journal{"settings window shown"});
  bar.exitMenuItem()->trigger();
  EXPECT_EQ(terminations, 1);
}

// Time away counted as the last break: the line says so until the count starts again otherwise.
TEST_F(MenuFixture, TheStatusLineSaysWhenTheCountRunsFromTheReturn) {
  // 1200 seconds left reads as "Break in 20 min".
  state.editSettings([](norv::core::Settings& s) { s.breakSettings.isEnabled = true; });
  schedule.running = true;
  emit schedule.secondsLeftChanged(1200);
  EXPECT_EQ(viewModel.menuState().statusLine, "Break in 20 min");
  // The " · you were away" suffix appears only while the schedule says the count runs from the
  // return. The next count after fromReturn goes false drops the suffix again.
  schedule.fromReturn = true;
  emit schedule.awayCounted();
  emit schedule.secondsLeftChanged(1200);
  EXPECT_EQ(viewModel.menuState().statusLine, "Break in 20 min · you were away");
  schedule.fromReturn = false;
  emit schedule.secondsLeftChanged(1200);
  EXPECT_EQ(viewModel.menuState().statusLine, "Break in 20 min");
}

// Filled whenever the sessions change, before anything opens it: a desktop's menu host does not
// open a submenu exported empty.
TEST_F(MenuFixture, TheSessionListIsFilledAsItChangesAndOffersNothingWhileASessionRuns) {
  // With no stored sessions the submenu holds one disabled placeholder, so a host still has an
  // item to export.
  EXPECT_EQ(texts(bar.sessionsMenu()), QStringList{"No sessions available (disabled)"});
  sessions.addSession(session("Writing"));
  sessions.addSession(session("Reading"));
  EXPECT_EQ(texts(bar.sessionsMenu()), (QStringList{"Writing", "Reading"}));

  // Index 1 is "Reading", the second one added. A successful start shows no alert.
  bar.sessionsMenu().actions().at(1)->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(journal, norv::test::Journal{"session start Reading"});
  EXPECT_TRUE(alerts.shown().empty());

  // While it runs: it is marked, nothing starts another, and the break waits for its end.
  EXPECT_EQ(texts(bar.sessionsMenu()), (QStringList{"Writing (disabled)", "Reading (disabled)"}));
  // The running session carries the check mark, and every entry is disabled while it runs.
  EXPECT_TRUE(bar.sessionsMenu().actions().at(1)->isChecked());
  // Breaks are off: the item that shows offers lengths.
  EXPECT_FALSE(bar.breakLengthsMenuItem()->isEnabled());
  EXPECT_TRUE(viewModel.menuState().statusLine.startsWith("Reading · "));
  // Triggering "Writing" while "Reading" runs records nothing in the journal and shows no alert.
  bar.sessionsMenu().actions().at(0)->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_TRUE(alerts.shown().empty());

  // Ending the session re-enables both entries and the break-lengths item.
  manager.end();
  EXPECT_EQ(texts(bar.sessionsMenu()), (QStringList{"Writing", "Reading"}));
  EXPECT_TRUE(bar.breakLengthsMenuItem()->isEnabled());
}

// Paused from the tray, the breaks say until when and resume by themselves at that time, or from
// "Resume breaks".
TEST_F(MenuFixture, BreaksPausedFromTheTraySayUntilWhenAndResume) {
  state.editSettings([](norv::core::Settings& settings) { settings.breakSettings.isEnabled = true; });
  schedule.running = true;
  viewModel.showFullMenu();
  QCoreApplication::processEvents();
  // Two pause choices are offered only with breaks on and the schedule running.
  EXPECT_EQ(texts(bar.pauseBreaksMenu()), (QStringList{"For 1 hour", "Until tomorrow"}));
  EXPECT_TRUE(texts(bar.menu()).contains("Pause breaks"));
  EXPECT_FALSE(texts(bar.menu()).contains("Resume breaks"));

  // Converts a WallTime to a local time of day through epoch seconds, so the expected text uses
  // the same locale short format as the status line.
  const auto localTime = [](norv::core::WallTime time) {
    return QDateTime::fromSecsSinceEpoch(
               std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count())
        .time();
  };
  // The end is taken from the manual clock before the trigger. The clock only moves when advanced,
  // so this is exactly the pause's end.
  const norv::core::WallTime end = clock.wallNow() + std::chrono::hours(1);
  bar.pauseForAnHourItem()->trigger();
  const QString until = QLocale().toString(localTime(end), QLocale::ShortFormat);
  EXPECT_EQ(bar.statusLineItem()->text(), "Breaks paused until " + until);
  EXPECT_FALSE(texts(bar.menu()).contains("Pause breaks"));
  EXPECT_TRUE(texts(bar.menu()).contains("Resume breaks"));
  // Not a second early; then by itself.
  clock.advance(std::chrono::hours(1) - std::chrono::seconds(1));
  EXPECT_TRUE(bar.statusLineItem()->text().startsWith("Breaks paused"));
  clock.advance(std::chrono::seconds(1));
  EXPECT_TRUE(bar.statusLineItem()->text().startsWith("Break in ")) << bar.statusLineItem()->text().toStdString();
  EXPECT_TRUE(texts(bar.menu()).contains("Pause breaks"));
  EXPECT_FALSE(texts(bar.menu()).contains("Resume breaks"));

  // Pausing until tomorrow and then resuming clears the stored pause end.
  bar.pauseUntilTomorrowItem()->trigger();
  EXPECT_EQ(bar.statusLineItem()->text(), "Breaks paused until tomorrow");
  bar.resumeBreaksMenuItem()->trigger();
  EXPECT_TRUE(bar.statusLineItem()->text().startsWith("Break in "));
  EXPECT_FALSE(pause.pausedUntil());

  // Breaks off: nothing to pause.
  state.editSettings([](norv::core::Settings& settings) { settings.breakSettings.isEnabled = false; });
  // Turning breaks off leaves "Pause breaks" shown but disabled.
  EXPECT_TRUE(texts(bar.menu()).contains("Pause breaks (disabled)"));
}

// Every item of the full menu follows what runs, the marks of the stored sessions included.
TEST(StatusMenu, EveryItemFollowsWhatRuns) {
  using World = norv::test::StatusMenuWorld;
  // Unlike texts(), this lists hidden items too and adds " (checked)" to marked ones, so the
  // session marks can be compared.
  const auto marked = [](const QMenu& menu) {
    QStringList list;
    for (QAction* action : menu.actions())
      list << action->text() + (action->isEnabled() ? "" : " (disabled)") + (action->isChecked() ? " (checked)" : "");
    return list;
  };
  // Turns breaks on with a running schedule at 1200 seconds, which gives the head "Break in 20
  // min".
  const auto breaksOn = [](World& w) {
    w.state.editSettings([](norv::core::Settings& s) { s.breakSettings.isEnabled = true; });
    w.schedule.running = true;
    emit w.schedule.secondsLeftChanged(1200);
  };
  // Sets the fake manager's end ten minutes ahead, then runs the start of session index 1
  // ("Reading") to completion. The line then reads "Reading · 10 min left".
  const auto startReading = [](World& w) {
    w.manager.runningEnd = w.clock.wallNow() + std::chrono::minutes(10);
    norv::test::runTask(w.manager.start(w.sessions.getSessions().at(1)));
  };
  // Every case ends with the same tail; only the head and the session marks differ.
  const QStringList tail{"Start session", "Your week", "Settings", "---", "Check for updates", "---", "Quit"};
  const QStringList offered{"Writing", "Reading"};
  struct Case {
    const char* situation;
    std::function<void(World&)> arrange;
    QStringList head;
    QStringList sessions;
  } cases[] = {
      {"breaks off",
       [](World&) {},
       {"Breaks are off (disabled)", "---", "Start break", "Pause breaks (disabled)"},
       offered},
      {"breaks on", breaksOn, {"Break in 20 min (disabled)", "---", "Start break", "Pause breaks"}, offered},
      {"breaks paused",
       [&](World& w) {
         breaksOn(w);
         w.pause.pauseUntilTomorrow();
       },
       {"Breaks paused until tomorrow (disabled)", "---", "Start break", "Resume breaks"},
       offered},
      {"a session runs",
       [&](World& w) {
         breaksOn(w);
         startReading(w);
       },
       {"Reading · 10 min left (disabled)", "---", "Start break (disabled)", "Pause breaks"},
       {"Writing (disabled)", "Reading (disabled) (checked)"}},
      {"a session runs, breaks paused",
       [&](World& w) {
         breaksOn(w);
         w.pause.pauseUntilTomorrow();
         startReading(w);
       },
       {"Reading · 10 min left (disabled)", "---", "Start break (disabled)", "Resume breaks"},
       {"Writing (disabled)", "Reading (disabled) (checked)"}},
      {"a break runs",
       [](World& w) {
         // A running break with 180 seconds left reads "3 min left". Both sessions are disabled
         // and neither is checked, since none runs.
         w.breaks.breaksLast = true;
         w.breaks.left = 180;
         norv::test::runTask(w.breaks.startBreak({}));
       },
       {"Break · 3 min left (disabled)", "---", "Start break (disabled)", "Pause breaks (disabled)"},
       {"Writing (disabled)", "Reading (disabled)"}},
  };
  // Each case builds a fresh world, so nothing carries over between cases. Two sessions are added
  // and the full menu is shown before the case arranges its situation.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    World world(World::Kind::statusNotifier, QStringLiteral("GNOME"));
    world.bar.setup();
    world.sessions.addSession(session("Writing"));
    world.sessions.addSession(session("Reading"));
    world.viewModel.showFullMenu();
    QCoreApplication::processEvents();
    c.arrange(world);
    EXPECT_EQ(texts(world.bar.menu()), c.head + tail);
    EXPECT_EQ(marked(world.bar.sessionsMenu()), c.sessions);
  }
}

// A pause of an hour that ends on the next day names its time; only the next morning reads as
// "tomorrow".
TEST(StatusLine, APauseNamesItsEndOrTomorrow) {
  // Turns a local QDateTime into a WallTime through its epoch seconds, matching what the view
  // model is given.
  const auto at = [](const QDateTime& local) {
    return norv::core::WallTime(std::chrono::seconds(local.toSecsSinceEpoch()));
  };
  const QDate day(2027, 3, 10);
  // Built from the current locale, so the expected lines hold under any locale the tests run in.
  const QString shortTime = QLocale().toString(QTime(0, 30), QLocale::ShortFormat);
  // The first three cases end at 4:00 and read "tomorrow": from the morning before, from late the
  // evening before, and from 1:00 on the same date. The last two end at 0:30 and name that time in
  // the short format.
  struct Case {
    QDateTime now;
    QDateTime until;
    QString line;
  } cases[] = {
      {QDateTime(day, QTime(9, 0)), QDateTime(day.addDays(1), QTime(4, 0)), "Breaks paused until tomorrow"},
      {QDateTime(day, QTime(23, 30)), QDateTime(day.addDays(1), QTime(4, 0)), "Breaks paused until tomorrow"},
      {QDateTime(day, QTime(1, 0)), QDateTime(day, QTime(4, 0)), "Breaks paused until tomorrow"},
      {QDateTime(day, QTime(23, 30)), QDateTime(day.addDays(1), QTime(0, 30)), "Breaks paused until " + shortTime},
      {QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(0, 30)), "Breaks paused until " + shortTime},
  };
  // pausedLine takes the pause's end first and the current time second.
  for (const Case& c : cases)
    EXPECT_EQ(norv::app::StatusBarViewModel::pausedLine(at(c.until), at(c.now)), c.line) << c.line.toStdString();
}

// A running break comes first: the tray starts no session until its end, and the line says how
// long the break has left.
TEST_F(MenuFixture, DuringABreakTheLineSaysItsTimeLeftAndNoSessionStarts) {
  sessions.addSession(session("Writing"));
  viewModel.showFullMenu();
  QCoreApplication::processEvents();
  breaks.breaksLast = true;
  breaks.left = 180;
  norv::test::runTask(breaks.startBreak({}));
  // 180 seconds left reads "3 min left". While the break runs, sessions and "Start break" are
  // disabled.
  EXPECT_EQ(bar.statusLineItem()->text(), "Break · 3 min left");
  EXPECT_EQ(texts(bar.sessionsMenu()), QStringList{"Writing (disabled)"});
  EXPECT_FALSE(bar.startBreakMenuItem()->isEnabled());
  // The line follows the break's count by itself.
  breaks.left = 179;
  clock.advance(norv::app::StatusBarViewModel::kSessionLineRefresh);
  EXPECT_EQ(bar.statusLineItem()->text(), "Break · 2 min left");
  // A click from a menu still on screen starts nothing.
  norv::test::runTask(viewModel.startSession(session("Writing")));
  EXPECT_FALSE(manager.running);

  // After the break ends the session is offered again and the line no longer shows the break's
  // count.
  breaks.end();
  EXPECT_EQ(texts(bar.sessionsMenu()), QStringList{"Writing"});
  EXPECT_FALSE(bar.statusLineItem()->text().startsWith("Break ·"));
}

// The session's line reads the minutes its card shows: 59:40 left is "59 min left", not 60.
TEST_F(MenuFixture, ASessionsLineReadsTheMinutesItsCardShows) {
  sessions.addSession(session("Writing"));
  // 3580 seconds is 59:40, which reads "59 min left". After advancing 3520 seconds, 60 seconds
  // remain, which is "1 min left"; one more second leaves 59, which is "less than 1 min left".
  manager.runningEnd = clock.wallNow() + std::chrono::seconds(3580);
  bar.sessionsMenu().actions().at(0)->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(bar.statusLineItem()->text(), "Writing · 59 min left");
  clock.advance(std::chrono::seconds(3580 - 60));
  EXPECT_EQ(bar.statusLineItem()->text(), "Writing · 1 min left");
  clock.advance(std::chrono::seconds(1));
  EXPECT_EQ(bar.statusLineItem()->text(), "Writing · less than 1 min left");
}

// For every time left, the line's minutes are those of the countdown the cards and the panel show.
TEST(StatusLine, MinutesLeftAgreeWithTheCountdowns) {
  // Sweeps 0 to 7205 seconds in quarter-second steps. ASSERT_EQ stops at the first mismatch
  // instead of reporting thousands.
  for (double left = 0; left <= 2 * 3600 + 5; left += 0.25) {
    const QString shown = norv::shell::formatRemainingTime(norv::shell::wholeSecondsLeft(left));
    const QStringList parts = shown.split(':');
    // A three-part text is hours:minutes:seconds, so its minutes are hours*60 + minutes, e.g.
    // "1:02:05" gives 62. Otherwise the first part is already the minutes.
    const int minutes = parts.size() == 3 ? parts[0].toInt() * 60 + parts[1].toInt() : parts[0].toInt();
    const QString line = norv::app::StatusBarViewModel::minutesLeft(left);
    // Zero whole minutes must read "less than 1 min left", never "0 min left".
    const QString expected =
        minutes == 0 ? QStringLiteral("less than 1 min left") : QString("%1 min left").arg(minutes);
    ASSERT_EQ(line, expected) << left << " s left, shown as " << shown.toStdString();
  }
}

TEST_F(MenuFixture, AFailedStartShowsItsReason) {
  sessions.addSession(session("Writing"));
  const std::string refusal = "The background service is not running.";
  // The fake start throws; the view model must turn the exception's message into one critical
  // alert and record no start.
  manager.failStart = [&] { throw std::runtime_error(refusal); };
  openSessions();
  bar.sessionsMenu().actions().at(0)->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(journal.empty());
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().message, QString::fromStdString(refusal));
  EXPECT_EQ(alerts.last().style, norv::shell::AlertStyle::critical);
}

// What Qt's menu draws for an item text: "&&" is one "&", a single "&" marks the next character.
QString shownByQt(const QString& text) {
  QString shown;
  // An '&' with a character after it is dropped and that character kept, so "R&&D" gives "R&D" and
  // "&Co" gives "Co". A final '&' is kept as it is.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

TEST_F(MenuFixture, NamesWithAmpersandsShowAsTyped) {
  // The names cover a lone '&', several, a leading one and a trailing one. Each must show as
  // typed, so the menu texts escape them.
  const std::vector<std::string> names = {"Tom & Jerry", "R&D", "A & B & C", "&Co", "Ends with &"};
  for (const auto& name : names) sessions.addSession(session(name));
  openSessions();
  ASSERT_EQ(bar.sessionsMenu().actions().size(), qsizetype(names.size()));
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(shownByQt(bar.sessionsMenu().actions().at(qsizetype(i))->text()), QString::fromStdString(names[i]));
  bar.sessionsMenu().actions().at(0)->trigger();
  QCoreApplication::processEvents();
  // The manager gets the name as stored, not the escaped menu text.
  EXPECT_EQ(journal, norv::test::Journal{"session start Tom & Jerry"});

  // The kit style is installed before rendering, so the saved picture shows the app's own style.
  norv::ui::installKit(*qApp);
  bar.sessionsMenu().adjustSize();
  norv::test::renderToPng(bar.sessionsMenu(), "app-status-sessions-menu-light", bar.sessionsMenu().size(),
                          QApplication::palette().color(QPalette::Window));
}

TEST(StatusMenu, UnreadableSessionsShowOneDisabledItem) {
  // A sessions use case whose read always throws. The other operations do nothing and are never
  // reached here.
  struct Unreadable final : norv::core::IManageDeepWorkSessionsUseCase {
    std::vector<norv::core::DeepWorkSession> getSessions() override { throw std::runtime_error("disk gone"); }
    void addSession(const norv::core::DeepWorkSession&) override {}
    void updateSession(const norv::core::DeepWorkSession&) override {}
    void deleteSession(const norv::core::Uuid&) override {}
  } unreadable;
  norv::test::FakeAlertManager alerts;
  norv::test::Journal journal;
  norv::test::FakeDeepWorkSessionsManager manager{journal};
  norv::test::FakeSettingsWindowPresenter settingsWindow{journal};
  norv::test::FakeStatusArea statusArea;
  norv::core::ManualClock clock;
  // Defaults go to a file in a fresh temporary directory, so no state from other tests is read.
  norv::core::SharedDefaults defaults{{.file = norv::test::makeTempDir("status-menu") / "defaults.json"},
                                      "group.com.brindlelabs.norv"};
  norv::core::AppState state;
  norv::test::FakeBreakManager breaks{journal};
  norv::test::FakeBreakScheduler schedule;
  norv::test::FakeBreakPause pause;
  // Every dependency is named here rather than taken from StatusMenuWorld, so that the throwing
  // use case can be swapped in.
  norv::app::StatusBarViewModel viewModel({.alertManager = alerts,
                                           .manageDeepWorkSessionsUseCase = unreadable,
                                           .deepWorkSessionsManager = manager,
                                           .breakManager = breaks,
                                           .breakScheduler = schedule,
                                           .breakPause = pause,
                                           .state = state,
                                           .clock = clock,
                                           .settingsWindow = settingsWindow,
                                           .statusArea = statusArea,
                                           .sharedDefaults = defaults,
                                           .timerFactory = clock});
  norv::app::StatusBar bar(viewModel);
  // The bar is not set up. aboutToShow alone makes it read the sessions, and the failed read
  // becomes one disabled error item instead of an exception.
  emit bar.sessionsMenu().aboutToShow();
  EXPECT_EQ(texts(bar.sessionsMenu()), QStringList{"Error loading sessions (disabled)"});
}

TEST_F(MenuFixture, TheShortAndTheFullMenuReadInBothLooks) {
  norv::ui::installKit(*qApp);
  sessions.addSession(session("Deep writing"));
  for (bool full : {false, true}) {
    // Both menu variants are drawn in both looks. The palette is applied again after each
    // appearance change, so the render uses the new colours.
    bar.rebuildMenu(full);
    for (auto appearance : {norv::ui::Appearance::Light, norv::ui::Appearance::Dark}) {
      norv::ui::Theme::instance().setAppearanceOverride(appearance);
      bar.menu().setPalette(QApplication::palette());
      bar.menu().adjustSize();
      const std::string name = std::string(full ? "app-status-full-menu-" : "app-status-menu-") +
                               (appearance == norv::ui::Appearance::Dark ? "dark" : "light");
      norv::test::renderToPng(bar.menu(), name, bar.menu().size(), QApplication::palette().color(QPalette::Window));
    }
  }
  norv::ui::Theme::instance().setAppearanceOverride(std::nullopt);
}

// Desktops without a status area: GNOME without its extension, a bare window manager.
struct NoStatusArea : MenuFixture {
  // No status area at all. Onboarding is marked done by default, so the notice timer is not held
  // back unless a test says otherwise.
  NoStatusArea() : MenuFixture(Kind::none) { onboarded(true); }
  void onboarded(bool done) {
    // Writes the onboarding flag under the raw key string, as other processes sharing the defaults
    // would find it.
    defaults.set(rawValue(norv::shell::SharedDefaultsKey::hasCompletedOnboarding), norv::core::DefaultsValue(done));
  }
};

TEST_F(NoStatusArea, TheNoticeWaitsUntilTheFirstRunsSlidesAreDone) {
  using namespace std::chrono_literals;
  using norv::app::StatusBarViewModel;
  // While onboarding is not done, even three grace periods show no notice and store no "notice
  // shown" flag. Once it is done, one more grace period brings the notice.
  onboarded(false);
  clock.advance(StatusBarViewModel::kStatusAreaGrace * 3);
  EXPECT_TRUE(alerts.shown().empty());
  EXPECT_FALSE(defaults.boolean(StatusBarViewModel::kStatusAreaNoticeShown));
  onboarded(true);
  clock.advance(StatusBarViewModel::kStatusAreaGrace);
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().title, "Norv has no icon on this desktop");
}

TEST_F(NoStatusArea, TheUserIsToldOnceEverAndTheIconComesWithALaterStatusArea) {
  using namespace std::chrono_literals;
  // With no status area there is no tray item, and the fake area is watched so a later appearance
  // can be noticed.
  EXPECT_EQ(bar.item(), nullptr);
  EXPECT_TRUE(statusArea.isWatched());
  // A panel starting with the session gets a moment before the user is told.
  clock.advance(norv::app::StatusBarViewModel::kStatusAreaGrace - 1s);
  EXPECT_TRUE(alerts.shown().empty());
  clock.advance(1s);
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().title, "Norv has no icon on this desktop");
  EXPECT_TRUE(alerts.last().message.contains("gnome-shell-extension-appindicator"));
  EXPECT_TRUE(defaults.boolean(norv::app::StatusBarViewModel::kStatusAreaNoticeShown));
  clock.advance(1h);
  EXPECT_EQ(alerts.shown().size(), 1u);

  // A later launch on the same desktop tells nothing again.
  norv::test::FakeStatusArea stillNone;
  // A second view model and bar over a new empty area but the same stored defaults. The stored
  // flag keeps the notice from being shown again.
  norv::app::StatusBarViewModel relaunched(services(stillNone));
  norv::app::StatusBar relaunchedBar(relaunched);
  relaunchedBar.setup();
  clock.advance(1h);
  EXPECT_EQ(alerts.shown().size(), 1u);

  // The user turns the extension on: the icon appears, with the menu.
  statusArea.appear();
  ASSERT_NE(bar.item(), nullptr);
  EXPECT_TRUE(bar.item()->isVisible());
  EXPECT_EQ(bar.item()->contextMenu(), &bar.menu());
}

TEST_F(NoStatusArea, AStatusAreaWithinTheGraceTellsNothing) {
  using namespace std::chrono_literals;
  // An X11 tray appearing two seconds in, within the grace period, means no notice is ever shown
  // and no flag is stored.
  clock.advance(2s);
  statusArea.appear(Kind::x11Tray);
  ASSERT_NE(bar.item(), nullptr);
  clock.advance(1h);
  EXPECT_TRUE(alerts.shown().empty());
  EXPECT_FALSE(defaults.boolean(norv::app::StatusBarViewModel::kStatusAreaNoticeShown));
}

TEST_F(MenuFixture, ALeftClickSentAsActivateOpensTheSettingsWindow) {
  ASSERT_NE(bar.item(), nullptr);
  // A Context activation does nothing; only Trigger, the left click as sent by a host, opens the
  // settings window.
  emit bar.item()->activated(QSystemTrayIcon::Context);
  EXPECT_TRUE(journal.empty());
  emit bar.item()->activated(QSystemTrayIcon::Trigger);
  EXPECT_EQ(journal, norv::test::Journal{"settings window shown"});
}

struct X11Tray : MenuFixture {
  X11Tray() : MenuFixture(Kind::x11Tray) {}
};

TEST_F(X11Tray, TheMenuTheAppDrawsItselfCarriesItsSymbols) {
  // Here the app draws the menu itself, so every non-separator item must carry an icon that
  // renders at 16×16.
  viewModel.showFullMenu();
  for (QAction* action : bar.menu().actions())
    if (!action->isSeparator()) {
      EXPECT_FALSE(action->icon().pixmap(16, 16).isNull()) << action->text().toStdString();
    }
}

TEST_F(X11Tray, ALeftClickShowsTheMenu) {
  ASSERT_NE(bar.item(), nullptr);
  // On an X11 tray a left click pops the menu up instead of opening the settings window. The menu
  // is hidden again so no popup outlives the test.
  emit bar.item()->activated(QSystemTrayIcon::Trigger);
  EXPECT_TRUE(bar.menu().isVisible());
  EXPECT_TRUE(journal.empty());
  bar.menu().hide();
}

TEST(StatusAreaNotice, SaysWhatIsMissingOnEachDesktop) {
  struct Case {
    const char* desktop;
    bool namesTheExtension;
  };
  // GNOME, with or without a prefix, names the indicator extension; every other desktop, an empty
  // name included, speaks of a system tray instead.
  for (const Case& c :
       {Case{"GNOME", true}, Case{"ubuntu:GNOME", true}, Case{"KDE", false}, Case{"", false}, Case{"XFCE", false}}) {
    const auto notice = norv::app::StatusBarViewModel::statusAreaNotice(QString::fromLatin1(c.desktop));
    EXPECT_EQ(notice.message.contains("gnome-shell-extension-appindicator"), c.namesTheExtension) << c.desktop;
    EXPECT_EQ(notice.message.contains("system tray"), !c.namesTheExtension) << c.desktop;
    // Every desktop: how to reach the app meanwhile.
    EXPECT_TRUE(notice.message.contains("open Norv again")) << c.desktop;
  }
}

// After the introduction and the service's prompt no window is left: the user is told where the
// icon is, in the desktop's words; where there is none, the status-area notice says what to do.
TEST(WhereNorvLives, TheIconIsNamedWhereThereIsOne) {
  struct Case {
    norv::test::StatusMenuWorld::Kind area;
    const char* desktop;
    const char* says;  // none: no alert
  };
  using Kind = norv::test::StatusMenuWorld::Kind;
  // A StatusNotifier host on GNOME is described as the top bar and on KDE as the status area. With
  // no area, no alert is shown.
  for (const Case& c : {Case{Kind::statusNotifier, "GNOME", "top bar"},
                        Case{Kind::statusNotifier, "KDE", "status area"}, Case{Kind::none, "GNOME", nullptr}}) {
    SCOPED_TRACE(c.desktop);
    norv::test::StatusMenuWorld world(c.area, QString::fromLatin1(c.desktop));
    world.bar.setup();
    world.viewModel.tellWhereNorvLives();
    if (!c.says) {
      EXPECT_TRUE(world.alerts.shown().empty());
      continue;
    }
    ASSERT_EQ(world.alerts.shown().size(), 1u);
    EXPECT_EQ(world.alerts.shown()[0].title, "Norv runs in the background");
    EXPECT_TRUE(world.alerts.shown()[0].message.contains(c.says));
  }
}

// With breaks off no kind or length was chosen: "Start break" offers lengths, each a countdown of
// its own; with breaks on it starts the break the settings say.
TEST_F(MenuFixture, WithBreaksOffStartBreakOffersLengths) {
  // Records each requested length; std::nullopt means the break the settings describe.
  std::vector<std::optional<std::chrono::minutes>> asked;
  QObject::connect(&viewModel, &norv::app::StatusBarViewModel::startBreakRequested, &viewModel,
                   [&](std::optional<std::chrono::minutes> length) { asked.push_back(length); });
  viewModel.showFullMenu();
  QCoreApplication::processEvents();
  // With breaks off, "Start break" is hidden and the lengths item of the same title shows instead.
  // Its second entry asks for 10 minutes.
  EXPECT_FALSE(bar.startBreakMenuItem()->isVisible());
  ASSERT_TRUE(bar.breakLengthsMenuItem()->isVisible());
  EXPECT_EQ(bar.breakLengthsMenuItem()->text(), "Start break");
  EXPECT_EQ(texts(bar.breakLengthsMenu()), (QStringList{"5 minutes", "10 minutes", "20 minutes"}));
  bar.breakLengthsMenu().actions().at(1)->trigger();
  EXPECT_EQ(asked, (std::vector<std::optional<std::chrono::minutes>>{std::chrono::minutes(10)}));

  // Turning breaks on swaps the two items, and the plain "Start break" asks for no specific
  // length.
  state.editSettings([](norv::core::Settings& s) { s.breakSettings.isEnabled = true; });
  QCoreApplication::processEvents();
  EXPECT_FALSE(bar.breakLengthsMenuItem()->isVisible());
  ASSERT_TRUE(bar.startBreakMenuItem()->isVisible());
  bar.startBreakMenuItem()->trigger();
  EXPECT_EQ(asked.back(), std::nullopt);
}

}  // namespace
