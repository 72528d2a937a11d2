// The screens on a 1366 x 768 screen with larger text, as a desktop asks for it:
//
//   large_text_shots --font-dpi 120 --desktop-points 11      GNOME's "Large text" (a scale of 1.25)
//   large_text_shots --font-dpi 96 --desktop-points 13.75    the same through the desktop's font size
//
//   large_text_shots ... --language pseudo                  the pseudo-language, 40 % longer
//   large_text_shots --font-dpi 96 --desktop-points 11 --language de   German at the usual size
//   large_text_shots ... -reverse                           right to left (Qt's own option)
//
// Qt reads the font DPI before the application starts, so each look is a run of its own.
// Every window fits the screen, no label's text is cut, every button outside a scrolling
// area lies on the screen; the pictures land in the test-output folder, light and dark.

#include "app/root/Translations.h"
#include "core/time/ManualClock.h"
#include "core/time/QtTimerFactory.h"
#include "onboarding/views/OnboardingView.h"
#include "onboarding/views/OnboardingWindowController.h"
#include "onboarding/views/SessionCells.h"
#include "sessions/SessionFormModel.h"
#include "sessions/views/DeepWorkSessionsSettingsView.h"
#include "sessions/views/SessionFormView.h"
#include "settings/views/SettingsPanes.h"
#include "settings/views/SettingsView.h"
#include "settings/views/SettingsWindowController.h"
#include "shell/countdown/RemainingTimeCountdownPanelView.h"
#include "tests/onboarding/support/OnboardingFakes.h"
#include "tests/settings/support/SettingsWindowFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/KitTesting.h"
#include "tests/ui/Render.h"
#include "ui/CoreTexts.h"
#include "ui/DesignTokens.h"
#include "ui/layout/ScreenGeometry.h"
#include "ui/layout/WindowPlacement.h"
#include "ui/panel/CountdownPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStyleFactory>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace norv {
namespace {

using namespace std::chrono_literals;
using ui::Appearance;

std::string g_look;      // "dpi120" or "font13.75pt": part of each picture's name
std::string g_language;  // "de", "pseudo", or empty for English

QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

bool insideScrollArea(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
    if (qobject_cast<const QScrollArea*>(w)) return true;
  return false;
}

std::string describe(const QWidget* widget) {
  std::string text = widget->metaObject()->className();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) text += " \"" + label->text().toStdString() + "\"";
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
    text += " \"" + button->text().toStdString() + "\"";
  return text;
}

// Whether some of `widget` lies outside a widget around it that clips it (up to the window, or
// to the content of the scrolling area it is in: scrolling shows the rest).
bool clippedByAnAncestor(const QWidget* widget, const QWidget* window) {
  QRect area(QPoint(0, 0), widget->size());
  for (const QWidget* w = widget; w != window && w->parentWidget(); w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    if (parent->parentWidget() && qobject_cast<const QScrollArea*>(parent->parentWidget()) &&
        parent->objectName() == QLatin1String("qt_scrollarea_viewport"))
      return false;
    area = area.translated(w->pos());
    if (!QRect(QPoint(0, 0), parent->size()).contains(area)) return true;
  }
  return false;
}

// Whether some of `widget` lies outside the mask of a widget around it, or of its own: a mask cuts
// what it leaves out, whatever the widget's size (the countdown panel's rounded ends).
bool cutByAMask(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget;; w = w->parentWidget()) {
    const QRegion mask = w->mask();
    if (!mask.isEmpty() && !(QRegion(QRect(widget->mapTo(w, QPoint(0, 0)), widget->size())) - mask).isEmpty())
      return true;
    if (w == window || !w->parentWidget()) return false;
  }
}

