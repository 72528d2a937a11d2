/*
 * Drives the allowance settings pane as a user would, through widget clicks, typing and menu
 * actions, and checks both what the screen shows and what reaches the settings file.
 * AllowancesPaneFlow wires a SettingsFile's state and a FakeAlertManager into a
 * WebsiteAllowanceSettingsViewModel, which the WebsiteAllowanceSettingsView renders. Tests open
 * dialogs through the pane's buttons, fill them with the helpers below, and read stored settings
 * back through stored(). UnsavedChanges uses a repository that refuses writes, to check that a
 * failed save keeps a dialog open and leaves the switch showing the stored value. One plain test
 * checks the count and allowance texts under several default locales.
 */
#include "allowances/WebsiteAllowanceSettingsViewModel.h"
#include "allowances/views/AllowanceDialogs.h"
#include "allowances/views/AllowanceRows.h"
#include "allowances/views/WebsiteAllowanceSettingsView.h"
#include "core/state/SettingsStore.h"
#include "panes/BoxedList.h"
#include "panes/PaneWidgets.h"
#include "tests/support/EnglishPlurals.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/PaneModelFakes.h"
#include "tests/support/SettingsFile.h"
#include "tests/ui/Accessibility.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Controls.h"
#include "ui/effects/Animation.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVariantAnimation>

#include <gtest/gtest.h>

namespace norv::allowances {
namespace {

using List = core::WebsiteAllowanceSettings::AllowanceList;

// Presses at the centre of the widget's own rect, so the click lands inside it whatever its size.
void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// Focus and selectAll come first so the typed keys replace the field's whole text instead of
// appending to it.
void type(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
}

// Selects the entry whose item data is the unit's int value, then emits activated by hand: in Qt,
// setCurrentIndex alone emits only currentIndexChanged, so code listening for the user's choice
// would otherwise miss it. An absent unit gives index -1, which clears the selection.
void chooseUnit(QComboBox* picker, TimeUnit unit) {
  const int index = picker->findData(int(unit));
  picker->setCurrentIndex(index);
  emit picker->activated(index);
}

// Runs the entry `title` of the row's "..." menu, as a click on it would.
void chooseFromMoreMenu(QWidget* row, const QString& title) {
  auto* more = row->findChild<ui::MoreButton*>();
  ASSERT_NE(more, nullptr);
  // The window is activated and awaited before the menu is opened, so the menu pops up over an
  // active window; the ASSERT returns from this helper early if activation never comes.
  row->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(row->window()));
  QMenu* menu = more->showMenu();
  ASSERT_NE(menu, nullptr);
  // Every action whose text matches is triggered, not just the first. The menu is then closed so
  // it does not linger into the test's next step.
  for (QAction* action : menu->actions())
    if (action->text() == title) action->trigger();
  menu->close();
}

// Members are built in declaration order: the plurals, the file and the alerts exist before the
// model, and the model exists before the pane that is given it.
struct AllowancesPaneFlow : ::testing::Test {
  test::EnglishPlurals english;
  test::SettingsFile file;
  test::FakeAlertManager alerts;
  WebsiteAllowanceSettingsViewModel model{file.state, alerts};
  WebsiteAllowanceSettingsView pane{model};

