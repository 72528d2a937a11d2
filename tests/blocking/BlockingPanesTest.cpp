/*
 * Drives the websites and applications blocking panes through real clicks and key presses, and
 * checks what reaches the settings file and the screen. WebsitesPaneFlow wires a websites view
 * model to a settings file, a fake global blocker that writes each apply into a journal, a queued
 * file picker and fake alerts. It then shows its pane at a fixed size. Tests compare file.stored()
 * rather than the model's rows, so they see only what was actually written and when. AppsPaneFlow
 * does the same for the applications pane, whose entries are written into the test home's local
 * data folder. Further tests check accessibility roles, Tab order and the focus ring in both
 * looks.
 */
#include "blocking/BlockedApplicationsSettingsViewModel.h"
#include "blocking/BlockingPage.h"
#include "blocking/CategorySelection.h"
#include "blocking/WebsitesBlockerSettingsViewModel.h"
#include "blocking/views/BlockedApplicationsSettingsView.h"
#include "blocking/views/DomainListView.h"
#include "blocking/views/WebsiteCategoriesView.h"
#include "blocking/views/WebsitesBlockerSettingsView.h"
#include "panes/PaneWidgets.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeBrowserControl.h"
#include "tests/support/FakeFocus.h"
#include "tests/support/ScreenFakes.h"
#include "tests/support/SettingsFile.h"
#include "tests/ui/Accessibility.h"
#include "tests/ui/KitTesting.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/controls/FocusRing.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include "ui/controls/Controls.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace norv::blocking {
namespace {

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

struct WebsitesPaneFlow : ::testing::Test {
  test::SettingsFile file;
  test::Journal applied;
  test::FakeGlobalWebsiteBlocking globalBlocker{applied};
  test::QueuedPicker picker;
  test::FakeAlertManager alerts;
  // Built over file.state, the same state whose saved form file.stored() reads back.
  WebsitesBlockerSettingsViewModel model{file.state, globalBlocker, picker, alerts};
  WebsitesBlockerSettingsView pane{model};

