// The settings window from the keyboard and through a screen reader's eyes:
// the sidebar as a list of page tabs, the keys that move and open them.
#include "breaks/views/BreaksSettingsView.h"
#include "panes/PaneWidgets.h"
#include "settings/views/GeneralSettingsView.h"
#include "settings/views/SettingsView.h"
#include "tests/settings/support/SettingsWindowFixture.h"
#include "tests/ui/Accessibility.h"
#include "tests/ui/KitTesting.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Controls.h"
#include "ui/controls/FocusRing.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace norv::settings {
namespace {

// Fixture members are initialised in declaration order, so `fakes` exists before `panes` reads its
// services, and `panes` exists before the view's factory lambda can call `panes.make` for the pane
// it is about to show.
struct SettingsKeys : ::testing::Test {
  test::PaneFakes fakes;
  SettingsPanes panes{fakes.services()};
  SettingsView view{[this](TabType tab) { return panes.make(tab); }, test::PaneFakes::accountPicture()};

  // Sizes the view and makes it the active window, so keyboard focus and the key clicks sent by
  // `QTest` reach its widgets; the tests that only query accessibility skip it.
  void showActive() {
    view.resize(900, 700);
    ASSERT_TRUE(test::showActive(view));
  }
  // True only for a non-null widget inside the pane currently shown; a null focus widget counts as
  // outside.
  bool inPane(QWidget* widget) const { return widget && view.pane()->isAncestorOf(widget); }
};

// The rows' common parent is what a screen reader sees as the tab list; each row must be a
// selectable, focusable tab named by its title, and at start only the general row is selected.
TEST_F(SettingsKeys, SidebarRowsArePageTabsThatShowWhichIsOpen) {
  EXPECT_EQ(test::accessibleRole(view.row(TabType::generalSettings)->parentWidget()), QAccessible::PageTabList);
  for (TabType tab : kAllTabs) {
    SCOPED_TRACE(title(tab).toStdString());
    SidebarRow* row = view.row(tab);
    EXPECT_EQ(test::accessibleRole(row), QAccessible::PageTab);
    EXPECT_EQ(test::accessibleName(row), title(tab));
    EXPECT_TRUE(test::accessibleState(row).selectable);
    EXPECT_TRUE(test::accessibleState(row).focusable);
    EXPECT_EQ(test::accessibleState(row).selected, tab == TabType::generalSettings);
    ASSERT_TRUE(test::hasPressAction(row));
  }
  // The press action opens the pane, as a click does.
  test::accessible(view.row(TabType::curfew))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The accessible press action on the curfew row must leave curfew open and selected, and general
  // no longer selected, just as a mouse click would.
  EXPECT_EQ(view.selectedTab(), TabType::curfew);
  EXPECT_TRUE(test::accessibleState(view.row(TabType::curfew)).selected);
  EXPECT_FALSE(test::accessibleState(view.row(TabType::generalSettings)).selected);
}

// Up and Down only move focus between rows and stop at either end; Home and End jump to the first
// and last rows; Return, Enter and Space open the focused row.
TEST_F(SettingsKeys, ArrowsMoveThroughTheRowsAndReturnOrSpaceOpensOne) {
  showActive();
  view.row(TabType::generalSettings)->setFocus(Qt::TabFocusReason);
  // One key press, the row expected to hold focus after it, and the tab expected open after it.
  struct Step {
    Qt::Key key;
    TabType focused;
    TabType open;
  };
  // Traced from the general row: two Downs reach breaks while general stays open, and Return opens
  // breaks. Three Ups stop at general, where the third changes nothing. End reaches account and a
  // further Down stays there. Space opens account, Home returns to general, and Enter opens it.
  const Step steps[] = {
      {Qt::Key_Down, TabType::deepWorkSessions, TabType::generalSettings},  // moves, opens nothing
      {Qt::Key_Down, TabType::breaks, TabType::generalSettings},
      {Qt::Key_Return, TabType::breaks, TabType::breaks},
      {Qt::Key_Up, TabType::deepWorkSessions, TabType::breaks},
      {Qt::Key_Up, TabType::generalSettings, TabType::breaks},
      {Qt::Key_Up, TabType::generalSettings, TabType::breaks},  // stays at the top
      {Qt::Key_End, TabType::account, TabType::breaks},
      {Qt::Key_Down, TabType::account, TabType::breaks},  // and at the bottom
      {Qt::Key_Space, TabType::account, TabType::account},
      {Qt::Key_Home, TabType::generalSettings, TabType::account},
      {Qt::Key_Enter, TabType::generalSettings, TabType::generalSettings},
  };
  // Each key goes to whichever widget holds focus now, so every step starts where the previous one
  // left focus, and the table's order matters.
  for (const Step& step : steps) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), step.key);
    // `QTest::toString` hands back a `new[]`-allocated string; the `unique_ptr<char[]>` frees it
    // after the trace has copied it.
    SCOPED_TRACE(std::unique_ptr<char[]>(QTest::toString(step.key)).get());
    EXPECT_EQ(QApplication::focusWidget(), view.row(step.focused)) << title(step.focused).toStdString();
    EXPECT_EQ(view.selectedTab(), step.open);
    // `FocusRing::of` can give null for a widget without a ring; the check treats that the same as
    // a ring that is not shown.
    const ui::FocusRing* ring = ui::FocusRing::of(view.row(step.focused));
    EXPECT_TRUE(ring && ring->isShown());
  }
}

