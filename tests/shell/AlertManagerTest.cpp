#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "shell/services/AlertManager.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/KitStyle.h"

using norv::shell::AlertManager;
using norv::shell::AlertStyle;

namespace {

QMessageBox* openAlert() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QLatin1String(AlertManager::kObjectName) && widget->isVisible())
      return qobject_cast<QMessageBox*>(widget);
  return nullptr;
}

QPushButton* buttonTitled(QMessageBox* box, const QString& title) {
  for (QAbstractButton* button : box->buttons())
    if (button->text() == title) return qobject_cast<QPushButton*>(button);
  return nullptr;
}

TEST(AlertManager, ShowsWithoutBlockingAndRunsOnlyThePressedButtonsAction) {
  struct Case {
    QString press;
    int firstRuns;
    int secondRuns;
  };
  for (const Case& c : {Case{"Continue", 1, 0}, Case{"Cancel", 0, 1}}) {
    AlertManager alerts;
    int first = 0;
    int second = 0;
    alerts.showConfirmationAlert(
        "Do you want to start the next session?", "The session has ended.", AlertStyle::informational, "Continue",
        [&] { ++first; }, "Cancel", [&] { ++second; });
    // Returned at once: the alert is up and nothing ran yet.
    QMessageBox* box = openAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(first + second, 0);
    EXPECT_EQ(box->defaultButton(), buttonTitled(box, "Continue"));
    QTest::mouseClick(buttonTitled(box, c.press), Qt::LeftButton);
    EXPECT_EQ(first, c.firstRuns) << c.press.toStdString();
    EXPECT_EQ(second, c.secondRuns) << c.press.toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openAlert(), nullptr);
  }
}

TEST(AlertManager, ShowsTitleAndMessageAsPlainTextWithOneOkButton) {
  AlertManager alerts;
  alerts.showAlert("Unable to start the session.", "<b>not bold</b>", AlertStyle::warning);
  QMessageBox* box = openAlert();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->icon(), QMessageBox::Warning);
  EXPECT_EQ(box->text(), "Unable to start the session.");
  bool messageShownAsText = false;
  for (QLabel* label : box->findChildren<QLabel*>())
    if (label->text() == "<b>not bold</b>") messageShownAsText = label->textFormat() == Qt::PlainText;
  EXPECT_TRUE(messageShownAsText);
  ASSERT_EQ(box->buttons().size(), 1);
  EXPECT_EQ(box->buttons().first()->text(), "OK");
  // No window to sit on: the alert blocks the whole app, without a nested loop.
  EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
  box->buttons().first()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(openAlert(), nullptr);
}

TEST(AlertManager, ReadsInBothLooks) {
  // As the app draws it: the kit's font, style and palette.
  norv::ui::installKit(*qApp);
  for (auto appearance : {norv::ui::Appearance::Light, norv::ui::Appearance::Dark}) {
    norv::ui::Theme::instance().setAppearanceOverride(appearance);
    AlertManager alerts;
    alerts.showConfirmationAlert(
        "Do you want to start the next session?",
        "Your session \"Deep work\" has ended. The next one starts now if you continue.", AlertStyle::informational,
        "Continue", [] {}, "Cancel", [] {});
    QMessageBox* box = openAlert();
    ASSERT_NE(box, nullptr);
    const bool dark = appearance == norv::ui::Appearance::Dark;
    norv::test::renderToPng(*box, dark ? "app-alert-dark" : "app-alert-light", {},
                            box->palette().color(QPalette::Window));
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  norv::ui::Theme::instance().setAppearanceOverride(std::nullopt);
}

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