  void SetUp() override {
    pane.resize(560, 900);
    // isVisible is false for any widget whose window was never shown, so the pane is shown before
    // any visibility check.
    pane.show();
  }
  std::vector<std::string> storedBlocked() {
    std::vector<std::string> values;
    // Reads the blocked list from what the file holds, not from the model's rows.
    for (const auto& d : file.stored().websiteBlockerSettings.domainsToBlock) values.push_back(d.value);
    return values;
  }
};

TEST_F(WebsitesPaneFlow, AFreshDocumentShowsEverythingOffAndNoApply) {
  EXPECT_FALSE(pane.enableRow()->isChecked());
  EXPECT_FALSE(pane.systemLevelRow()->isChecked());
  EXPECT_FALSE(pane.customPageRow()->isChecked());
  EXPECT_FALSE(pane.fileRow()->isVisible());
  EXPECT_FALSE(pane.blockedList()->isVisible());
  EXPECT_TRUE(pane.addBlockedButton()->isVisible());
  EXPECT_FALSE(pane.applyStrip()->isVisible());
  // Each of the first ten category rows starts unmarked.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(pane.categories()->isMarked(i));
}

TEST_F(WebsitesPaneFlow, WhatABrowserCouldNotBlockShowsUnderTheSwitchesWhileThereIsAny) {
  test::FakeBrowserControl browsers;
  // A second model and pane, built with the fake browser control that the fixture's model lacks,
  // so the browser status label can appear.
  WebsitesBlockerSettingsViewModel withBrowsers{file.state, globalBlocker, picker, alerts, &browsers};
  WebsitesBlockerSettingsView shown{withBrowsers};
  shown.resize(560, 900);
  shown.show();
  QLabel* status = shown.browserStatus();
  EXPECT_FALSE(status->isVisible());

  // One browser reports 312 entries it could not apply, and the label names both the count and the
  // browser.
  browsers.sayUnapplied({{"Chromium", 312}});
  EXPECT_TRUE(status->isVisible());
  EXPECT_EQ(status->text(), QStringLiteral("312 entries could not be blocked in Chromium."));
  // Plain text keeps a browser name shown as written, never read as markup.
  EXPECT_EQ(status->textFormat(), Qt::PlainText);
  EXPECT_FALSE(status->accessibleName().isEmpty());
  // The label takes Tab focus and has an accessible name, so keyboard and screen-reader users can
  // reach it.
  EXPECT_TRUE(status->focusPolicy() & Qt::TabFocus);

  // Blocking at system level still blocks them: the pane says so as soon as it is on.
  click(shown.enableRow()->control());
  // The enable switch was just turned on, which the system-level switch needs before it takes a
  // click. With both on, the label mentions the system level.
  click(shown.systemLevelRow()->control());
  EXPECT_TRUE(status->text().contains(QStringLiteral("system level"))) << status->text().toStdString();

  // An empty report hides the label again.
  browsers.sayUnapplied({});
  EXPECT_FALSE(status->isVisible());
}

TEST_F(WebsitesPaneFlow, SwitchesWriteTheFileAndApplyAppliesOnce) {
  // Blocking off: its system-level choice is dimmed and takes no click.
  EXPECT_FALSE(pane.systemLevelRow()->isEnabled());
  // This click on the dimmed row must store nothing.
  click(pane.systemLevelRow()->control());
  EXPECT_FALSE(file.stored().websiteBlockerSettings.blockAtSystemLevel);
  click(pane.enableRow()->control());
  EXPECT_TRUE(file.stored().websiteBlockerSettings.isEnabled);
  EXPECT_TRUE(pane.systemLevelRow()->isEnabled());
  click(pane.systemLevelRow()->control());
  EXPECT_TRUE(file.stored().websiteBlockerSettings.blockAtSystemLevel);
  ASSERT_TRUE(pane.applyStrip()->isVisible());
  // The height is taken while the apply strip still shows. Once Apply hides the strip and events
  // are processed, the scroll area grows by exactly the strip's height.
  const int scrollHeight = pane.scrollArea()->height();

  click(pane.applyButton());
  // The journal holds a single entry, so Apply ran the global blocker once.
  EXPECT_EQ(applied, test::Journal{"websites applied"});
  EXPECT_FALSE(pane.applyStrip()->isVisible());
  QApplication::processEvents();
  EXPECT_EQ(pane.scrollArea()->height(), scrollHeight + WebsitesBlockerSettingsView::kApplyStripHeight);

  // A change made elsewhere shows in the pane and offers to apply it.
  QSignalSpy changes(&file.state, &core::AppState::settingsChanged);
  // The spy is made just before this outside edit, so a count of 1 is that edit alone.
  file.state.editSettings([](core::Settings& s) { s.websiteBlockerSettings.isEnabled = false; });
  EXPECT_FALSE(pane.enableRow()->isChecked());
  EXPECT_EQ(changes.count(), 1);  // the refresh wrote nothing back
  // The file now differs from what was applied, so the strip offers Apply again while the journal
  // stays at one entry.
  EXPECT_TRUE(pane.applyStrip()->isVisible());
  EXPECT_EQ(applied.size(), 1u);
}

TEST_F(WebsitesPaneFlow, TypingStoresAsTypedIntoTheSameFieldAndRowsKeepTheirText) {
  // Each click adds an empty row and stores it at once as an empty string.
  click(pane.addBlockedButton());
  click(pane.addBlockedButton());
  click(pane.addBlockedButton());
  const auto& rows = model.domains(WebsitesBlockerSettingsViewModel::DomainList::toBlock);
  ASSERT_EQ(rows.size(), 3u);
  const core::Uuid first = rows[0].id(), middle = rows[1].id(), last = rows[2].id();
  EXPECT_EQ(storedBlocked(), (std::vector<std::string>{"", "", ""}));

  // Fields are looked up by row id, not by position.
  QLineEdit* field = pane.blockedList()->field(first);
  ASSERT_NE(field, nullptr);
  field->setFocus();
  // Typed with a leading space and capitals; the stored value later keeps both.
  QTest::keyClicks(field, " News.COM");
  EXPECT_EQ(pane.blockedList()->field(first), field);  // never rebuilt while typing
  // Nine characters were typed, so the cursor sits at 9. Left moves it to 8, the X lands before
  // the final M, and the cursor ends at 9.
  EXPECT_EQ(field->cursorPosition(), 9);
  QTest::keyClick(field, Qt::Key_Left);
  QTest::keyClicks(field, "X");
  EXPECT_EQ(field->text(), " News.COXM");
  EXPECT_EQ(field->cursorPosition(), 9);  // right after the X, not at the end
  QTest::keyClicks(pane.blockedList()->field(middle), "b.com");
  QTest::keyClicks(pane.blockedList()->field(last), "c.com");
  // Stored as typed once each edit is finished, not per keystroke.
  EXPECT_EQ(storedBlocked(), (std::vector<std::string>{"", "", ""}));
  // Return finishes each edit, and that is what stores the three values.
  for (const core::Uuid& id : {first, middle, last}) QTest::keyClick(pane.blockedList()->field(id), Qt::Key_Return);

  // A pasted line break never reaches the settings.
  pane.blockedList()->field(last)->selectAll();
  // The last field's text is replaced by two lines. After Return, the stored third value is still
  // c.com.
  pane.blockedList()->field(last)->insert("d.com\ne.com");
  QTest::keyClick(pane.blockedList()->field(last), Qt::Key_Return);
  EXPECT_EQ(storedBlocked(), (std::vector<std::string>{" News.COXM", "b.com", "c.com"}));

  QLineEdit* lastField = pane.blockedList()->field(last);
  // The remove button is found by walking two parents up from the field to its row, so this lookup
  // depends on that nesting.
  auto* removeMiddle =
      pane.blockedList()->field(middle)->parentWidget()->parentWidget()->findChild<panes::SymbolButton*>();
  ASSERT_NE(removeMiddle, nullptr);
  click(removeMiddle);
  EXPECT_EQ(storedBlocked(), (std::vector<std::string>{" News.COXM", "c.com"}));
  // Removing the middle row leaves the other two fields as the same widget objects, and the
  // removed row's lookup gives null.
  EXPECT_EQ(pane.blockedList()->field(first), field);
  EXPECT_EQ(pane.blockedList()->field(last), lastField);
  EXPECT_EQ(pane.blockedList()->field(middle), nullptr);
}

TEST_F(WebsitesPaneFlow, AnEntryThatIsNoDomainSaysSoUnderItsFieldAndApplyIsRefused) {
  using List = WebsitesBlockerSettingsViewModel::DomainList;
  click(pane.enableRow()->control());
  // Eight blocked rows put the last one far down the pane; one allowed row is added for the later
  // check.
  for (int i = 0; i < 8; ++i) click(pane.addBlockedButton());
  click(pane.addWhitelistButton());
  const auto rows = model.domains(List::toBlock);
  // The good entry is the first row and the bad one is the eighth.
  const core::Uuid good = rows[0].id(), bad = rows[7].id();
  const core::Uuid allowed = model.domains(List::whitelist)[0].id();
  QTest::keyClicks(pane.blockedList()->field(good), "news.example");
  QTest::keyClick(pane.blockedList()->field(good), Qt::Key_Return);
  QLineEdit* field = pane.blockedList()->field(bad);
  field->setFocus();
  QTest::keyClicks(field, "not a domain");
  // Nothing is said while the entry is being typed; once the field is left, under it.
  QLabel* error = pane.blockedList()->errorLabel(bad);
  ASSERT_NE(error, nullptr);
  // The error stays hidden while the field still has focus and the edit is unfinished.
  EXPECT_FALSE(error->isVisible());
  QTest::keyClick(field, Qt::Key_Return);
  // Events are processed so the label's show takes effect before visibility is checked.
  QApplication::processEvents();
  EXPECT_TRUE(error->isVisible()) << error->isHidden() << " " << error->text().toStdString() << " "
                                  << field->text().toStdString() << " " << pane.blockedList()->isVisible();
  EXPECT_EQ(error->text(), "Please enter a valid domain (e.g., youtube.com) or URL.");
  EXPECT_FALSE(pane.blockedList()->errorLabel(good)->isVisible());
  EXPECT_GT(error->mapTo(pane.blockedList(), QPoint()).y(), field->mapTo(pane.blockedList(), QPoint()).y())
      << "under its field";

  // Apply is refused while it stands, and the entry at fault is brought into view, ready to correct.
  pane.scrollArea()->verticalScrollBar()->setValue(0);
  field->clearFocus();
  click(pane.applyButton());
  EXPECT_TRUE(applied.empty());
  // Neither its finished edit nor the refused Apply stored it; the good entry is stored.
  EXPECT_EQ(storedBlocked(), (std::vector<std::string>{"news.example", "", "", "", "", "", "", ""}));
  EXPECT_TRUE(pane.applyStrip()->isVisible());
  QApplication::processEvents();
  // The error label's rectangle, in viewport coordinates, must lie wholly inside the viewport.
  const QRect shown(error->mapTo(pane.scrollArea()->viewport(), QPoint()), error->size());
  EXPECT_TRUE(pane.scrollArea()->viewport()->rect().contains(shown)) << "scrolled into view";
  EXPECT_TRUE(field->hasFocus());

  // The allowed list is checked the same way; blank entries are nothing to refuse.
  EXPECT_EQ(WebsitesBlockerSettingsViewModel::entryError("https://youtube.com/shorts"), QString());
  EXPECT_EQ(WebsitesBlockerSettingsViewModel::entryError("   "), QString());
  EXPECT_NE(WebsitesBlockerSettingsViewModel::entryError("youtube"), QString());
  // The allowed list now holds a bad entry. Selecting all before typing turns the bad blocked
  // field into a valid URL.
  QTest::keyClicks(pane.whitelist()->field(allowed), "no way");
  field->selectAll();
  QTest::keyClicks(field, "https://example.org/path");
  EXPECT_FALSE(model.applyConfiguration());
  // With the blocked list all valid, the first invalid entry reported is the allowed row.
  EXPECT_EQ(model.firstInvalidEntry(), std::make_optional(std::pair{List::whitelist, allowed}));
  pane.whitelist()->field(allowed)->clear();
  QTest::keyClicks(pane.whitelist()->field(allowed), "docs.example");
  // Neither the corrected allowed entry nor the URL got a Return, yet both are stored once Apply
  // succeeds, and the blocked row's error is hidden again.
  click(pane.applyButton());
  EXPECT_EQ(applied, test::Journal{"websites applied"});
  EXPECT_FALSE(pane.blockedList()->errorLabel(bad)->isVisible());
  EXPECT_EQ(storedBlocked().back(), "https://example.org/path");
  EXPECT_EQ(file.stored().websiteBlockerSettings.domainsWhitelist.at(0).value, "docs.example");
}

TEST_F(WebsitesPaneFlow, CategoriesAndBlockAllToggleByTappingTheirRows) {
  // Rows are clicked as 2, then 0. The stored list keeps that click order, not the order in which
  // the categories stand.
  click(pane.categories()->categoryRow(2));
  click(pane.categories()->categoryRow(0));
  click(pane.categories()->blockAllRow());
  const auto& names = core::PredefinedCategories::categories();
  auto stored = file.stored().websiteBlockerSettings;
  EXPECT_EQ(stored.selectedCategories, (std::vector<std::string>{names[2].name(), names[0].name()}));
  EXPECT_TRUE(stored.blockAllWebsites);
  EXPECT_TRUE(pane.categories()->isMarked(0));
  EXPECT_FALSE(pane.categories()->isMarked(1));
  EXPECT_TRUE(pane.categories()->isBlockAllMarked());
  // Clicking category 2 again removes it from the stored list.
  click(pane.categories()->categoryRow(2));  // still operable with "Block all websites" on
  EXPECT_EQ(file.stored().websiteBlockerSettings.selectedCategories, std::vector<std::string>{names[0].name()});
}

// The same rows as check boxes: named, checked as marked, in the Tab order, Space toggles.
TEST_F(WebsitesPaneFlow, CategoriesAndBlockAllAreCheckBoxesTheKeysToggle) {
  // The pane must be shown and active for focus and key events to land.
  ASSERT_TRUE(test::showActive(pane));
  WebsiteCategoriesView* categories = pane.categories();
  const auto& names = core::PredefinedCategories::categories();
  struct Row {
    QWidget* widget;
    QString name;
    std::function<bool()> marked;
  };
  // The "Block all websites" row comes first, then one row per predefined category, with its title
  // as the expected accessible name.
  std::vector<Row> rows = {
      {categories->blockAllRow(), "Block all websites", [&] { return categories->isBlockAllMarked(); }}};
  // Each getter captures its index by value, so it reads its own row when called later.
  for (int i = 0; i < int(names.size()); ++i)
    rows.push_back({categories->categoryRow(i), QString::fromStdString(categoryTitle(names[size_t(i)].name())),
                    [categories, i] { return categories->isMarked(i); }});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name.toStdString());
    EXPECT_EQ(test::accessibleRole(row.widget), QAccessible::CheckBox);
    EXPECT_EQ(test::accessibleName(row.widget), row.name);
    EXPECT_TRUE(test::accessibleState(row.widget).checkable);
    // What tells a screen reader it is a box to check where the bus carries no "checkable" state.
    EXPECT_TRUE(test::hasToggleAction(row.widget));
    EXPECT_TRUE(row.widget->focusPolicy() & Qt::TabFocus);
    // Two Space presses on a focused row: the first marks it and the second clears it, and the
    // accessible checked state must follow each time.
    for (bool expected : {true, false}) {
      row.widget->setFocus(Qt::TabFocusReason);
      QTest::keyClick(row.widget, Qt::Key_Space);
      EXPECT_EQ(row.marked(), expected);
      EXPECT_EQ(test::accessibleState(row.widget).checked, expected);
    }
  }
  // The toggle a screen reader offers works as Space does.
  test::accessible(categories->categoryRow(1))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The press action just sent marks row 1, and the toggle action below clears it; both are
  // written to the file.
  EXPECT_EQ(file.stored().websiteBlockerSettings.selectedCategories, std::vector<std::string>{names[1].name()});
  test::accessible(categories->categoryRow(1))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(file.stored().websiteBlockerSettings.selectedCategories.empty());
  // Tab walks the categories in the order they stand.
  categories->categoryRow(0)->setFocus(Qt::TabFocusReason);
  // Focus is set with a Tab reason, and Tab must then move it to the next category row.
  QTest::keyClick(categories->categoryRow(0), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), categories->categoryRow(1));
}