TEST_F(SettingsKeys, TheSidebarIsOneTabStopBeforeThePane) {
  showActive();
  // The pane switch is only settled after events are processed, so focus is placed on the curfew
  // row afterwards.
  view.select(TabType::curfew);
  QCoreApplication::processEvents();  // the new pane shows
  view.row(TabType::curfew)->setFocus(Qt::TabFocusReason);
  // Tab leaves the sidebar for the pane's first control at once.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // If Tab left nothing focused, the failure message says "nothing" instead of describing a
  // widget.
  QWidget* first = QApplication::focusWidget();
  ASSERT_TRUE(inPane(first)) << (first ? test::describeAccessible(first) : "nothing");
  // And Shift+Tab comes back to the open pane's row.
  QTest::keyClick(first, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), view.row(TabType::curfew));
  // Tab goes round the whole window and reaches the sidebar again.
  for (int i = 0; i < 200 && QApplication::focusWidget() != view.row(TabType::curfew); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // A focus stop whose parent is the sidebar's parent is another sidebar row; any such stop
    // other than curfew's row breaks the one-stop rule. The loop's bound of 200 presses ends a
    // focus cycle that never comes back, and the check after the loop then fails.
    const bool sidebar = QApplication::focusWidget()->parentWidget() == view.row(TabType::curfew)->parentWidget();
    EXPECT_TRUE(!sidebar || QApplication::focusWidget() == view.row(TabType::curfew)) << "one sidebar stop";
  }
  EXPECT_EQ(QApplication::focusWidget(), view.row(TabType::curfew));
}

TEST_F(SettingsKeys, TheFocusedRowShowsItsRingInBothLooks) {
  for (auto look : {ui::Appearance::Light, ui::Appearance::Dark}) {
    SCOPED_TRACE(test::appearanceName(look));
    // Each look gets its own scoped appearance on the same view; `showActive` is called again so
    // focus works after the change of look.
    test::KitAppearance kit{look};
    showActive();
    view.row(TabType::generalSettings)->setFocus(Qt::TabFocusReason);
    // Down from the general row moves focus to the deep work row, whose ring is then looked for in
    // the grabbed image.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCoreApplication::processEvents();
    const QImage image = view.grab().toImage();
    // Only the sidebar strip, 260 pixels high, is kept for review.
    test::saveForReview(image.copy(0, 0, SettingsView::kSidebarWidth, 260),
                        QStringLiteral("settings_sidebar_focus_%1").arg(QLatin1String(test::appearanceName(look))));
    // The ring is drawn in the accent colour just outside the focused row.
    SidebarRow* row = view.row(TabType::deepWorkSessions);
    // The sampled pixel lies `kGap + 1` pixels left of the row's edge at mid-height, mapped into
    // view coordinates. A contrast above 1.5 against the page background means something is drawn
    // there.
    const QPoint left = row->mapTo(&view, QPoint(-ui::FocusRing::kGap - 1, row->height() / 2));
    EXPECT_GT(ui::contrastRatio(image.pixelColor(left), ui::backgroundColor()), 1.5);
  }
}

