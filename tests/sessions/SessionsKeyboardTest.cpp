// The sessions page and the session form from the keyboard and through a screen reader's eyes.
#include "blocking/views/DomainListView.h"
#include "blocking/views/WebsiteCategoriesView.h"
#include "core/domain/BlockingSettings.h"
#include "panes/BoxedList.h"
#include "sessions/SessionFormModel.h"
#include "sessions/views/ClockFace.h"
#include "sessions/views/SessionCard.h"
#include "sessions/views/SessionFormView.h"
#include "tests/sessions/support/SessionsPage.h"
#include "tests/support/Eventually.h"
#include "tests/ui/Accessibility.h"
#include "tests/ui/KitTesting.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace norv::sessions {
namespace {

using namespace std::chrono_literals;

struct SessionsKeys : ::testing::Test, SessionsPage {
  test::KitAppearance kit{ui::Appearance::Light};
  // Every test starts from the same 600 by 640 pane, so the layouts and focus chains it checks
  // come from one geometry.
  void SetUp() override { pane.resize(600, 640); }
  // Yields null while no dialog is open, so a test can assert that a form appeared before it
  // touches it.
  SessionFormView* form() { return pane.dialog() ? pane.dialog()->form() : nullptr; }
  // The name row is found by its object name and its line edit is searched for inside it, so a
  // form must already be open when this is called.
  QLineEdit* nameField() { return form()->findChild<QWidget*>("session-name")->findChild<QLineEdit*>(); }
  // The form, open and active, the keys going to it; by Return on New session when `byReturn`.
  void openForm(bool byReturn = false) {
    // The pane is shown first so that the New session button can take the click or key.
    pane.show();
    if (byReturn)
      QTest::keyClick(pane.addButton(), Qt::Key_Return);
    else
      QTest::mouseClick(pane.addButton(), Qt::LeftButton, {}, pane.addButton()->rect().center());
    // These ASSERTs return only from this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_NE(form(), nullptr);
    ASSERT_TRUE(test::showActive(*pane.dialog()));
    // Activation arrives as events; processing them here lets isActiveWindow report the dialog, so
    // later key clicks reach the form.
    QCoreApplication::processEvents();
    ASSERT_TRUE(pane.dialog()->isActiveWindow());
  }
  // The form open with one of its sections (&SessionFormState::trafficSettings...) turned on.
  template <class Settings>
  void openFormWith(Settings SessionFormState::*section) {
    // Stops here if the form did not open, so the edit below never runs without a form.
    ASSERT_NO_FATAL_FAILURE(openForm());
    // The pointer to member picks which section to enable; enabling it goes through the model's
    // edit, so the form builds that section's controls for the test to find.
    form()->model().edit([section](SessionFormState& s) { (s.*section).isEnabled = true; });
  }
  static QWidget* focused() { return QApplication::focusWidget(); }
};

TEST_F(SessionsKeys, ReturnOnNewSessionOpensTheFormAndReturnInTheNameSavesIt) {
  ASSERT_NO_FATAL_FAILURE(openForm(true));
  // TabFocusReason gives the field focus as tabbing into it would.
  nameField()->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(nameField(), "Writing");
  QTest::keyClick(nameField(), Qt::Key_Return);
  // The closed dialog is deleted later, so deferred deletes are flushed here before the pane is
  // checked for no dialog.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(pane.dialog(), nullptr);
  EXPECT_EQ(storedNames(), std::vector<std::string>{"Writing"});
}

TEST_F(SessionsKeys, ReturnOnACardsButtonsPressesThemAndStartingKeepsTheKeysOnTheCard) {
  add("Focus");
  ASSERT_TRUE(test::showActive(pane));
  SessionRowView* card = pane.cards()[0];
  card->editButton()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(card->editButton(), Qt::Key_Return);
  ASSERT_NE(form(), nullptr);
  EXPECT_EQ(nameField()->text(), "Focus");
  // Closing the form hands activation elsewhere, so the pane is made active again before its card
  // takes keys.
  pane.dialog()->reject();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(test::showActive(pane));

  // The fake manager records this expiry when the session starts, 30 minutes past the page clock,
  // so the card can show a countdown.
  manager.expiryToRecord = core::iso8601String(clock.wallNow() + 30min);
  card->startButton()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(card->startButton(), Qt::Key_Return);
  ASSERT_TRUE(card->isRunningCard());
  // The buttons are gone: the keys stay on the running card, which says which session it is.
  EXPECT_EQ(focused(), card);
  EXPECT_EQ(test::accessibleName(card), "Focus");
  // Ending the session brings the buttons back; focus is then expected on Start.
  manager.end();
  EXPECT_EQ(focused(), card->startButton()) << "and go back to Start once it ends";
}

TEST(SessionsKeysLooks, TheRunningCardThatHasTheKeysShowsIt) {
  // The same check runs in Light and Dark, each with its own page.
  for (auto look : {ui::Appearance::Light, ui::Appearance::Dark}) {
    SCOPED_TRACE(test::appearanceName(look));
    test::KitAppearance kit{look};
    SessionsPage page;
    page.add("Focus");
    page.pane.resize(600, 400);
    ASSERT_TRUE(test::showActive(page.pane));
    SessionRowView* card = page.pane.cards()[0];
    page.manager.expiryToRecord = core::iso8601String(page.clock.wallNow() + 30min);
    card->startButton()->setFocus(Qt::TabFocusReason);
    // Space is used here where the keyed test uses Return; both should start the session.
    QTest::keyClick(card->startButton(), Qt::Key_Space);
    ASSERT_EQ(QApplication::focusWidget(), card);
    // The layouts settle one level a turn: the picture shows the whole countdown once they have.
    SessionRemainingTimeView* remaining = card->remainingTime();
    // Waits until the remaining time view is at least as wide as it asks to be, since a grab taken
    // earlier would cut the countdown short.
    EXPECT_TRUE(test::eventuallyProcessingEvents([&] { return remaining->width() >= remaining->sizeHint().width(); }))
        << remaining->width() << " < " << remaining->sizeHint().width();
    const QImage image = page.pane.grab().toImage();
    // The card's rectangle in pane coordinates, which is what the grabbed image uses.
    const QRect area(card->mapTo(&page.pane, QPoint(0, 0)), card->size());
    // The saved crop keeps 8 pixels around the card so its drawn edge is visible in the review
    // picture.
    test::saveForReview(
        image.copy(area.adjusted(-8, -8, 8, 8)),
        QStringLiteral("sessions_running_card_focus_%1").arg(QLatin1String(test::appearanceName(look))));
    // The card's edge is drawn in the accent colour while it has the keys.
    const QColor edge = image.pixelColor(area.left() + 1, area.center().y());
    // A tolerance of 40 allows for antialiasing and blending with the background.
    EXPECT_TRUE(test::near(edge, ui::primaryColor(), 40)) << edge.name().toStdString();
    page.manager.end();
  }
}

TEST_F(SessionsKeys, AddingADomainPutsTheKeysInItsRowWhereItStands) {
  ASSERT_NO_FATAL_FAILURE(openFormWith(&SessionFormState::trafficSettings));
  auto* add = form()->findChild<panes::AddRow*>("add-domain");
  auto* list = form()->findChild<blocking::DomainListView*>("domains-to-block");
  ASSERT_TRUE(add && list);
  // Each pass adds one row, so the second pass checks the newer row sits after the first one.
  for (const char* typed : {"example.com", "example.org"}) {
    SCOPED_TRACE(typed);
    add->setFocus(Qt::TabFocusReason);
    QTest::keyClick(add, Qt::Key_Return);
    ASSERT_NE(focused(), nullptr);
    EXPECT_TRUE(list->isAncestorOf(focused())) << "the new row's field";
    EXPECT_EQ(test::accessibleName(focused()), "Blocked domain or URL");
    QTest::keyClicks(focused(), typed);
    // The newest row's text is the last entry in the model, so typing must reach the model at
    // once, with no commit step.
    const auto& domains = form()->model().state().trafficSettings.domainsToBlock;
    ASSERT_FALSE(domains.empty());
    EXPECT_EQ(domains.back().value, typed);
    // Tab goes on to the row's remove button, then to the add row below it, not past Save.
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(test::accessibleName(focused()), "Remove");
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), add);
  }
  // Backwards from the add row: the last row's remove, its field, the first row's remove.
  QTest::keyClick(add, Qt::Key_Backtab);
  EXPECT_EQ(test::accessibleName(focused()), "Remove");
  QTest::keyClick(focused(), Qt::Key_Backtab);
  ASSERT_TRUE(qobject_cast<QLineEdit*>(focused()));
  EXPECT_EQ(qobject_cast<QLineEdit*>(focused())->text(), "example.org");
  // Two steps back: first to example.com's remove button, then to its field.
  QTest::keyClick(focused(), Qt::Key_Backtab);
  QTest::keyClick(focused(), Qt::Key_Backtab);
  ASSERT_TRUE(qobject_cast<QLineEdit*>(focused()));
  EXPECT_EQ(qobject_cast<QLineEdit*>(focused())->text(), "example.com");
}

