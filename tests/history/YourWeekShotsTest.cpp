// The "Your week" pane over a generated month of history, in the settings window's place, light and
// dark, in English and German: pictures for review, and what a screen reader and the keyboard need.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTableWidget>
#include <QTranslator>

#include "core/time/ManualClock.h"
#include "history/HistoryStore.h"
#include "history/YourWeekViewModel.h"
#include "history/charts/ChartsLibrary.h"
#include "history/views/YourWeekView.h"
#include "settings/views/SettingsView.h"
#include "tests/history/support/GeneratedHistory.h"
#include "tests/support/Eventually.h"
#include "tests/support/LocalTime.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/KitTesting.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/KitStyle.h"

using namespace norv;
using ui::Appearance;

namespace {

// One row of the parameter grid. Only "de" switches SetUp to the German locale and translator; any
// other value keeps the defaults.
struct Look {
  Appearance appearance;
  const char* language;  // "en" or "de"
};

// Each row writes a generated month into a fresh temporary database before the body builds the
// pane, so the pane reads real rows.
class YourWeekShots : public ::testing::TestWithParam<Look> {
 protected:
  void SetUp() override {
    // Kit and theme go in before any widget exists, so every rendered picture is drawn with them.
    ui::installKit(*qApp);
    ui::Theme::instance().setAppearanceOverride(GetParam().appearance);
    if (std::string(GetParam().language) == "de") {
      QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
      // A failed ASSERT here ends SetUp, and gtest then skips the test body.
      ASSERT_TRUE(german_.load(QStringLiteral(":/i18n/norv_de.qm")));
      QCoreApplication::installTranslator(&german_);
    }
    // A connection of its own to file_, apart from store_. The month ends on the clock's day, and
    // the connection goes out of scope when SetUp returns.
    history::HistoryDatabase db(file_, clock_);
    ASSERT_TRUE(test::writeGeneratedHistory(db, clock_.wallNow()));
  }
  // Undoes every global change SetUp made, so the next row starts from English and no forced
  // appearance. For English rows the translator was never installed, and removeTranslator just
  // returns false.
  void TearDown() override {
    QCoreApplication::removeTranslator(&german_);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ui::Theme::instance().setAppearanceOverride(std::nullopt);
  }
  // Example: name("week") in a German row gives "your_week_week_de_" followed by the appearance's
  // name.
  std::string name(const char* what) const {
    return std::string("your_week_") + what + "_" + GetParam().language + "_" +
           test::appearanceName(GetParam().appearance);
  }

  // Thursday 19 March 2026, in the evening.
  core::ManualClock clock_{test::localTime(2026, 3, 19, 19, 30)};
  // Members are built in declaration order, so clock_ and file_ are ready when store_ is
  // constructed from them.
  std::filesystem::path file_ = test::makeTempDir("history") / "history.sqlite";
  history::HistoryStore store_{{.file = file_, .clock = clock_, .timers = clock_}};
  // Looked up next to the test binary; whether the module loaded is checked only once the pane has
  // loaded.
  history::ChartsLibrary charts_{
      history::ChartsLibrary::besideBinary(QCoreApplication::applicationDirPath().toStdString())};
  QTranslator german_;
};

TEST_P(YourWeekShots, AMonthOfHistoryReadsAsPlotsWordsAndTables) {
  history::YourWeekView* pane = nullptr;
  history::YourWeekViewModel* model = nullptr;
  // The window builds its tabs through this factory, and only the your-week tab gets the real
  // pane. The model is parented to the pane so it is deleted with it.
  settings::SettingsView window([&](settings::TabType tab) -> QWidget* {
    if (tab != settings::TabType::yourWeek) return new QWidget;
    model = new history::YourWeekViewModel(store_, clock_);
    pane = new history::YourWeekView(*model, charts_);
    model->setParent(pane);
    return pane;
  });
  window.select(settings::TabType::yourWeek);
  ASSERT_NE(pane, nullptr);
  // Loading is asynchronous, so events are processed until the model has finished and the week
  // holds data.
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return !model->isLoading() && model->week().hasAnything(); }));
  // On failure, the library's own error text is printed.
  ASSERT_NE(charts_.module(), nullptr) << charts_.error().toStdString();
  // The settings window's own size on a 1366 x 768 screen.
  test::renderToPng(window, name("week"), QSize(900, 700), ui::backgroundColor());

  // Every section at once, as scrolling shows them, for review.
  auto* scroll = pane->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  QWidget& content = *scroll->widget();
  // Renders the scroll area's whole content widget, not just the viewport, so sections below the
  // fold appear too.
  QImage all(content.size(), QImage::Format_ARGB32);
  all.fill(ui::backgroundColor());
  content.render(&all, QPoint(), QRegion(), QWidget::DrawChildren);
  test::saveForReview(all, QString::fromStdString(name("all_sections")));

  // Every plot says its numbers in words, and has a table the keyboard reaches.
  for (const auto& card : pane->cards()) {
    ASSERT_NE(card.chart, nullptr);
    EXPECT_FALSE(card.chart->accessibleDescription().isEmpty()) << card.title->text().toStdString();
    // The screen-reader description must equal the visible summary, so both audiences get the same
    // words.
    EXPECT_EQ(card.chart->accessibleDescription(), card.summary->text());
    // Tests the Tab-focus bit, so a toggle or table reachable only by click fails.
    EXPECT_NE(card.toggle->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_NE(card.table->focusPolicy() & Qt::TabFocus, 0);
  }
  // The focus card's words name this week's total.
  EXPECT_TRUE(pane->cards()[0].summary->text().contains(QRegularExpression(QStringLiteral("\\d"))));

  pane->showTables(true);
  // isVisibleTo(pane) checks visibility relative to the pane, so it holds although the window is
  // never shown.
  for (const auto& card : pane->cards()) EXPECT_TRUE(card.table->isVisibleTo(pane));
  EXPECT_GT(pane->cards()[0].table->rowCount(), 0);
  test::renderToPng(window, name("tables"), QSize(900, 700), ui::backgroundColor());

  // An earlier week: a week of the month before, and back.
  ASSERT_TRUE(pane->previousButton()->isEnabled());
  // Captured before the click, because the model changes weeks asynchronously; the wait below ends
  // only once firstDay differs from it.
  const QDate shown = model->firstDay();
  pane->previousButton()->click();
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return !model->isLoading() && model->firstDay() != shown; }));
  // One step back moves exactly seven days, and a later week now exists, so Next becomes enabled.
  EXPECT_EQ(model->firstDay(), shown.addDays(-7));
  EXPECT_TRUE(pane->nextButton()->isEnabled());
}

// Four rows, appearance times language. Each row's test name is the language, an underscore and
// the appearance name.
INSTANTIATE_TEST_SUITE_P(Looks, YourWeekShots,
                         ::testing::Values(Look{Appearance::Light, "en"}, Look{Appearance::Dark, "en"},
                                           Look{Appearance::Light, "de"}, Look{Appearance::Dark, "de"}),
                         [](const auto& row) {
                           return std::string(row.param.language) + "_" + test::appearanceName(row.param.appearance);
                         });

}  // namespace
