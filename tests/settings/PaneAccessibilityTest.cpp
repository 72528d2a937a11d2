// What a screen reader calls the panes' controls: each after its label, drop-down lists by
// what they choose rather than the item they show, text fields by more than their placeholder.
#include "curfew/CurfewSettingsViewModel.h"
#include "curfew/views/CurfewSettingsView.h"
#include "settings/views/FeedbackView.h"
#include "settings/views/GeneralSettingsView.h"
#include "settings/views/SettingsView.h"
#include "settings/views/TroubleshootingView.h"
#include "tests/settings/support/SettingsWindowFixture.h"
#include "tests/ui/Accessibility.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <memory>

namespace norv::settings {
namespace {

// Makes panes through SettingsPanes over the fakes' services.
struct PaneNames : ::testing::Test {
  test::PaneFakes fakes;
  SettingsPanes panes{fakes.services()};
  // Casts the made pane to the expected view type; on a mismatch it fails the test, names the tab,
  // and returns null.
  template <class Pane>
  std::unique_ptr<Pane> make(TabType tab) {
    auto pane = std::unique_ptr<Pane>(qobject_cast<Pane*>(panes.make(tab)));
    EXPECT_TRUE(pane) << title(tab).toStdString();
    return pane;
  }
};

// Each control's accessible name must equal its label. A description is checked only where a case
// gives one, and the auto-restart description only by how it begins.
TEST_F(PaneNames, ControlsAreNamedAfterTheirLabels) {
  auto general = make<GeneralSettingsView>(TabType::generalSettings);
  auto troubleshooting = make<TroubleshootingView>(TabType::troubleshooting);
  auto feedback = make<FeedbackView>(TabType::feedback);
  ASSERT_TRUE(general && troubleshooting && feedback);
  struct Case {
    QWidget* control;
    QString name;
    QString description;
  } cases[] = {
      {general->launchAtLoginSwitch(), "Start at login", "Norv starts when you log in."},
      {general->autoRestartSwitch(), "Restart when quit", {}},
      {general->cameraPicker(), "Camera", "The camera used during breaks and for posture monitoring."},
      {troubleshooting->codeField(), "Support code", {}},
      {feedback->editor(), "Feedback", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(test::accessibleName(c.control), c.name);
    if (!c.description.isEmpty()) {
      EXPECT_EQ(test::accessible(c.control)->text(QAccessible::Description), c.description);
    }
  }
  EXPECT_TRUE(test::accessible(general->autoRestartSwitch())
                  ->text(QAccessible::Description)
                  .startsWith("Norv starts again when it is quit or ended."));
}

// Index 7 gives the two-digit item 07. Each picker must report the combo box role and keep its own
// name rather than the item's. It must expose the item as both value and description and offer a
// press action.
TEST_F(PaneNames, DropDownListsKeepTheirNameAndShowTheirItemAsTheValue) {
  auto curfew = make<curfew::CurfewSettingsView>(TabType::curfew);
  ASSERT_TRUE(curfew);
  using Time = curfew::CurfewSettingsViewModel::Time;
  const std::pair<Time, const char*> cases[] = {{Time::startHour, "Curfew starts, hour"},
                                                {Time::startMinute, "Curfew starts, minute"},
                                                {Time::endHour, "Curfew ends, hour"},
                                                {Time::endMinute, "Curfew ends, minute"}};
  for (const auto& [part, name] : cases) {
    SCOPED_TRACE(name);
    QComboBox* box = curfew->timePicker(part);
    box->setCurrentIndex(7);
    EXPECT_EQ(test::accessibleRole(box), QAccessible::ComboBox);
    EXPECT_EQ(test::accessibleName(box), QString::fromLatin1(name));
    EXPECT_EQ(test::accessible(box)->text(QAccessible::Value), "07");
    EXPECT_EQ(test::accessible(box)->text(QAccessible::Description), "07") << "what a screen reader reads";
    EXPECT_TRUE(test::hasPressAction(box));
  }
}

// A pane's scroll area is no stop of its own: Tab goes from control to control.
TEST_F(PaneNames, NoPaneScrollAreaTakesTab) {
  // Every tab is built fresh, and every scroll area inside it, nested ones included, must refuse
  // focus.
  for (TabType tab : kAllTabs) {
    SCOPED_TRACE(title(tab).toStdString());
    std::unique_ptr<QWidget> pane(panes.make(tab));
    for (auto* area : pane->findChildren<QScrollArea*>()) EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
  }
}

}  // namespace
}  // namespace norv::settings