TEST_F(SessionsKeys, TheFormsCategoriesAreCheckBoxesSpaceToggles) {
  ASSERT_NO_FATAL_FAILURE(openFormWith(&SessionFormState::trafficSettings));
  auto* categories = form()->findChild<blocking::WebsiteCategoriesView*>();
  ASSERT_NE(categories, nullptr);
  const auto& names = core::PredefinedCategories::categories();
  // Row 0 stands for the first predefined category, so selecting it must store exactly that
  // category's name.
  QWidget* row = categories->categoryRow(0);
  EXPECT_EQ(test::accessibleRole(row), QAccessible::CheckBox);
  row->setFocus(Qt::TabFocusReason);
  QTest::keyClick(row, Qt::Key_Space);
  EXPECT_EQ(form()->model().state().trafficSettings.selectedCategories, std::vector<std::string>{names[0].name()});
  EXPECT_TRUE(test::accessibleState(row).checked);
  QWidget* all = categories->blockAllRow();
  all->setFocus(Qt::TabFocusReason);
  QTest::keyClick(all, Qt::Key_Space);
  EXPECT_TRUE(form()->model().state().trafficSettings.blockAllWebsites);
  EXPECT_TRUE(test::accessibleState(all).checked);
  EXPECT_EQ(test::accessibleName(all), "Block all websites");
}