// What is cut on `window`: labels whose text needs more room than they have or that run out of
// a widget around them or past its shape, buttons off the screen (outside a scrolling area), and
// the window itself when larger than the screen.
std::string whatIsCut(QWidget& window) {
  std::string cut;
  const QRect screen = screenArea();
  // A titled window leaves room above it for the title bar the desktop draws.
  const bool titled = !(window.windowFlags() & Qt::FramelessWindowHint);
  if (window.width() > screen.width() || window.height() + (titled ? ui::kTitleBarAllowance : 0) > screen.height())
    cut += "the window (" + std::to_string(window.width()) + "x" + std::to_string(window.height()) + "); ";
  for (QLabel* label : window.findChildren<QLabel*>()) {
    // A label squeezed to nothing draws nothing here (the onboarding's moving previews draw a copy).
    if (!label->isVisibleTo(&window) || label->text().isEmpty() || label->width() <= 0 || label->height() <= 0)
      continue;
    const QSize hint = label->sizeHint();
    const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                        : hint.width() <= label->width() && hint.height() <= label->height();
    if (!fits)
      cut += describe(label) + " needs " + std::to_string(hint.width()) + "x" +
             std::to_string(label->wordWrap() ? label->heightForWidth(label->width()) : hint.height()) + ", has " +
             std::to_string(label->width()) + "x" + std::to_string(label->height()) + "; ";
    else if (clippedByAnAncestor(label, &window))
      cut += describe(label) + " runs out of the widget around it; ";
    else if (cutByAMask(label, &window))
      cut += describe(label) + " runs past the shape the widget around it is cut to; ";
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&window) || insideScrollArea(button, &window)) continue;
    const QRect onScreen(button->mapTo(&window, QPoint(0, 0)) + window.geometry().topLeft(), button->size());
    if (!screen.contains(onScreen)) cut += describe(button) + " off the screen; ";
    // A row too narrow for its controls lays them over each other.
    for (const QWidget* sibling : button->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (sibling != button && sibling->isVisibleTo(&window) && !sibling->isWindow() &&
          qobject_cast<const QAbstractButton*>(sibling) == nullptr &&
          sibling->geometry().intersects(button->geometry()))
        cut += describe(button) + " over " + describe(sibling) + "; ";
  }
  return cut;
}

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
    const std::string look = g_language == "de"       ? "german_"
                             : g_language == "pseudo" ? "large_text_" + g_look + "_pseudo_"
                                                      : "large_text_" + g_look + "_";
    const std::string direction = QGuiApplication::isRightToLeft() ? "rtl_" : "";
    return look + direction + what + (GetParam() == Appearance::Dark ? "_dark" : "_light");
  }
  void look(QWidget& window, const std::string& what) {
    settle();
    if (window.layout()) window.layout()->activate();
    test::renderWindowToPng(window, name(what), ui::backgroundColor());
    EXPECT_EQ(whatIsCut(window), "") << what;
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

TEST_P(LargeText, EverySettingsPaneFitsTheScreen) {
  test::PaneFakes fakes;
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

QStringList labelTexts(const QWidget& root) {
  QStringList texts;
  for (const QLabel* label : root.findChildren<QLabel*>())
    if (label->isVisibleTo(&root)) texts << label->text();
  return texts;
}

// The German run writes times, weekdays and counts as German does: 24 hours, the week from Monday.
TEST(German, TimesWeekdaysAndCountsReadAsGermanWritesThem) {
  if (g_language != "de") GTEST_SKIP() << "a check of the German run";
  EXPECT_EQ(ui::minutesText(1), QStringLiteral("1 Minute"));
  EXPECT_EQ(ui::minutesText(5), QStringLiteral("5 Minuten"));

  test::PaneFakes fakes;
  settings::SettingsPanes panes(fakes.services());
  settings::SettingsWindowController controller(
      fakes.windows, [&](settings::TabType tab) { return panes.make(tab); }, test::PaneFakes::accountPicture());
  QWidget* window = showSettingsWindow(controller);
  ASSERT_NE(window, nullptr);
  auto* view = window->findChild<settings::SettingsView*>();

  view->select(settings::TabType::curfew);
  settle();
  QStringList hours;
  for (const QComboBox* box : window->findChildren<QComboBox*>())
    if (box->isVisibleTo(window) && box->count() == 24)
      for (int i = 0; i < box->count(); ++i) hours << box->itemText(i);
  ASSERT_FALSE(hours.isEmpty()) << "the curfew's hour pickers";
  EXPECT_TRUE(hours.contains(QStringLiteral("18")));
  EXPECT_FALSE(hours.join(u' ').contains(QStringLiteral("PM")));

  view->select(settings::TabType::deepWorkSessions);
  auto* sessions = window->findChild<sessions::DeepWorkSessionsSettingsView*>();
  ASSERT_NE(sessions, nullptr);
  sessions->addButton()->click();
  ASSERT_NE(sessions->dialog(), nullptr);
  sessions::SessionFormView* form = sessions->dialog()->form();
  auto& model = form->model();
  model.edit([](sessions::SessionFormState& s) {
    s.scheduleSettings.isEnabled = true;
    s.durationMinutes = 1;
  });
  model.setStartTime(18, 30);
  model.setEndTime(21, 5);
  settle();
  EXPECT_TRUE(labelTexts(*form).contains(QStringLiteral("Minute")));
  model.edit([](sessions::SessionFormState& s) { s.durationMinutes = 5; });
  settle();
  EXPECT_TRUE(labelTexts(*form).contains(QStringLiteral("Minuten")));

  auto* start = form->findChild<QTimeEdit*>(QStringLiteral("start-time"));
  auto* end = form->findChild<QTimeEdit*>(QStringLiteral("end-time"));
  ASSERT_TRUE(start && end);
  EXPECT_EQ(start->text(), QStringLiteral("18:30"));
  EXPECT_EQ(end->text(), QStringLiteral("21:05"));

  QStringList shortNames, fullNames;
  for (const QAbstractButton* day : form->findChildren<QAbstractButton*>())
    if (day->objectName().startsWith(QLatin1String("day-"))) {
      shortNames << day->text();
      fullNames << day->accessibleName();
    }
  // Short names as the locale data writes them ("Mo." here, "Mo" in some releases): Monday first.
  QStringList shortStems;
  for (const QString& name : shortNames) shortStems << name.left(2);
  EXPECT_EQ(shortStems.join(u' '), QStringLiteral("Mo Di Mi Do Fr Sa So")) << shortNames.join(u' ').toStdString();
  EXPECT_EQ(fullNames.join(u' '), QStringLiteral("Montag Dienstag Mittwoch Donnerstag Freitag Samstag Sonntag"));
  sessions->dialog()->reject();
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
  QApplication app(argc, argv);
  // The desktop's font, as the platform theme hands it to Qt.
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 1));
  QFont desktop = QApplication::font();
  desktop.setPointSizeF(points);
  QApplication::setFont(desktop);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // The texts as the app loads them: English with its plural forms, German, or the pseudo-language.
  const QLocale locale = norv::g_language == "de" ? QLocale(QLocale::German, QLocale::Germany)
                                                  : QLocale(QLocale::English, QLocale::UnitedStates);
  QLocale::setDefault(locale);
  norv::app::TranslationSources sources;
  sources.pseudo = norv::g_language == "pseudo";
  const auto translations = norv::app::Translations::install(locale, sources);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