TEST_F(WebsitesPaneFlow, AFocusedCategoryShowsItsRingInBothLooks) {
  for (auto look : {ui::Appearance::Light, ui::Appearance::Dark}) {
    SCOPED_TRACE(test::appearanceName(look));
    // The appearance holds for this loop pass only.
    test::KitAppearance kit{look};
    ASSERT_TRUE(test::showActive(pane));
    QWidget* row = pane.categories()->categoryRow(1);
    row->setFocus(Qt::TabFocusReason);
    // An 80-pixel vertical margin keeps the space above the row, where the ring is drawn, inside
    // the viewport.
    pane.scrollArea()->ensureWidgetVisible(row, 0, 80);
    QCoreApplication::processEvents();
    const ui::FocusRing* ring = ui::FocusRing::of(row);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isShown());
    const QImage image = pane.grab().toImage();
    // The saved crop runs 12 pixels past each side of the row and 60 above and below it.
    const QRect area(row->mapTo(&pane, QPoint(-12, -60)), QSize(row->width() + 24, row->height() + 120));
    test::saveForReview(image.copy(area),
                        QStringLiteral("websites_category_focus_%1").arg(QLatin1String(test::appearanceName(look))));
    // The ring stands out from what it is drawn on.
    const QPoint onRing = row->mapTo(&pane, QPoint(row->width() / 2, -ui::FocusRing::kGap - 1));
    const QPoint beside = row->mapTo(&pane, QPoint(row->width() / 2, -ui::FocusRing::kGap - 6));
    EXPECT_GT(ui::contrastRatio(image.pixelColor(onRing), image.pixelColor(beside)), 1.5);
  }
}