  // A fixed size and a shown window make the geometry and isVisible checks meaningful, since Qt
  // reports child widgets of a hidden window as not visible.
  void SetUp() override {
    pane.resize(560, 800);
    pane.show();
  }
  // Clicks entry and casts the pane's current dialog to Dialog. The result is null if no dialog
  // opened or it has another type, which is why every caller asserts on it.
  template <typename Dialog>
  Dialog* openDialog(QAbstractButton* entry) {
    click(entry);
    return qobject_cast<Dialog*>(pane.dialog());
  }
  // Checks that the dialog is hidden, then runs any pending deferred deletes, so a dialog closed
  // with deleteLater is gone before the next step opens another.
  static void closed(QDialog* dialog) {
    EXPECT_FALSE(dialog->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Each call reloads the file into storedSettings and returns a reference into that member, so a
  // reference from an earlier call sees the newer contents after the next call.
  const auto& stored() { return storedSettings = file.stored(), storedSettings.websiteAllowanceSettings; }
  core::Settings storedSettings;
};

// The default locale is saved first and restored at the end, so later tests do not inherit de_DE.
// The count words stay English in both locales, while the minute number is grouped per locale:
// 1440 shows as "1,440" for en_US and as "1.440" for de_DE.
TEST(AllowanceTexts, CountsAndMinutesAreWrittenForTheLocale) {
  const QLocale before;
  test::EnglishPlurals english;
  const struct {
    const char* locale;
    std::size_t websites;
    std::int64_t minutes;
    QString count;
    QString allowance;
  } cases[] = {
      {"en_US", 0, 5, "0 websites", "Allowance: 5 min"},
      {"en_US", 1, 90, "1 website", "Allowance: 90 min"},
      {"en_US", 2, 1440, "2 websites", "Allowance: 1,440 min"},
      {"de_DE", 2, 1440, "2 websites", "Allowance: 1.440 min"},
  };
  for (const auto& c : cases) {
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    EXPECT_EQ(websiteCountText(c.websites), c.count) << c.locale << " " << c.websites;
    EXPECT_EQ(allowanceText(c.minutes), c.allowance) << c.locale << " " << c.minutes;
  }
  QLocale::setDefault(before);
}

// On an empty store both empty notes show. Clicking the switch stores isEnabled at once, with no
// save step.
TEST_F(AllowancesPaneFlow, EmptyPaneSwitchAndAnAddRowEndingEachBox) {
  EXPECT_TRUE(pane.allowancesEmptyState()->isVisible());
  EXPECT_TRUE(pane.listsEmptyState()->isVisible());
  click(pane.enableRow()->control());
  EXPECT_TRUE(stored().isEnabled);
  // Each add row is the last row of its own box, below that box's empty note.
  for (auto [add, empty] : {std::pair{pane.addWebsiteButton(), pane.allowancesEmptyState()},
                            std::pair{pane.addListButton(), pane.listsEmptyState()}}) {
    auto* box = qobject_cast<panes::BoxedList*>(add->parentWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isAncestorOf(empty));
    EXPECT_TRUE(add->isVisible());
    // Both tops are mapped into the box's coordinates, so the add row must sit lower in the box
    // than its empty note.
    EXPECT_GT(add->mapTo(box, QPoint(0, 0)).y(), empty->mapTo(box, QPoint(0, 0)).y());
  }
}

// A screen reader names the dialogs' fields after their labels, not their placeholders.
TEST_F(AllowancesPaneFlow, TheDialogsFieldsAreNamedAfterTheirLabels) {
  auto* website = openDialog<AddWebsiteAllowanceView>(pane.addWebsiteButton());
  ASSERT_NE(website, nullptr);
  const std::pair<QWidget*, const char*> websiteFields[] = {{website->domainField(), "Website domain"},
                                                            {website->amountField(), "Daily allowance, amount"},
                                                            {website->unitPicker(), "Daily allowance, unit"}};
  for (const auto& [field, name] : websiteFields) EXPECT_EQ(test::accessibleName(field), QString::fromLatin1(name));
  // The picker's accessible value is its current unit text, Hours when the dialog opens.
  EXPECT_EQ(test::accessible(website->unitPicker())->text(QAccessible::Value), "Hours");
  click(website->cancelButton());
  // The website dialog is closed and destroyed before the list dialog opens, because pane.dialog()
  // holds one dialog at a time.
  closed(website);
  auto* list = openDialog<AddAllowanceListView>(pane.addListButton());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(test::accessibleName(list->nameField()), "List name");
  EXPECT_EQ(test::accessibleName(list->websiteField()), "Website to add");
  EXPECT_EQ(test::accessibleName(list->amountField()), "Daily allowance, amount");
}

TEST_F(AllowancesPaneFlow, TheWebsiteDialogStoresOnlyAfterAValidAddAndThenCloses) {
  auto* dialog = openDialog<AddWebsiteAllowanceView>(pane.addWebsiteButton());
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->amountField()->text(), "1");
  EXPECT_EQ(dialog->unitPicker()->currentText(), "Hours");
  // The dialog opens with 1 Hours prefilled and Add disabled while the domain is empty.
  EXPECT_FALSE(dialog->addButton()->isEnabled());

  using Field = AllowanceDialogForm::Field;
  // An address with a javascript scheme is rejected as a domain.
  type(dialog->domainField(), "javascript://example.com/x");
  // Layout requests are flushed so the measured geometry is the settled layout before any error
  // shows. The second flush, after the error appears, lets a relayout happen before the positions
  // are compared.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QRect amountBefore = dialog->amountField()->geometry();
  const int heightBefore = dialog->height();
  click(dialog->addButton());
  EXPECT_TRUE(dialog->isVisible());
  // Under the domain, not under the allowance; and nothing moves when it shows.
  EXPECT_TRUE(dialog->errorLabel(Field::website)->isVisible());
  EXPECT_FALSE(dialog->errorLabel(Field::amount)->isVisible());
  EXPECT_EQ(dialog->errorLabel(Field::website)->text(), "Please enter a valid domain (e.g., youtube.com).");
  EXPECT_LT(dialog->errorLabel(Field::website)->mapTo(dialog, QPoint(0, 0)).y(),
            dialog->amountField()->mapTo(dialog, QPoint(0, 0)).y());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_EQ(dialog->amountField()->geometry(), amountBefore);
  EXPECT_EQ(dialog->height(), heightBefore);
  // Retyping only the domain keeps the website error; the next lines show that editing the amount
  // clears it.
  type(dialog->domainField(), "  News.Example.COM ");
  EXPECT_TRUE(dialog->errorLabel(Field::website)->isVisible());  // the domain field keeps it
  type(dialog->amountField(), "90");
  EXPECT_FALSE(dialog->errorLabel(Field::website)->isVisible());
  chooseUnit(dialog->unitPicker(), TimeUnit::minutes);
  // Choosing a valid value stores nothing yet; only the Add press does.
  EXPECT_TRUE(stored().allowances.empty());

  click(dialog->addButton());
  closed(dialog);
  ASSERT_EQ(stored().allowances.size(), 1u);
  // The stored domain is trimmed and lowercased from "  News.Example.COM ".
  EXPECT_EQ(stored().allowances[0].url, "news.example.com");
  // 90 minutes is stored as 90 × 60 = 5400 seconds.
  EXPECT_EQ(stored().allowances[0].allowanceInSeconds, 5400);
  ASSERT_EQ(pane.allowanceRows().size(), 1);
  EXPECT_EQ(pane.allowanceRows()[0]->amountLabel()->text(), "Allowance: 90 min");
  EXPECT_FALSE(pane.allowancesEmptyState()->isVisible());

  // Deleting from the row's menu empties the store and brings the empty note back.
  chooseFromMoreMenu(pane.allowanceRows()[0], "Delete");
  EXPECT_TRUE(stored().allowances.empty());
  EXPECT_TRUE(pane.allowancesEmptyState()->isVisible());
}

TEST_F(AllowancesPaneFlow, ListsAreAddedEditedInPlaceAndACancelledEditChangesNothing) {
  auto* dialog = openDialog<AddAllowanceListView>(pane.addListButton());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->titleLabel()->text(), "Add website list allowance");
  EXPECT_TRUE(dialog->emptyHint()->isVisible());
  type(dialog->nameField(), " Social ");
  // "REDDIT.COM" normalizes to the already listed "reddit.com", so it is refused, stays in the
  // field and shows the duplicate error.
  for (const char* website : {"Reddit.com", "x.com", "REDDIT.COM"}) {
    type(dialog->websiteField(), website);
    QTest::keyClick(dialog->websiteField(), Qt::Key_Return);
  }
  EXPECT_EQ(dialog->shownWebsites(), (QStringList{"reddit.com", "x.com"}));
  EXPECT_EQ(dialog->errorLabel(AllowanceDialogForm::Field::website)->text(), "This website is already in the list.");
  EXPECT_FALSE(dialog->errorLabel(AllowanceDialogForm::Field::amount)->isVisible()) << "under the website, its field";
  EXPECT_EQ(dialog->websiteField()->text(), "REDDIT.COM");
  // Removing index 1, x.com, leaves the duplicate error on screen.
  click(dialog->removeButton(1));
  EXPECT_EQ(dialog->shownWebsites(), QStringList{"reddit.com"});
  EXPECT_TRUE(dialog->errorLabel(AllowanceDialogForm::Field::website)->isVisible());
  type(dialog->amountField(), "2");
  click(dialog->saveButton());
  closed(dialog);
  ASSERT_EQ(stored().allowanceLists.size(), 1u);
  EXPECT_EQ(stored().allowanceLists[0].name, "Social");
  // With the unit left at Hours, an amount of 2 is stored as 7200 seconds.
  EXPECT_EQ(stored().allowanceLists[0].allowanceInSeconds, 7200);
  const core::Uuid id = stored().allowanceLists[0].id();
  // A list is inserted at the front directly through the state, outside the pane, which moves
  // "Social" to index 1. The row pointer taken next is later checked to be the same object after
  // the edit.
  file.state.editSettings([](core::Settings& s) {
    s.websiteAllowanceSettings.allowanceLists.insert(s.websiteAllowanceSettings.allowanceLists.begin(),
                                                     List(core::Uuid::random(), "First", {}, 60));
  });