TEST_F(SessionsKeys, TheScheduleClocksAreDialsWithTheTimeAsTheirValue) {
  ASSERT_NO_FATAL_FAILURE(openFormWith(&SessionFormState::scheduleSettings));
  for (const auto& [faceName, fieldName, name] :
       {std::tuple{"start-clock", "start-time", "Start time"}, std::tuple{"end-clock", "end-time", "End time"}}) {
    SCOPED_TRACE(name);
    auto* face = form()->findChild<ClockFace*>(faceName);
    auto* edit = form()->findChild<QTimeEdit*>(fieldName);
    ASSERT_TRUE(face && edit);
    // The picked signal feeds the time to the form as a user's pick would, while setTime makes the
    // face itself show 18:30.
    emit face->timePicked(18, 30);
    face->setTime(18, 30);
    QAccessibleInterface* dial = test::accessible(face);
    EXPECT_EQ(dial->role(), QAccessible::Dial);
    EXPECT_EQ(dial->text(QAccessible::Name), QString::fromLatin1(name));
    EXPECT_EQ(dial->text(QAccessible::Value), "18:30");
    QAccessibleValueInterface* value = dial->valueInterface();
    ASSERT_NE(value, nullptr);
    // The value is minutes since midnight: 18 * 60 + 30 = 1110, and the top of the range is 1439,
    // which is 23:59.
    EXPECT_EQ(value->currentValue().toInt(), 18 * 60 + 30);
    EXPECT_EQ(value->maximumValue().toInt(), 24 * 60 - 1);
    // A screen reader sets it as the user would pick it.
    value->setCurrentValue(7 * 60 + 5);
    EXPECT_EQ(edit->time(), QTime(7, 5));
    EXPECT_EQ(dial->text(QAccessible::Value), "07:05");
  }
}

TEST_F(SessionsKeys, TheFormsListsAndDaysAreNamedWithoutMarkup) {
  ASSERT_NO_FATAL_FAILURE(openFormWith(&SessionFormState::scheduleSettings));
  auto* hours = form()->findChild<QComboBox*>("duration-hours");
  auto* minutes = form()->findChild<QComboBox*>("duration-minutes");
  ASSERT_TRUE(hours && minutes);
  // The hours list's value text for index 2 is the bare number, with no markup or unit.
  hours->setCurrentIndex(2);
  EXPECT_EQ(test::accessibleName(hours), "Duration, hours");
  EXPECT_EQ(test::accessible(hours)->text(QAccessible::Value), "2");
  EXPECT_EQ(test::accessibleName(minutes), "Duration, minutes");
  EXPECT_EQ(test::accessibleName(nameField()), "Name");
  auto* monday = form()->findChild<QAbstractButton*>("day-1");
  ASSERT_NE(monday, nullptr);
  EXPECT_EQ(test::accessibleName(monday), "Monday");
  // The day button gives its full day name as both its name and its description.
  EXPECT_EQ(test::accessible(monday)->text(QAccessible::Description), "Monday");
}

}  // namespace
}  // namespace norv::sessions