TEST_F(WebsitesPaneFlow, TheShieldPageRowShowsTheChosenAddress) {
  // The enable switch goes first, since the custom-page row is dimmed while blocking is off.
  click(pane.enableRow()->control());  // dimmed while blocking is off
  click(pane.customPageRow()->control());
  ASSERT_TRUE(pane.fileRow()->isVisible());
  EXPECT_EQ(pane.fileLabel()->text(), "No file chosen");
  EXPECT_EQ(pane.fileLabel()->textFormat(), Qt::PlainText);
  // The file name holds markup characters, to show that the label prints them as text and the
  // stored address percent-encodes them.
  const fs::path page = test::makeTempDir("shield") / "<b>page.html";
  test::writeFile(page, "<p>Back to work</p>");
  picker.choices = {page};
  click(pane.browseButton());
  const std::string address = file.stored().websiteBlockerSettings.customRedirectURL;
  EXPECT_TRUE(address.starts_with("file:///")) << address;
  // The angle brackets are stored as %3C and %3E.
  EXPECT_NE(address.find("/%3Cb%3Epage.html"), std::string::npos) << address;
  // Shown by the file's own name, as typed (plain text, decoded); the whole path in its tooltip.
  EXPECT_EQ(pane.fileLabel()->text(), "<b>page.html");
  // The tooltip carries the full path, HTML-escaped.
  EXPECT_TRUE(pane.fileLabel()->toolTip().contains(QString::fromStdString(page.string()).toHtmlEscaped()));
  EXPECT_FALSE(pane.pageProblem()->isVisible());

  // A page longer than the browsers take: the pane says so, not the log alone.
  const fs::path longPage = page.parent_path() / "<i>saved.html";
  // One byte over the limit BlockingPage allows.
  test::writeFile(longPage, std::string(BlockingPage::maxPageBytes() + 1, 'a'));
  picker.choices = {longPage};
  click(pane.browseButton());
  ASSERT_TRUE(pane.pageProblem()->isVisible());
  EXPECT_EQ(pane.pageProblem()->text(),
            "<i>saved.html is larger than 1 MiB, so browsers show Norv's own blocking page instead.");
  EXPECT_EQ(pane.pageProblem()->textFormat(), Qt::PlainText);

  // Switching the custom page off hides the file row and the problem note but keeps the stored
  // address.
  click(pane.customPageRow()->control());
  EXPECT_FALSE(pane.fileRow()->isVisible());
  EXPECT_FALSE(pane.pageProblem()->isVisible()) << "no page of the user's in use";
  EXPECT_NE(file.stored().websiteBlockerSettings.customRedirectURL, "");  // kept while off
}

