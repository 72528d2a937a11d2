/*
 * Tests AlertManager's non-blocking alerts against real dialogs: each show call returns at once,
 * the alert is found among visible top-level widgets carrying AlertManager::kObjectName, and a
 * test presses a button or key and then calls settle() so the closed dialog is deleted and any
 * queued alert appears. Cases cover which action runs for each button and for Return and Escape,
 * the destructive confirmation's layout and red text, plain-text labels and modality,
 * one-at-a-time queueing that drops exact repeats, icon choice from a temporary icon theme,
 * rendering in light and dark, and the fake manager's press(). Tests that change the appearance
 * override or icon theme set them back at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QTest>

#include "shell/AlertManager.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/KitStyle.h"
#include "ui/controls/AlertDialog.h"
#include "ui/controls/Buttons.h"

using norv::shell::AlertManager;
using norv::shell::AlertStyle;
using norv::ui::AlertDialog;

namespace {

// The alert windows on screen.
QList<AlertDialog*> openAlerts() {
  QList<AlertDialog*> open;
  // Hidden dialogs still waiting for deletion are skipped by the visibility check, and the cast
  // keeps only AlertDialog instances.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QLatin1String(AlertManager::kObjectName) && widget->isVisible())
      if (auto* dialog = qobject_cast<AlertDialog*>(widget)) open << dialog;
  return open;
}
// Returns null both when no alert is up and when more than one is, so a check for a single alert
// also fails when two are stacked.
AlertDialog* openAlert() { return openAlerts().size() == 1 ? openAlerts().first() : nullptr; }

// Lets a dismissed alert go and the next one come up.
void settle() {
  // Delivers the pending click and close events first.
  QCoreApplication::processEvents();
  // processEvents does not run deleteLater requests posted from outside an event loop, so deferred
  // deletes are sent explicitly to destroy the dismissed dialog.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Runs whatever the deletion posted, such as bringing up the next queued alert.
  QCoreApplication::processEvents();
}

TEST(AlertManager, ShowsWithoutBlockingAndRunsOnlyThePressedButtonsAction) {
  struct Case {
    QString press;
    int firstRuns;
    int secondRuns;
  };
  // Pressing Continue runs only the first action once, Cancel only the second, and the empty entry
  // presses Escape, after which neither runs.
  for (const Case& c : {Case{"Continue", 1, 0}, Case{"Cancel", 0, 1}, Case{"", 0, 0}}) {
    // A fresh manager per case, so no alert carries over between iterations.
    AlertManager alerts;
    int first = 0;
    int second = 0;
    alerts.showConfirmationAlert(
        "Do you want to start the next session?", "The session has ended.", AlertStyle::informational, "Continue",
        [&] { ++first; }, "Cancel", [&] { ++second; });
    // Returned at once: the alert is up and nothing ran yet.
    AlertDialog* box = openAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(first + second, 0);
    ASSERT_EQ(box->buttons().size(), 2);
    EXPECT_EQ(box->buttons().first()->text(), "Continue");  // the default one
    if (c.press.isEmpty())
      QTest::keyClick(box, Qt::Key_Escape);  // dismissed: nothing runs
    else
      QTest::mouseClick(box->button(c.press), Qt::LeftButton);
    EXPECT_EQ(first, c.firstRuns) << c.press.toStdString();
    EXPECT_EQ(second, c.secondRuns) << c.press.toStdString();
    settle();
    // Once settled, the answered alert is gone from the screen.
    EXPECT_EQ(openAlert(), nullptr);
  }
}

// The first button passed is the default whatever its label: here it is Cancel, and Return runs
// its action.
TEST(AlertManager, ReturnAnswersWithTheDefaultButton) {
  AlertManager alerts;
  int first = 0;
  alerts.showConfirmationAlert(
      "Reset Settings", "This cannot be undone.", AlertStyle::warning, "Cancel", [&] { ++first; }, "Reset", [] {});
  AlertDialog* box = openAlert();
  ASSERT_NE(box, nullptr);
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(first, 1);
  settle();
}

// An action that cannot be undone: Cancel leads and answers Return; the action
// sits at the trailing edge, drawn in the destructive colour, and runs only when pressed.
TEST(AlertManager, ADestructiveConfirmationDrawsItsActionAsDestructive) {
  // Repeated in both appearances because the destructive text colour comes from the theme's
  // palette.
  for (auto appearance : {norv::ui::Appearance::Light, norv::ui::Appearance::Dark}) {
    norv::ui::Theme::instance().setAppearanceOverride(appearance);
    AlertManager alerts;
    int deleted = 0;
    alerts.showDestructiveConfirmation("Delete session?", "This action cannot be undone.", "Cancel", "Delete",
                                       [&] { ++deleted; });
    AlertDialog* box = openAlert();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->buttons().size(), 2);
    QAbstractButton* cancel = box->button("Cancel");
    QAbstractButton* destroy = box->destructiveButton();
    ASSERT_NE(destroy, nullptr);
    EXPECT_EQ(destroy->text(), "Delete");
    // The same kind of button as Cancel, of the same height, its text in the error colour.
    EXPECT_NE(qobject_cast<norv::ui::SecondaryButton*>(destroy), nullptr);
    EXPECT_NE(qobject_cast<norv::ui::SecondaryButton*>(cancel), nullptr);
    EXPECT_EQ(destroy->sizeHint().height(), cancel->sizeHint().height());
    EXPECT_LT(cancel->mapTo(box, QPoint()).x(), destroy->mapTo(box, QPoint()).x()) << "Cancel leads";
    const QImage image = norv::test::renderWidget(*box);
    const QRect area(destroy->mapTo(box, QPoint()), destroy->size());
    // Scores each pixel of the button as red minus the larger of green and blue: grey, white or
    // black scores 0, a pixel of (200, 60, 60) scores 140; the best score must pass 60, so some
    // clearly red ink is drawn.
    int reddest = 0;
    for (int x = area.left(); x <= area.right(); ++x)
      for (int y = area.top(); y <= area.bottom(); ++y) {
        const QColor ink = image.pixelColor(x, y);
        reddest = std::max(reddest, ink.red() - std::max(ink.green(), ink.blue()));
      }
    EXPECT_GT(reddest, 60) << "the action is written in red";
    // Return must answer Cancel without running the destructive action; the same alert is then
    // shown again to check a click does run it.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(deleted, 0) << "Return answers Cancel";
    settle();
    alerts.showDestructiveConfirmation("Delete session?", "This action cannot be undone.", "Cancel", "Delete",
                                       [&] { ++deleted; });
    box = openAlert();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->destructiveButton(), Qt::LeftButton);
    EXPECT_EQ(deleted, 1);
    settle();
  }
  // Clears the override so later tests use the default appearance.
  norv::ui::Theme::instance().setAppearanceOverride(std::nullopt);
}

TEST(AlertManager, ShowsTitleAndMessageAsPlainTextWithOneOkButton) {
  AlertManager alerts;
  // The message holds markup; reading it back unchanged with a plain-text format shows it is not
  // rendered as rich text.
  alerts.showAlert("Unable to start the session.", "<b>not bold</b>", AlertStyle::warning);
  AlertDialog* box = openAlert();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->titleLabel()->text(), "Unable to start the session.");
  EXPECT_EQ(box->titleLabel()->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->messageLabel()->text(), "<b>not bold</b>");
  EXPECT_EQ(box->messageLabel()->textFormat(), Qt::PlainText);
  ASSERT_EQ(box->buttons().size(), 1);
  EXPECT_EQ(box->buttons().first()->text(), "OK");
  // No window to sit on: the alert blocks the whole app, without a nested loop.
  EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
  // Clicking the only button closes the alert; no action was given, so only its disappearance is
  // checked.
  box->buttons().first()->click();
  settle();
  EXPECT_EQ(openAlert(), nullptr);
}

// Five calls, two dropped: the third repeats the alert showing and the fifth repeats a waiting
// one, while the fourth differs only in style and is queued, leaving two waiting behind the shown
// alert.
TEST(AlertManager, OneAtATimeInOrderAndAnExactRepeatIsDropped) {
  AlertManager alerts;
  std::vector<QString> ran;
  alerts.showAlert("Unable to save the session.", "Disk full.");
  alerts.showConfirmationAlert(
      "Do you want to start the next session?", "Deep work has ended.", AlertStyle::informational, "Continue",
      [&] { ran.push_back("continue"); }, "Cancel", [&] { ran.push_back("cancel"); });
  alerts.showAlert("Unable to save the session.", "Disk full.");                        // repeats the one showing
  alerts.showAlert("Unable to save the session.", "Disk full.", AlertStyle::critical);  // another style: shown
  alerts.showConfirmationAlert(
      "Do you want to start the next session?", "Deep work has ended.", AlertStyle::informational, "Continue",
      [&] { ran.push_back("again"); }, "Cancel", [] {});  // repeats one waiting
  EXPECT_EQ(alerts.waiting(), 2u);

  const std::vector<std::pair<QString, QString>> expected = {{"Unable to save the session.", "OK"},
                                                             {"Do you want to start the next session?", "Continue"},
                                                             {"Unable to save the session.", "OK"}};
  // Each pass answers the alert on top and settles, and the next queued alert must then be the
  // only one visible.
  for (const auto& [title, press] : expected) {
    ASSERT_EQ(openAlerts().size(), 1) << title.toStdString();  // never two on top of each other
    AlertDialog* box = openAlert();
    // showing() must be the very dialog found on screen.
    EXPECT_EQ(box, alerts.showing());
    EXPECT_EQ(box->titleLabel()->text(), title);
    box->button(press)->click();
    settle();
  }
  EXPECT_EQ(openAlert(), nullptr);
  // Only the first confirmation's Continue ran; the dropped repeat's action never did.
  EXPECT_EQ(ran, std::vector<QString>{"continue"});

  // Once dismissed, the same alert may come again.
  alerts.showAlert("Unable to save the session.", "Disk full.");
  EXPECT_NE(openAlert(), nullptr);
  openAlert()->reject();
  settle();
}

TEST(AlertManager, TheNextAlertComesWhenTheWindowUnderTheAlertIsGone) {
  AlertManager alerts;
  auto* window = new QWidget;
  window->show();
  window->activateWindow();
  // The window must be active before the alert is shown, since the manager parents the alert to it
  // and makes it window-modal.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  alerts.showAlert("First", "Over the window.");
  alerts.showAlert("Second", "After it.");
  ASSERT_NE(alerts.showing(), nullptr);
  EXPECT_EQ(alerts.showing()->parentWidget(), window);
  EXPECT_EQ(alerts.showing()->windowModality(), Qt::WindowModal);
  // Deleting the parent destroys the alert with it; after settling the manager must bring up the
  // waiting one.
  delete window;  // takes the alert with it, unanswered
  settle();
  ASSERT_NE(alerts.showing(), nullptr);
  EXPECT_EQ(alerts.showing()->titleLabel()->text(), "Second");
  alerts.showing()->reject();
  settle();
}

// Writes a minimal icon theme that has only the warning icon, so warning comes from the theme and
// error falls back to the app's own icon.
TEST(AlertDialog, TakesTheDesktopsIconForItsKindAndOurOwnWhereTheThemeHasNone) {
  // A small icon theme of the desktop's kind, with a warning icon only.
  const auto themes = norv::test::makeTempDir("icons");
  norv::test::writeFile(themes / "desk/index.theme",
                        "[Icon Theme]\nName=desk\nDirectories=48x48/status\n\n"
                        "[48x48/status]\nSize=48\nContext=Status\nType=Fixed\n");
  std::filesystem::create_directories(themes / "desk/48x48/status");
  QImage warning(48, 48, QImage::Format_ARGB32);
  warning.fill(QColor(0xF5, 0xC2, 0x11));
  ASSERT_TRUE(warning.save(QString::fromStdString((themes / "desk/48x48/status/dialog-warning.png").string())));
  // The current search paths and theme name are saved here and restored at the end, because the
  // icon theme is global to the process.
  const QStringList paths = QIcon::themeSearchPaths();
  const QString name = QIcon::themeName();
  QIcon::setThemeSearchPaths({QString::fromStdString(themes.string())});
  QIcon::setThemeName(QStringLiteral("desk"));

  AlertDialog fromTheme("Title", "Message", norv::ui::AlertIcon::warning, {"OK"});
  EXPECT_TRUE(fromTheme.iconFromTheme());
  // Pixel (24, 24) is the centre of the 48 pixel icon, so its colour proves the theme's file was
  // used.
  EXPECT_EQ(fromTheme.icon().pixmap(48).toImage().pixelColor(24, 24), QColor(0xF5, 0xC2, 0x11));
  AlertDialog ownIcon("Title", "Message", norv::ui::AlertIcon::error, {"OK"});
  EXPECT_FALSE(ownIcon.iconFromTheme());
  EXPECT_FALSE(ownIcon.icon().isNull());

  QIcon::setThemeSearchPaths(paths);
  QIcon::setThemeName(name);
}

// Here the theme has all three icons, yet information must still show the app's icon while warning
// and error come from the theme.
TEST(AlertDialog, NamesTheAppInItsTitleBarAndShowsNorvsIconForInformation) {
  // A desktop whose theme has an icon of every kind: information still shows Norv's own.
  const auto themes = norv::test::makeTempDir("icons");
  norv::test::writeFile(themes / "desk/index.theme",
                        "[Icon Theme]\nName=desk\nDirectories=48x48/status\n\n"
                        "[48x48/status]\nSize=48\nContext=Status\nType=Fixed\n");
  std::filesystem::create_directories(themes / "desk/48x48/status");
  const QColor themed(0x20, 0x40, 0xF0);
  QImage picture(48, 48, QImage::Format_ARGB32);
  picture.fill(themed);
  for (const char* name : {"dialog-information", "dialog-warning", "dialog-error"})
    ASSERT_TRUE(
        picture.save(QString::fromStdString((themes / "desk/48x48/status" / (std::string(name) + ".png")).string())));
  const QStringList paths = QIcon::themeSearchPaths();
  const QString name = QIcon::themeName();
  QIcon::setThemeSearchPaths({QString::fromStdString(themes.string())});
  QIcon::setThemeName(QStringLiteral("desk"));
  const auto norvIcon = norv::ui::Images::applicationIcon(QSize(AlertDialog::kIconSize, AlertDialog::kIconSize));
  ASSERT_TRUE(norvIcon);

  const struct {
    norv::ui::AlertIcon kind;
    bool fromTheme;
  } cases[] = {{norv::ui::AlertIcon::information, false},
               {norv::ui::AlertIcon::warning, true},
               {norv::ui::AlertIcon::error, true}};
  for (const auto& c : cases) {
    // Labels any failure with the icon kind's number, as all cases share one loop.
    SCOPED_TRACE(static_cast<int>(c.kind));
    AlertDialog dialog("Are you sure?", "Message", c.kind, {"OK"});
    // The title bar always names the app; the alert's own title goes to the accessible name and
    // the title label.
    EXPECT_EQ(dialog.windowTitle(), "Norv");
    EXPECT_EQ(dialog.accessibleName(), "Are you sure?");
    EXPECT_EQ(dialog.titleLabel()->text(), "Are you sure?");
    EXPECT_EQ(dialog.iconFromTheme(), c.fromTheme);
    const QImage shown = dialog.icon().pixmap(AlertDialog::kIconSize).toImage();
    if (c.fromTheme)
      EXPECT_EQ(shown.pixelColor(24, 24), themed);
    else
      EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
                norvIcon->toImage().convertToFormat(QImage::Format_ARGB32));
  }

  QIcon::setThemeSearchPaths(paths);
  QIcon::setThemeName(name);
}

// Renders each alert as the app draws it and checks the window background follows the kit in both
// looks.
TEST(AlertManager, ReadsInBothLooks) {
  // As the app draws it: the kit's font, style and palette, the desktop's icons where installed.
  norv::ui::installKit(*qApp);
  const QString themeName = QIcon::themeName();
  const QStringList themePaths = QIcon::themeSearchPaths();
  // Uses the installed Adwaita icons when present; otherwise the current theme stays.
  if (QDir(QStringLiteral("/usr/share/icons/Adwaita")).exists()) {
    QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
    QIcon::setThemeName(QStringLiteral("Adwaita"));
  }
  struct Shot {
    const char* name;
    AlertStyle style;
    bool confirmation;
    QString title, message;
  };
  const Shot shots[] = {
      {"confirmation", AlertStyle::informational, true, "Do you want to start the next session?",
       "Your session \"Deep work\" has ended. The next one starts now if you continue."},
      {"warning", AlertStyle::warning, false, "Unable to start the session.", "A session is already running."},
      {"critical", AlertStyle::critical, false, "Norv was unable to shut down your computer.",
       "Norv encountered an error while trying to turn off your computer."},
      {"information", AlertStyle::informational, false, "All blocking stopped",
       "Norv ended its sessions and blocking, and the background service received the request to lift its blocks."},
      // The panes' two confirmations, as they ask them.
      {"reset-settings", AlertStyle::warning, true, "Reset all settings?",
       "This will reset all settings to their default values. This action cannot be undone."},
      {"delete-session", AlertStyle::warning, true, "Delete session?",
       "Are you sure you want to delete \"Writing & research\"? This action cannot be undone."},
  };
  for (auto appearance : {norv::ui::Appearance::Light, norv::ui::Appearance::Dark}) {
    norv::ui::Theme::instance().setAppearanceOverride(appearance);
    for (const Shot& shot : shots) {
      AlertManager alerts;
      // Picks the call from the title: "Do you" titles get a Continue and Cancel confirmation,
      // other confirmations a destructive one whose action is Reset for "Reset all settings?" and
      // Delete for "Delete session?".
      const bool continues = shot.title.startsWith(QLatin1String("Do you"));
      const QString destroys = shot.title.startsWith(QLatin1String("Reset")) ? "Reset" : "Delete";
      if (shot.confirmation && continues)
        alerts.showConfirmationAlert(
            shot.title, shot.message, shot.style, "Continue", [] {}, "Cancel", [] {});
      else if (shot.confirmation)
        alerts.showDestructiveConfirmation(shot.title, shot.message, "Cancel", destroys, [] {});
      else
        alerts.showAlert(shot.title, shot.message, shot.style);
      AlertDialog* box = openAlert();
      ASSERT_NE(box, nullptr);
      const bool dark = appearance == norv::ui::Appearance::Dark;
      // Writes one PNG per shot and look, named for both, over the kit's background colour.
      const QImage image = norv::test::renderToPng(
          *box, std::string("app-alert-") + shot.name + (dark ? "-dark" : "-light"), {}, norv::ui::backgroundColor());
      // The window follows the look: its corner is the kit's background, not a stock light grey.
      EXPECT_TRUE(norv::test::near(image.pixelColor(2, 2), norv::ui::backgroundColor())) << shot.name;
      // Dismisses the alert so the next shot starts with none on screen.
      box->reject();
      settle();
    }
  }
  norv::ui::Theme::instance().setAppearanceOverride(std::nullopt);
  QIcon::setThemeSearchPaths(themePaths);
  QIcon::setThemeName(themeName);
}

// press(1) runs the second action of the only alert; that alert is then answered, so pressing
// again finds none and throws std::logic_error.
TEST(FakeAlertManager, PressRunsTheChosenActionOfTheLastUnansweredAlert) {
  norv::test::FakeAlertManager alerts;
  std::vector<int> ran;
  alerts.showConfirmationAlert(
      "t", "m", AlertStyle::warning, "A", [&] { ran.push_back(0); }, "B", [&] { ran.push_back(1); });
  alerts.press(1);
  EXPECT_EQ(ran, std::vector<int>{1});
  EXPECT_THROW(alerts.press(0), std::logic_error);
}

}  // namespace