  AllowanceListRow* row = pane.listRows()[1];
  EXPECT_EQ(row->countLabel()->text(), "1 website");
  EXPECT_EQ(pane.listRows()[0]->countLabel()->text(), "0 websites");
  click(row->expandButton());
  // Each shown website gets a bullet and two spaces in front.
  EXPECT_EQ(row->shownWebsites(), QStringList{QStringLiteral("•  reddit.com")});

  chooseFromMoreMenu(row, "Edit");
  auto* edit = qobject_cast<AddAllowanceListView*>(pane.dialog());
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->titleLabel()->text(), "Edit website list");
  EXPECT_EQ(edit->amountField()->text(), "2");
  // A website is removed in the edit dialog and then Cancel is pressed: the stored websites stay
  // as they were and the model no longer holds a list being edited.
  click(edit->removeButton(0));
  click(edit->cancelButton());
  closed(edit);
  EXPECT_FALSE(model.editingList().has_value());
  EXPECT_EQ(stored().allowanceLists[1].websites, std::vector<std::string>{"reddit.com"});

  chooseFromMoreMenu(pane.listRows()[1], "Edit");
  edit = qobject_cast<AddAllowanceListView*>(pane.dialog());
  ASSERT_NE(edit, nullptr);
  type(edit->websiteField(), "news.example.com");
  // This time the website goes in through the add button rather than Return.
  click(edit->addWebsiteButton());
  type(edit->nameField(), "Feeds");
  click(edit->saveButton());
  closed(edit);
  ASSERT_EQ(stored().allowanceLists.size(), 2u);
  // The edit keeps the list's id and position, so it replaces the list instead of appending a new
  // one.
  EXPECT_EQ(stored().allowanceLists[1].id(), id);
  EXPECT_EQ(stored().allowanceLists[1].name, "Feeds");
  EXPECT_EQ(stored().allowanceLists[1].websites, (std::vector<std::string>{"reddit.com", "news.example.com"}));
  // The pane updates the existing row rather than rebuilding it, so its expanded state survives
  // the edit.
  EXPECT_EQ(pane.listRows()[1], row);  // the same row, still expanded
  EXPECT_TRUE(row->isExpanded());
  EXPECT_EQ(row->countLabel()->text(), "2 websites");
  EXPECT_FALSE(model.editingList().has_value());

