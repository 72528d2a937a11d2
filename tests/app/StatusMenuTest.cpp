#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>

#include <stdexcept>

#include "app/statusbar/StatusBar.h"
#include "core/services/UseCases.h"
#include "core/state/SettingsStore.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeFeatures.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/KitStyle.h"

namespace {

QStringList texts(const QMenu& menu) {
  QStringList list;
  for (QAction* action : menu.actions())
    list << (action->isSeparator() ? QStringLiteral("---")
                                   : action->text() + (action->isEnabled() ? "" : " (disabled)"));
  return list;
}

norv::core::DeepWorkSession session(const std::string& name) {
  auto value = norv::core::DeepWorkSession::makeDefault();
  value.name = name;
  return value;
}

// The sessions as the settings store holds them; starting one records it as running.
struct MenuFixture : ::testing::Test {
  norv::core::SettingsStore store{nullptr};
  norv::core::ManageDeepWorkSessionsUseCase sessions{store};
  norv::test::FakeAlertManager alerts;
  norv::test::Journal journal;
  norv::test::FakeDeepWorkSessionsManager manager{journal};
  norv::test::FakeSettingsWindowPresenter settingsWindow{journal};
  int breakRequests = 0;
  int checks = 0;
  int terminations = 0;
  norv::app::StatusBarViewModel viewModel{{.alertManager = alerts,
                                           .manageDeepWorkSessionsUseCase = sessions,
                                           .deepWorkSessionsManager = manager,
                                           .settingsWindow = settingsWindow,
                                           .checkForUpdates = [this] { ++checks; },
                                           .terminate = [this] { ++terminations; }}};
  norv::app::StatusBar bar{viewModel};

  MenuFixture() {
    QObject::connect(&viewModel, &norv::app::StatusBarViewModel::startBreakRequested, [this] { ++breakRequests; });
    bar.setup();
  }
  void openSessions() { emit bar.sessionsMenu().aboutToShow(); }
};

TEST_F(MenuFixture, ShortUntilTheFeaturesStartThenFullForGood) {
  EXPECT_EQ(texts(bar.menu()), (QStringList{"Check for updates", "---", "Quit"}));
  EXPECT_FALSE(bar.exitMenuItem()->icon().pixmap(16, 16).isNull());
  EXPECT_FALSE(bar.checkForUpdatesMenuItem()->icon().pixmap(16, 16).isNull());
  bar.checkForUpdatesMenuItem()->trigger();
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(terminations, 0);

  const QStringList full{"Start break", "Start session", "Settings", "---", "Check for updates", "---", "Quit"};
  for (int i = 0; i < 2; ++i) {
    viewModel.showFullMenu();
    QCoreApplication::processEvents();
    EXPECT_EQ(texts(bar.menu()), full);
  }
  for (QAction* action : bar.menu().actions())
    if (!action->isSeparator()) {
      EXPECT_FALSE(action->icon().pixmap(16, 16).isNull()) << action->text().toStdString();
    }
  EXPECT_EQ(bar.startSessionMenuItem()->menu(), &bar.sessionsMenu());

  bar.startBreakMenuItem()->trigger();
  EXPECT_EQ(breakRequests, 1);
  bar.settingsMenuItem()->trigger();
  EXPECT_EQ(journal, norv::test::Journal{"settings window shown"});
  bar.exitMenuItem()->trigger();
  EXPECT_EQ(terminations, 1);
}

TEST_F(MenuFixture, TheSessionListIsReadAnewEachTimeItOpens) {
  openSessions();
  EXPECT_EQ(texts(bar.sessionsMenu()), QStringList{"No sessions available (disabled)"});
  sessions.addSession(session("Writing"));
  sessions.addSession(session("Reading"));
  openSessions();
  EXPECT_EQ(texts(bar.sessionsMenu()), (QStringList{"Writing", "Reading"}));

  bar.sessionsMenu().actions().at(1)->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(journal, norv::test::Journal{"session start Reading"});
  EXPECT_TRUE(alerts.shown().empty());

  // A second start while one runs is refused and starts nothing.
  openSessions();
  bar.sessionsMenu().actions().at(0)->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(journal.size(), 1u);
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().title, "Unable to start the session.");
  EXPECT_EQ(alerts.last().message, "A session is already running.");
  EXPECT_EQ(alerts.last().style, norv::shell::AlertStyle::warning);
}

TEST_F(MenuFixture, AFailedStartShowsItsReason) {
  sessions.addSession(session("Writing"));
  const std::string refusal = "The background service is not running.";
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
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

TEST_F(MenuFixture, NamesWithAmpersandsShowAsTyped) {
  const std::vector<std::string> names = {"Tom & Jerry", "R&D", "A & B & C", "&Co", "Ends with &"};
  for (const auto& name : names) sessions.addSession(session(name));
  openSessions();
  ASSERT_EQ(bar.sessionsMenu().actions().size(), qsizetype(names.size()));
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(shownByQt(bar.sessionsMenu().actions().at(qsizetype(i))->text()), QString::fromStdString(names[i]));
  bar.sessionsMenu().actions().at(0)->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(journal, norv::test::Journal{"session start Tom & Jerry"});

  norv::ui::installKit(*qApp);
  bar.sessionsMenu().adjustSize();
  norv::test::renderToPng(bar.sessionsMenu(), "app-status-sessions-menu-light", bar.sessionsMenu().size(),
                          QApplication::palette().color(QPalette::Window));
}

TEST(StatusMenu, UnreadableSessionsShowOneDisabledItem) {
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
  norv::app::StatusBarViewModel viewModel({.alertManager = alerts,
                                           .manageDeepWorkSessionsUseCase = unreadable,
                                           .deepWorkSessionsManager = manager,
                                           .settingsWindow = settingsWindow});
  norv::app::StatusBar bar(viewModel);
  emit bar.sessionsMenu().aboutToShow();
  EXPECT_EQ(texts(bar.sessionsMenu()), QStringList{"Error loading sessions (disabled)"});
}

TEST_F(MenuFixture, TheShortAndTheFullMenuReadInBothLooks) {
  norv::ui::installKit(*qApp);
  sessions.addSession(session("Deep writing"));
  for (bool full : {false, true}) {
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

}  // namespace