// Every pane opened by keys alone, every control Tab reaches in it: each has a role and a name a
// screen reader can say.
TEST_F(SettingsKeys, EveryControlTabReachesHasARoleAndAName) {
  showActive();
  view.row(TabType::generalSettings)->setFocus(Qt::TabFocusReason);
  QWidget* sidebar = view.row(TabType::generalSettings)->parentWidget();
  // Reaches each tab by keys alone: Home to the top, then up to 20 Downs until the tab's row has
  // focus, then Return to open it. Then up to 300 Tabs walk the pane until focus comes back to the
  // sidebar, and each control met is recorded if it has no role or a blank name.
  const auto walk = [&](const char* settings) {
    for (TabType tab : kAllTabs) {
      SCOPED_TRACE(title(tab).toStdString() + ", " + settings);
      // Focus is on a sidebar row here: general at the first call, and afterwards wherever the
      // previous pane's Tab round returned to the sidebar.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
      for (int i = 0; i < 20 && QApplication::focusWidget() != view.row(tab); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
      ASSERT_EQ(QApplication::focusWidget(), view.row(tab));
      QTest::keyClick(view.row(tab), Qt::Key_Return);
      QCoreApplication::processEvents();  // the new pane shows
      ASSERT_EQ(view.selectedTab(), tab);
      std::string problems;
      int reached = 0;
      for (int i = 0; i < 300; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // Coming back to the sidebar ends this pane's round, and the sidebar widget itself is not
        // counted in `reached`.
        if (sidebar->isAncestorOf(focused)) break;
        ++reached;
        const QAccessible::Role role = test::accessibleRole(focused);
        // A `Client` role is treated like no role at all.
        const bool roleless = role == QAccessible::NoRole || role == QAccessible::Client;
        if (roleless || test::accessibleName(focused).trimmed().isEmpty())
          problems += test::describeAccessible(focused) + "\n";
      }
      // Collecting every problem into one string reports all unnamed controls of a pane at once,
      // one description per line.
      EXPECT_EQ(problems, "");
      EXPECT_GT(reached, 0) << "Tab reaches the pane";
    }
  };
  // The first pass runs over the defaults. The second runs after the store update, so controls
  // that only show with a feature on or a list entry present are walked too.
  walk("as first installed");
  // Every feature on, with entries in its lists: the panes show all their controls.
  fakes.store.update([](core::Settings& s) {
    // Each list gets one entry with a fresh id, so the panes build their per-entry rows and those
    // rows join the Tab order.
    s.breakSettings.isEnabled = true;
    s.postureMonitoringSettings.isEnabled = true;
    s.websiteBlockerSettings.isEnabled = true;
    s.websiteBlockerSettings.useCustomWebsiteShieldPage = true;
    s.websiteBlockerSettings.domainsToBlock.emplace_back(core::Uuid::random(), "example.com");
    s.websiteBlockerSettings.domainsWhitelist.emplace_back(core::Uuid::random(), "docs.example.com");
    s.blockedApplicationsSettings.isEnabled = true;
    s.blockedApplicationsSettings.blockedApps.emplace_back(core::Uuid::random(), "Blocked", "org.norv.Blocked");
    s.curfewSettings.isEnabled = true;
    s.websiteAllowanceSettings.isEnabled = true;
  });
  walk("every feature on");
}

// What a due break waits for: three switches, on by default, each named, reached by Tab and turned by Space.
TEST_F(SettingsKeys, TheBreaksWaitSwitchesAreNamedReachedByTabAndTurnedBySpace) {
  // Breaks are switched on first, so the wait switches are enabled and Tab can reach them.
  fakes.state.editSettings([](core::Settings& s) { s.breakSettings.isEnabled = true; });
  showActive();
  view.select(TabType::breaks);
  QCoreApplication::processEvents();
  // `qobject_cast` gives null if the open pane is not the breaks view, and the test stops there.
  auto* pane = qobject_cast<breaks::BreaksSettingsView*>(view.pane());
  ASSERT_NE(pane, nullptr);
  using WaitsMember = bool core::BreakSettings::*;
  // Each row pairs the accessible name expected for a switch with a pointer to the `BreakSettings`
  // field that switch writes. The field is read back through `breakSettings.*setting`.
  const struct {
    const char* name;
    WaitsMember setting;
  } rows[] = {
      {"Wait while Do Not Disturb is on", &core::BreakSettings::waitsDuringDoNotDisturb},
      {"Wait while a window is full screen", &core::BreakSettings::waitsDuringFullScreen},
      {"Wait during calls", &core::BreakSettings::waitsDuringCalls},
  };
  // The table is in the same order and of the same length as `waitRows()`, so index `i` names the
  // same switch in both.
  ASSERT_EQ(pane->waitRows().size(), qsizetype(std::size(rows)));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    QAbstractButton* control = pane->waitRows()[qsizetype(i)]->control();
    EXPECT_EQ(test::accessibleName(control), QString::fromLatin1(rows[i].name));
    EXPECT_TRUE(control->isChecked()) << "on by default";
    // Focus restarts at the breaks row each time, and up to 40 Tabs are pressed to reach this
    // switch.
    view.row(TabType::breaks)->setFocus(Qt::TabFocusReason);
    bool reached = false;
    for (int tabs = 0; tabs < 40 && !reached; ++tabs) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached = QApplication::focusWidget() == control;
    }
    ASSERT_TRUE(reached) << "Tab reaches it";
    // Space must turn off both the stored field and the switch's checked state.
    QTest::keyClick(control, Qt::Key_Space);
    EXPECT_FALSE(fakes.state.settings().breakSettings.*rows[i].setting);
    EXPECT_FALSE(control->isChecked());
    // Switches earlier in the table were turned off in earlier rounds, so only the later ones are
    // checked to still be on. This shows that each Space writes its own field alone.
    for (std::size_t other = 0; other < std::size(rows); ++other)
      if (other > i) {
        EXPECT_TRUE(fakes.state.settings().breakSettings.*rows[other].setting) << rows[other].name;
      }
  }
  // With breaks off, they are kept, dimmed.
  fakes.state.editSettings([](core::Settings& s) { s.breakSettings.isEnabled = false; });
  // After breaks are turned off, the same rows are still in the pane but disabled.
  for (panes::SwitchRow* row : pane->waitRows()) EXPECT_FALSE(row->isEnabled());
}

}  // namespace
}  // namespace norv::settings