  // The next "Add list" opens an empty dialog again.
  auto* next = openDialog<AddAllowanceListView>(pane.addListButton());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->nameField()->text(), "");
  click(next->cancelButton());
  closed(next);
}

}  // namespace
}  // namespace norv::allowances

namespace norv::allowances {
namespace {

// A settings file that can refuse to be written, as a full disk would.
struct UnsavedChanges : ::testing::Test {
  test::RefusingSettingsRepository repository;
  core::SettingsStore store{&repository};
  core::AppState state{store};
  test::FakeAlertManager alerts;
  WebsiteAllowanceSettingsViewModel model{state, alerts};
  WebsiteAllowanceSettingsView pane{model};

  void SetUp() override {
    pane.resize(560, 800);
    pane.show();
    // Writes start failing only after the pane is shown, so building the pane is not affected.
    repository.fail = true;
  }
};

TEST_F(UnsavedChanges, ADialogStaysOpenAndTheSwitchShowsWhatIsStored) {
  // The failed save of the switch leaves it unchecked, matching what is stored, and raises one
  // alert with the generic texts.
  click(pane.enableRow()->control());
  EXPECT_FALSE(pane.enableRow()->isChecked());
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().title, "An error occurred.");
  EXPECT_EQ(alerts.last().message, "An unknown error has occurred.");

  // The dialog is opened directly on the pane instead of by clicking its button.
  pane.showAddWebsiteDialog();
  auto* dialog = qobject_cast<AddWebsiteAllowanceView*>(pane.dialog());
  ASSERT_NE(dialog, nullptr);
  type(dialog->domainField(), "example.com");
  click(dialog->addButton());
  // The failed add keeps the dialog open with the typed domain, raises a second alert, and leaves
  // the repository's saved settings without the allowance.
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->domainField()->text(), "example.com");
  EXPECT_EQ(alerts.shown().size(), 2u);
  EXPECT_TRUE(repository.saved.websiteAllowanceSettings.allowances.empty());

  repository.fail = false;  // the disk has room again: the same press now saves
  click(dialog->addButton());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(repository.saved.websiteAllowanceSettings.allowances.size(), 1u);
}

}  // namespace
}  // namespace norv::allowances