// Writes a minimal entry into the test home's applications folder, the only data folder
// AppsPaneFlow searches, and returns its path for the picker.
fs::path installApp(const std::string& id, const std::string& name) {
  const fs::path apps = test::homeDir() / ".local/share/applications";
  fs::create_directories(apps);
  test::writeFile(apps / (id + ".desktop"), "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=false\n");
  return apps / (id + ".desktop");
}

struct AppsPaneFlow : ::testing::Test {
  test::SettingsFile file;
  test::QueuedPicker picker;
  test::FakeAlertManager alerts;
  // Only the test home's local data folder is searched; the second list is left empty.
  BlockedApplicationsSettingsViewModel model{file.state, picker, alerts,
                                             ui::appicon::SearchPaths{{test::homeDir() / ".local/share"}, {}}};
  BlockedApplicationsSettingsView pane{model};

  void SetUp() override {
    pane.resize(560, 600);
    pane.show();
  }
};

TEST_F(AppsPaneFlow, BlockingAndRemovingAnAppGoesThroughTheFile) {
  EXPECT_TRUE(pane.emptyState()->isVisible());
  // The system-level switch is dimmed while blocking is off.
  EXPECT_FALSE(pane.systemLevelRow()->control()->isEnabled());

  // There are four picks: two applications, a cancelled pick, then the app's own entry. Two rows
  // are stored and a single alert shows.
  picker.choices = {
      installApp("org.example.Writer", "Writer"),
      installApp("org.example.averyveryverylongidentifierthatgoesonandonandonandonwithoutanyendinsightatallforreal."
                 "Application",
                 "Long"),
      std::nullopt, installApp("com.brindlelabs.norv", "Norv")};
  for (int i = 0; i < 4; ++i) click(pane.blockAppButton());
  const auto stored = file.stored().blockedApplicationsSettings.blockedApps;
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].name, "Writer");
  EXPECT_EQ(stored[0].desktopId, "org.example.Writer");
  ASSERT_EQ(alerts.shown().size(), 1u);  // Norv itself
  EXPECT_FALSE(pane.emptyState()->isVisible());
  ASSERT_EQ(pane.rows().size(), 2);
  // Events are processed so the identifier label has its final width before its shortened text is
  // checked.
  QApplication::processEvents();
  EXPECT_TRUE(pane.rows()[1]->identifierLabel()->text().contains(QChar(0x2026)));  // shortened in the middle

  click(pane.enableRow()->control());
  EXPECT_TRUE(pane.systemLevelRow()->control()->isEnabled());
  click(pane.systemLevelRow()->control());
  // Turning blocking back off dims the system-level switch but keeps it checked and stored.
  click(pane.enableRow()->control());
  EXPECT_FALSE(pane.systemLevelRow()->control()->isEnabled());
  EXPECT_TRUE(pane.systemLevelRow()->isChecked());
  EXPECT_TRUE(file.stored().blockedApplicationsSettings.blockAtSystemLevel);

  // The first removal moves the remaining row to index 0, so the same index is clicked twice.
  click(pane.rows()[0]->removeButton());
  click(pane.rows()[0]->removeButton());
  EXPECT_TRUE(file.stored().blockedApplicationsSettings.blockedApps.empty());
  EXPECT_TRUE(pane.emptyState()->isVisible());
}

}  // namespace
}  // namespace norv::blocking
