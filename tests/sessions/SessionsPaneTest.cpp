// The sessions page and the session form against the real settings file.
#include "core/domain/SettingsCodec.h"
#include "shell/WindowManager.h"

#include <nlohmann/json.hpp>
#include "blocking/views/DomainListView.h"
#include "breaks/views/BreakImageThumbnail.h"
#include "core/time/ManualClock.h"
#include "sessions/DeepWorkSessionsSettingsViewModel.h"
#include "sessions/SessionFormModel.h"
#include "sessions/views/ClockFace.h"
#include "sessions/views/DeepWorkSessionsSettingsView.h"
#include "sessions/views/SessionCard.h"
#include "sessions/views/SessionFormView.h"
#include "settings/views/SettingsView.h"
#include "tests/sessions/support/SessionsPage.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeBreaks.h"
#include "tests/support/ScreenFakes.h"
#include "tests/support/SessionsFakes.h"
#include "tests/support/SettingsFile.h"
#include "tests/ui/KitTesting.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Form.h"
#include "ui/controls/SegmentedChoice.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace norv::sessions {
namespace {

using namespace std::chrono_literals;

// Presses the left button at the widget's centre. On a null widget the ASSERT_NE returns only from
// this helper, so the calling test records the failure and carries on.
void click(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Joins gtest with the SessionsPage support, whose pane, settings file, alerts, clock and fakes
// the tests drive. kit is built with the light appearance before SetUp runs.
struct SessionsFlow : ::testing::Test, SessionsPage {
  test::KitAppearance kit{ui::Appearance::Light};
  void SetUp() override {
    // With a fixed size and WA_DontShowOnScreen, show() lays the pane out and reports visibility
    // without putting a window on the screen.
    pane.resize(600, 640);
    pane.setAttribute(Qt::WA_DontShowOnScreen);
  }
  // Null while no dialog is open, so tests assert it is there before reaching into the form.
  SessionFormView* form() { return pane.dialog() ? pane.dialog()->form() : nullptr; }
  bool dialogClosed() {
    // Pending deferred deletes are flushed first, so a dialog closed through deleteLater already
    // counts as gone when the pane is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return pane.dialog() == nullptr;
  }
  // The "session-name" field wraps its QLineEdit. form() is dereferenced unchecked here, so call
  // this only while a dialog is open.
  QLineEdit* nameField() { return form()->findChild<QWidget*>("session-name")->findChild<QLineEdit*>(); }
};

// A save with an empty name is refused: the name field shows its error and the dialog stays open.
// A padded name and the duration entry at index 30 are then stored, trimmed, as 5400 seconds, and
// one card replaces the empty state.
TEST_F(SessionsFlow, NewSessionIsCheckedThenStoredAndTheDialogCloses) {
  pane.show();
  EXPECT_TRUE(pane.emptyState()->isVisible());
  click(pane.addButton());
  ASSERT_NE(form(), nullptr);
  click(form()->saveButton());
  auto* name = form()->findChild<ui::FormField*>("session-name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->error(), "Please assign a name to your session.");
  EXPECT_TRUE(pane.dialog()->isVisible());

  QTest::keyClicks(nameField(), "  Writing  ");
  // activated is emitted directly, as if the user had picked the entry at index 30. The stored
  // duration checked below, 5400 seconds (90 minutes), is what that entry gives.
  form()->findChild<QComboBox*>("duration-minutes")->activated(30);
  click(form()->saveButton());
  EXPECT_TRUE(dialogClosed());
  const auto stored = file.stored().deepWorkSessions;
  ASSERT_EQ(stored.size(), 1u);
  // The spaces typed around the name are dropped on save.
  EXPECT_EQ(stored[0].name, "Writing");
  EXPECT_EQ(stored[0].durationInSeconds, 5400);
  ASSERT_EQ(pane.cards().size(), 1);
  EXPECT_FALSE(pane.emptyState()->isVisible());
}

TEST_F(SessionsFlow, SaveAndCancelStayInViewAtEveryScrollAndCancelStoresNothing) {
  auto session = core::DeepWorkSession::makeDefault();
  // Every optional section is switched on, so the form is taller than a 560-pixel dialog and must
  // scroll.
  session.scheduleSettings.isEnabled = session.breakSettings.isEnabled = true;
  session.postureMonitoringSettings.isEnabled = session.websiteBlockerSettings.isEnabled = true;
  session.blockedApplicationsSettings.isEnabled = true;
  pane.show();
  pane.showEditDialog(session);
  ASSERT_NE(form(), nullptr);
  auto* dialog = pane.dialog();
  dialog->resize(600, 560);  // shorter than the form: it scrolls
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QScrollBar* bar = form()->scrollArea()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  // Checked at the top, the middle and the bottom of the scroll. Save and Cancel must lie wholly
  // inside the dialog's rect each time, so the footer never scrolls away with the form.
  for (const int position : {bar->minimum(), bar->maximum() / 2, bar->maximum()}) {
    SCOPED_TRACE(position);
    bar->setValue(position);
    for (QWidget* button :
         {static_cast<QWidget*>(form()->saveButton()), static_cast<QWidget*>(form()->cancelButton())}) {
      EXPECT_TRUE(button->isVisibleTo(dialog));
      EXPECT_TRUE(dialog->rect().contains(QRect(button->mapTo(dialog, QPoint(0, 0)), button->size())))
          << button->objectName().toStdString();
    }
  }

  // Typing a name and then cancelling must leave the settings file with no session at all.
  QTest::keyClicks(nameField(), "Never stored");
  click(form()->cancelButton());
  EXPECT_TRUE(dialogClosed());
  EXPECT_TRUE(storedNames().empty());
}

// Where a refused save says why: under the field at fault, marked, scrolled into view from the
// other end of the form, and ready to correct.
TEST_F(SessionsFlow, ARefusedSaveShowsItsErrorAtTheFieldScrolledIntoView) {
  // A known id lets the cases reach the domain row that holds the invalid entry, and that row's
  // own error label.
  const core::Uuid badEntry = core::Uuid::random();
  struct Case {
    const char* what;
    std::function<void(core::DeepWorkSession&)> setUp;
    bool scrolledToBottom;  // where the user was when pressing Save
    const char* field;      // what must show in view
    std::function<QString(SessionFormView*)> shownError;
    std::function<bool(SessionFormView*)> marked;
  };
  // Missing days marks all seven day buttons, not just one. The lambda counts the "marked"
  // property on day-1 to day-7 and passes only at 7.
  const auto dayMarks = [](SessionFormView* f) {
    int marked = 0;
    for (int day = 1; day <= 7; ++day)
      marked += f->findChild<QWidget*>(QStringLiteral("day-%1").arg(day))->property("marked").toBool();
    return marked == 7;
  };
  // Each case makes one field invalid and fixes where the user was scrolled. Name and days sit
  // near the top and are saved from the bottom; the domain list lies lower and is saved from the
  // top. Either way the form has to scroll toward the fault.
  const Case cases[] = {
      {"no name", [](core::DeepWorkSession& s) { s.name = ""; }, true, "Please assign a name to your session.",
       [](SessionFormView* f) { return f->findChild<ui::FormField*>("session-name")->error().value_or(""); },
       [](SessionFormView* f) { return f->findChild<ui::FormField*>("session-name")->error().has_value(); }},
      {"no day", [](core::DeepWorkSession& s) { s.scheduleSettings.scheduledDays.clear(); }, true,
       "Please select at least one day to schedule a session.",
       [](SessionFormView* f) {
         // The error counts as shown only while the label is visible within the form; a hidden
         // label yields an empty string, which fails the comparison.
         auto* label = f->findChild<QLabel*>("days-error");
         return label->isVisibleTo(f) ? label->text() : QString();
       },
       dayMarks},
      {"not a domain",
       [&](core::DeepWorkSession& s) {
         s.websiteBlockerSettings.domainsToBlock.emplace_back(badEntry, "not a domain");
       },
       false, "Please enter a valid domain (e.g., youtube.com) or URL.",
       [&](SessionFormView* f) {
         // errorLabel and field both find the row by the bad entry's id. The row's marking is a
         // non-empty accessible description on its field.
         auto* label = f->findChild<blocking::DomainListView*>("domains-to-block")->errorLabel(badEntry);
         return label->isVisibleTo(f) ? label->text() : QString();
       },
       [&](SessionFormView* f) {
         return !f->findChild<blocking::DomainListView*>("domains-to-block")
                     ->field(badEntry)
                     ->accessibleDescription()
                     .isEmpty();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each pass starts from a valid session with every section on and the schedule set to days 1
    // and 2; the case's setUp then breaks one thing.
    auto session = test::namedSession("Work");
    session.scheduleSettings = {true, {1, 2}, 9, 0, 17, 0};
    session.breakSettings.isEnabled = session.postureMonitoringSettings.isEnabled = true;
    session.websiteBlockerSettings.isEnabled = session.blockedApplicationsSettings.isEnabled = true;
    c.setUp(session);
    pane.show();
    pane.showEditDialog(session);
    ASSERT_NE(form(), nullptr);
    pane.dialog()->resize(600, 560);  // shorter than the form: it scrolls
    // Flushing layout requests lets the resize settle, so the scroll bar's maximum reflects the
    // new height.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QScrollBar* bar = form()->scrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // Starting from the end of the form away from the fault makes the scroll toward the field
    // observable.
    bar->setValue(c.scrolledToBottom ? bar->maximum() : 0);
    QWidget* viewport = form()->scrollArea()->viewport();

    click(form()->saveButton());
    // The refused save must leave the dialog open. ASSERT stops the case before it touches a form
    // that is gone.
    ASSERT_FALSE(dialogClosed());
    EXPECT_EQ(c.shownError(form()), c.field);
    EXPECT_TRUE(c.marked(form()));
    QWidget* field = form()->fieldAtFault();
    ASSERT_NE(field, nullptr);
    // The field's rect, mapped into viewport coordinates, must run from at least 0 to below the
    // viewport's height, that is, wholly scrolled into view.
    const QRect shown(field->mapTo(viewport, QPoint(0, 0)), field->size());
    EXPECT_TRUE(shown.top() >= 0 && shown.bottom() < viewport->height())
        << "field at " << shown.y() << ".." << shown.bottom() << ", viewport height " << viewport->height();
    // Focus must land on the field or inside it, so the user can correct it at once.
    QWidget* focused = field->window()->focusWidget();
    EXPECT_TRUE(focused == field || field->isAncestorOf(focused))
        << (focused ? focused->objectName().toStdString() : "");
    EXPECT_TRUE(storedNames().empty());
    // Cancelling closes the dialog, so the next case opens a fresh one on the same pane.
    click(form()->cancelButton());
    ASSERT_TRUE(dialogClosed());
  }
}

// The form scrolls only up and down: whatever is switched on, no card is cut off at the right.
TEST_F(SessionsFlow, TheDialogGrowsToTheRowsASectionShows) {
  auto session = test::namedSession("Work");
  // Breaks start off, so switching them on later adds the break-mode rows, which may widen the
  // form.
  session.breakSettings.isEnabled = false;
  pane.show();
  pane.showEditDialog(session);
  ASSERT_NE(form(), nullptr);
  // A card fits when its right edge, mapped into the viewport, is not past the viewport's width.
  // Only cards visible within the form are counted.
  const auto cardsFit = [this] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget* viewport = form()->scrollArea()->viewport();
    bool fit = true;
    for (const auto* card : form()->findChildren<ui::FormCard*>())
      if (card->isVisibleTo(form())) fit &= card->mapTo(viewport, QPoint(card->width(), 0)).x() <= viewport->width();
    return fit;
  };
  EXPECT_TRUE(cardsFit());
  form()->model().edit([](SessionFormState& s) { s.breakSettings.isEnabled = true; });  // the break modes appear
  // After the break modes appear, the dialog must be at least the form's leastWidth, and every
  // card must still fit.
  EXPECT_GE(pane.dialog()->width(), form()->leastWidth());
  EXPECT_TRUE(cardsFit());
}

TEST_F(SessionsFlow, TheErrorLeavesItsFieldOnceMended) {
  auto session = test::namedSession("Work");
  // The schedule is on with no days, so the first save is refused on the days.
  session.scheduleSettings = {true, {}, 9, 0, 17, 0};
  pane.show();
  pane.showEditDialog(session);
  ASSERT_NE(form(), nullptr);
  click(form()->saveButton());
  auto* daysError = form()->findChild<QLabel*>("days-error");
  auto* monday = form()->findChild<QWidget*>("day-1");
  EXPECT_TRUE(daysError->isVisibleTo(form()));
  EXPECT_TRUE(monday->property("marked").toBool());
  // Picking a day mends the fault at once, before any new save: the error label hides and the mark
  // leaves the day button.
  click(monday);
  EXPECT_FALSE(daysError->isVisibleTo(form()));
  EXPECT_FALSE(monday->property("marked").toBool());
  click(form()->saveButton());
  EXPECT_TRUE(dialogClosed());
}

TEST_F(SessionsFlow, TheModePickersOfTheBreakAndPostureSectionsCarryTheirLabels) {
  auto session = core::DeepWorkSession::makeDefault();
  session.breakSettings.isEnabled = true;
  session.postureMonitoringSettings.isEnabled = true;
  pane.showEditDialog(session);
  ASSERT_NE(form(), nullptr);
  // Each mode picker must have a visible "Mode" label among the direct children of the picker's
  // own parent.
  for (const char* pickerName : {"break-mode", "posture-mode"}) {
    auto* control = form()->findChild<QWidget*>(QLatin1String(pickerName));
    ASSERT_NE(control, nullptr);
    // Beside its picker, on the same line.
    QLabel* shown = nullptr;
    for (QLabel* candidate : control->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      if (candidate->text() == QLatin1String("Mode")) shown = candidate;
    ASSERT_NE(shown, nullptr) << pickerName;
    EXPECT_TRUE(shown->isVisibleTo(form())) << pickerName;
  }
  // The posture modes read as the posture pane shows them: titled.
  auto* posture = form()->findChild<ui::SegmentedChoice*>("posture-mode");
  ASSERT_NE(posture, nullptr);
  // The posture picker offers four titled options, in this order.
  EXPECT_EQ(posture->options(), (QStringList{"Simple", "Medium", "Strict", "Reminder"}));
}

TEST_F(SessionsFlow, AFailedSaveKeepsTheDialogAndWhatWasTyped) {
  pane.show();
  click(pane.addButton());
  // Spaces alone pass the form's own check, but the store refuses the save. The alert is shown,
  // and the dialog keeps what was typed.
  QTest::keyClicks(nameField(), "   ");  // passes the form, refused by the store
  click(form()->saveButton());
  ASSERT_NE(pane.dialog(), nullptr);
  EXPECT_TRUE(pane.dialog()->isVisible());
  EXPECT_EQ(nameField()->text(), "   ");
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.shown()[0].title, "Unable to save the session.");
  EXPECT_TRUE(storedNames().empty());
}

TEST_F(SessionsFlow, EditKeepsTheIdAndRenamesTheCard) {
  // Editing must keep the session's id in the file and keep the same card widget, whose accessible
  // name follows the new name.
  const auto session = add("Reading");
  pane.show();
  ASSERT_EQ(pane.cards().size(), 1);
  auto* card = pane.cards()[0];
  click(card->editButton());
  ASSERT_NE(form(), nullptr);
  EXPECT_EQ(nameField()->text(), "Reading");
  // selectAll before typing replaces the old name instead of adding to it.
  nameField()->selectAll();
  QTest::keyClicks(nameField(), "Deep reading");
  click(form()->saveButton());
  EXPECT_TRUE(dialogClosed());
  const auto stored = file.stored().deepWorkSessions;
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].id(), session.id());
  EXPECT_EQ(stored[0].name, "Deep reading");
  EXPECT_EQ(pane.cards()[0], card);  // the card was kept, not rebuilt
  EXPECT_EQ(card->accessibleName(), "Deep reading");
}

TEST_F(SessionsFlow, DeleteAsksFirstAndCancelKeepsTheSession) {
  add("Keep");
  const auto gone = add("Gone");
  pane.show();
  ASSERT_EQ(pane.cards().size(), 2);
  // The delete asks through the alert port first. press(0) answers Cancel and keeps both sessions;
  // press(1) answers Delete and removes only "Gone".
  click(pane.cards()[1]->deleteButton());
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.shown()[0].title, "Delete session?");
  EXPECT_EQ(alerts.shown()[0].message, "Are you sure you want to delete \"Gone\"? This action cannot be undone.");
  EXPECT_EQ(alerts.shown()[0].buttons, (std::vector<QString>{"Cancel", "Delete"}));
  EXPECT_TRUE(alerts.shown()[0].destructive) << "Delete is drawn as destructive";
  alerts.press(0);
  EXPECT_EQ(storedNames(), (std::vector<std::string>{"Keep", "Gone"}));
  click(pane.cards()[1]->deleteButton());
  alerts.press(1);
  EXPECT_EQ(storedNames(), std::vector<std::string>{"Keep"});
  EXPECT_EQ(pane.cards().size(), 1);
}

TEST_F(SessionsFlow, StartTurnsTheCardIntoTheRunningCardThatCountsDown) {
  add("Other");
  const auto session = add("Focus", 3600);
  pane.show();
  // The fake records an expiry 30 minutes after the manual clock's time. On a 3600-second session
  // that shows 30:00 and progress 1800/3600 = 0.5.
  manager.expiryToRecord = core::iso8601String(clock.wallNow() + 30min);
  click(pane.cards()[1]->startButton());
  auto* running = pane.cards()[1];
  ASSERT_TRUE(running->isRunningCard());
  EXPECT_FALSE(running->startButton()->isVisible());
  EXPECT_TRUE(running->remainingTime()->isVisible());
  EXPECT_EQ(running->remainingTime()->timeText(), "30:00");
  EXPECT_DOUBLE_EQ(running->progressBar()->progress(), 0.5);
  // Only the started card changes; the other keeps its start button.
  EXPECT_TRUE(pane.cards()[0]->startButton()->isVisible());
  // Advancing the manual clock by one second moves the shown time to 29:59, so the countdown reads
  // that clock.
  clock.advance(1s);
  EXPECT_EQ(running->remainingTime()->timeText(), "29:59");

  // Ending the session in the manager turns the same card back into an idle one with its start
  // button.
  manager.end();
  EXPECT_FALSE(running->isRunningCard());
  EXPECT_TRUE(running->startButton()->isVisible());
}

TEST_F(SessionsFlow, WhileASessionRunsTheOtherStartsAreOffAndSayWhy) {
  const auto first = add("First");
  add("Second");
  // A card can start only while its button is enabled and no blocked-reason label shows.
  const auto startable = [&](int index) {
    auto* card = pane.cards()[index];
    return card->startButton()->isEnabled() && !card->startBlockedReason()->isVisibleTo(card);
  };
  pane.show();
  ASSERT_TRUE(startable(0) && startable(1));

  // Started here: the running card counts down, the other one says why it can't start.
  manager.expiryToRecord = core::iso8601String(clock.wallNow() + 30min);
  click(pane.cards()[1]->startButton());
  ASSERT_TRUE(pane.cards()[1]->isRunningCard());
  auto* other = pane.cards()[0];
  EXPECT_FALSE(other->startButton()->isEnabled());
  EXPECT_TRUE(other->startBlockedReason()->isVisibleTo(other));
  EXPECT_EQ(other->startBlockedReason()->text(), "Another session is running");
  const auto alertsBefore = alerts.shown().size();
  // Clicking the disabled button must raise no alert: the refusal is the disabled state itself.
  click(other->startButton());
  EXPECT_EQ(alerts.shown().size(), alertsBefore) << "an off button leads to no refusal";

  manager.end();
  EXPECT_TRUE(startable(0) && startable(1));

  // Started elsewhere (the schedule, the status menu): the pane knows it when it is shown again.
  pane.hide();
  // With the pane hidden, the manager's stored id and expiry are changed directly. Showing the
  // pane again must read them back and mark the first card as running.
  manager.storedId = first.id().toString();
  manager.storedExpiry = core::iso8601String(clock.wallNow() + 10min);
  pane.show();
  EXPECT_TRUE(pane.cards()[0]->isRunningCard());
  EXPECT_FALSE(pane.cards()[1]->startButton()->isEnabled());
  EXPECT_TRUE(pane.cards()[1]->startBlockedReason()->isVisibleTo(pane.cards()[1]));
}

// A running break comes first: the starts wait for its end
// and say why.
TEST_F(SessionsFlow, DuringABreakNoCardStartsASession) {
  add("First");
  pane.show();
  // With breaksLast set, the break started here is still running once the task returns, so the
  // cards see a break in progress.
  breaks.breaksLast = true;
  test::runTask(breaks.startBreak({}));
  auto* card = pane.cards()[0];
  EXPECT_FALSE(card->startButton()->isEnabled());
  EXPECT_TRUE(card->startBlockedReason()->isVisibleTo(card));
  EXPECT_EQ(card->startBlockedReason()->text(), "A break is running");
  // A start already on its way starts nothing.
  model.startSession(model.sessions().front().id());
  QCoreApplication::processEvents();
  EXPECT_FALSE(manager.session());

  // Once the break ends, the card can start again, and it does.
  breaks.end();
  EXPECT_TRUE(card->startButton()->isEnabled());
  EXPECT_FALSE(card->startBlockedReason()->isVisibleTo(card));
  click(card->startButton());
  EXPECT_TRUE(card->isRunningCard());
}

TEST_F(SessionsFlow, LongNamesAreElidedInsideTheCard) {
  // A 300-character name must be cut with an ellipsis (U+2026). The drawn text must fit the
  // label's width, and the card must be no wider than the pane.
  add(std::string(300, 'W'));
  pane.show();
  QCoreApplication::processEvents();
  auto* card = pane.cards()[0];
  EXPECT_LE(card->width(), pane.width());
  EXPECT_TRUE(card->nameLabel()->text().endsWith(QChar(0x2026)));
  EXPECT_LE(card->nameLabel()->fontMetrics().horizontalAdvance(card->nameLabel()->text()), card->nameLabel()->width());
}

TEST_F(SessionsFlow, ClockFaceAndTimeFieldShowOneValue) {
  pane.show();
  click(pane.addButton());
  // The schedule is switched on before the start-time controls are looked up.
  form()->model().edit([](SessionFormState& s) { s.scheduleSettings.isEnabled = true; });
  auto* face = form()->findChild<ClockFace*>("start-clock");
  auto* field = form()->findChild<QTimeEdit*>("start-time");
  ASSERT_TRUE(face && field);
  // The clock face and the time field stay in step both ways, and the field's value reaches the
  // model's start hour and minute.
  emit face->timePicked(18, 30);
  EXPECT_EQ(field->time(), QTime(18, 30));
  field->setTime(QTime(7, 5));
  EXPECT_EQ(face->hour(), 7);
  EXPECT_EQ(face->minute(), 5);
  EXPECT_EQ(form()->model().state().scheduleSettings.startHour, 7);
  EXPECT_EQ(form()->model().state().scheduleSettings.startMinute, 5);
}

// Screenshots of the page and the form, light and dark, for review.
struct SessionsScreens : ::testing::TestWithParam<ui::Appearance>, SessionsPage {
  // Each instance renders under the appearance it is given, and name() ends the image name in
  // _dark or _light to match.
  test::KitAppearance kit{GetParam()};
  std::string name(const std::string& what) const {
    return "sessions_" + what + (GetParam() == ui::Appearance::Dark ? "_dark" : "_light");
  }
  // Only the pane gets the settings window's inset around it, with the bottom taken from the
  // design padding. The widget is then laid out off screen at the given size and rendered to a
  // PNG, which must not be null.
  void shoot(QWidget& widget, const std::string& what, QSize size) {
    // The settings window's inset around a pane (the form has its own).
    if (&widget == &pane) {
      const int inset = settings::SettingsView::kPaneInset;
      widget.setContentsMargins(inset, inset, inset, int(ui::Padding::l));
    }
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.resize(size);
    widget.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    EXPECT_FALSE(test::renderToPng(widget, name(what), size, ui::backgroundColor()).isNull());
  }
};

TEST_P(SessionsScreens, Page) {
  shoot(pane, "pane_empty", {600, 560});
  // Three sessions are added. One has every option and a long name, one is plain with no countdown
  // panel, and one name holds markup. The direct updates go through the use case, so loadSessions
  // refreshes the model before the shot.
  auto all = add("Morning deep work with every option and a name long enough to be elided at the end", 5400);
  all.breakSettings.isEnabled = all.postureMonitoringSettings.isEnabled = all.websiteBlockerSettings.isEnabled =
      all.blockedApplicationsSettings.isEnabled = all.isRepeating = all.shutdownComputerWhenFinished = true;
  useCase.updateSession(all);
  auto plain = add("Reading", 2700);
  plain.showCountdownPanel = false;
  useCase.updateSession(plain);
  const auto writing = add("Writing <b>draft</b>", 3600);
  model.loadSessions();
  shoot(pane, "pane_three", {600, 560});
  // The running shot starts "Writing" with 20 minutes 15 seconds left on the manual clock.
  manager.expiryToRecord = core::iso8601String(clock.wallNow() + 20min + 15s);
  model.startSession(writing.id());
  shoot(pane, "pane_running", {600, 560});
}

TEST_P(SessionsScreens, Form) {
  // A generated gradient, saved to a temporary directory, gives the break section a real image
  // file to show.
  const fs::path image = test::makeTempDir("bg") / "bg.png";
  QImage gradient(256, 144, QImage::Format_RGB32);
  for (int y = 0; y < 144; ++y)
    for (int x = 0; x < 256; ++x) gradient.setPixelColor(x, y, QColor(40 + x / 4, 90 + y / 3, 160));
  gradient.save(QString::fromStdString(image.string()));
  auto session = core::DeepWorkSession::makeDefault();
  session.breakSettings = {true, core::BreakMode::eyeReliever, 7200, 600, 50, image.string()};
  session.postureMonitoringSettings = {true, core::PostureMonitoringMode::reminder, 1800};
  auto& web = session.websiteBlockerSettings;
  web.isEnabled = true;
  web.selectedCategories = {"Social networks", "News websites"};
  // One domain entry is empty, so the list is drawn with both a filled and an empty row.
  web.domainsToBlock = {{core::Uuid::random(), "youtube.com"}, {core::Uuid::random(), ""}};
  web.domainsWhitelist = {{core::Uuid::random(), "docs.example.com"}};
  session.blockedApplicationsSettings.isEnabled = true;
  session.blockedApplicationsSettings.blockedApps = {{core::Uuid::random(), "Kate", "org.kde.kate"}};
  session.scheduleSettings = {true, {1, 2, 3, 4, 5}, 9, 0, 8, 30};

  breaks::BreakImageThumbnails images;
  SessionFormView form(session, {picker, picker, images, alerts, {{data}, {}}});
  // The form is built directly, outside any dialog. Submitting it with no name makes the name
  // field show its error in the shot.
  form.model().submitSessionForm();  // no name: the name field says so
  // As wide as the dialog opens: no section is cut off at the right (the form scrolls only up and down).
  const int width = std::max(600, form.leastWidth());
  form.resize(width, 800);
  form.setAttribute(Qt::WA_DontShowOnScreen);
  form.show();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  // The shot is as tall as the scroll content wants, so the whole form fits in one image.
  const int height = form.scrollArea()->widget()->sizeHint().height();
  shoot(form, "form_all_sections", {width, height});
  QWidget* viewport = form.scrollArea()->viewport();
  for (const auto* card : form.findChildren<ui::FormCard*>())
    EXPECT_LE(card->mapTo(viewport, QPoint(card->width(), 0)).x(), viewport->width());
  // As the dialog opens on a 1366x768 screen: the footer stays at the top and at the bottom of the scroll.
  const QSize dialog(width, SessionFormDialog::heightOn(QRect(0, 0, 1366, 768 - 32)));
  EXPECT_LE(dialog.height(), 768 - 32 - 60) << "room for the title bar on a small screen";
  shoot(form, "form_1366x768_top", dialog);
  // Scrolled to the bottom, the second shot shows the footer still in place.
  form.scrollArea()->verticalScrollBar()->setValue(form.scrollArea()->verticalScrollBar()->maximum());
  shoot(form, "form_1366x768_bottom", dialog);
}

// Right to left the Start button's symbol leads at its right edge; the symbol itself, a media
// key, is not mirrored.
TEST(SessionCardRightToLeft, TheStartSymbolLeadsFromTheRight) {
  test::KitAppearance kit{ui::Appearance::Light};
  core::DeepWorkSession session = core::DeepWorkSession::makeDefault();
  session.name = "Writing";
  // shots is indexed by the direction test: 0 holds the left-to-right render, 1 the right-to-left
  // one.
  QImage shots[2];
  for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    SessionRowView card(session);
    card.setLayoutDirection(direction);
    card.resize(500, card.sizeHint().height());
    QAbstractButton* start = card.startButton();
    start->resize(start->sizeHint());
    shots[direction == Qt::RightToLeft] = test::renderWidget(*start);
  }
  const QImage& ltr = shots[0];
  const QImage& rtl = shots[1];
  ASSERT_EQ(ltr.size(), rtl.size());
  // The symbol: 12 square, 12 in from the leading edge, centred in height.
  const int side = 12, inset = 12, top = (ltr.height() - side) / 2;
  const QImage leading = ltr.copy(inset, top, side, side);
  EXPECT_EQ(rtl.copy(ltr.width() - inset - side, top, side, side), leading);
  EXPECT_NE(rtl.copy(inset, top, side, side), leading) << "the left end holds text, not the symbol";
}

// Runs the screenshot suite once per appearance, naming each instance by appearanceName.
INSTANTIATE_TEST_SUITE_P(Appearances, SessionsScreens, ::testing::Values(ui::Appearance::Light, ui::Appearance::Dark),
                         [](const auto& shot) { return std::string(test::appearanceName(shot.param)); });

}  // namespace
}  // namespace norv::sessions
