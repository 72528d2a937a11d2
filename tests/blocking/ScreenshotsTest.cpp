// Renders the panes and dialogs with content, light and dark, for review.
#include "allowances/AddAllowanceListViewModel.h"
#include "allowances/AddWebsiteAllowanceViewModel.h"
#include "allowances/WebsiteAllowanceSettingsViewModel.h"
#include "allowances/views/AllowanceDialogs.h"
#include "allowances/views/AllowanceRows.h"
#include "allowances/views/WebsiteAllowanceSettingsView.h"
#include "blocking/BlockedApplicationsSettingsViewModel.h"
#include "blocking/BlockingPage.h"
#include "blocking/WebsitesBlockerSettingsViewModel.h"
#include "blocking/WebsitesDraft.h"
#include "blocking/views/BlockedApplicationsSettingsView.h"
#include "blocking/views/WebsitesBlockerSettingsView.h"
#include "core/state/AppState.h"
#include "ports/BrowserExtensionCheck.h"
#include "settings/views/SettingsView.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeBrowserControl.h"
#include "tests/support/FakeFocus.h"
#include "tests/support/ScreenFakes.h"
#include "tests/ui/KitTesting.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/effects/Animation.h"

#include <QAbstractButton>
#include <QDialog>
#include <QScrollArea>
#include <QTest>
#include <QVariantAnimation>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace norv::blocking {
namespace {

using ui::Appearance;

// Fixture that gives every test a fresh AppState and the kit in one appearance.
// INSTANTIATE_TEST_SUITE_P below runs each test twice, once Light and once Dark, so every shot
// exists in both.
struct Screenshots : ::testing::TestWithParam<Appearance> {
  core::AppState state;
  // GetParam is usable here because gtest sets the parameter before the fixture is constructed, so
  // the kit is in place before any widget is built.
  test::KitAppearance kit{GetParam()};  // the kit as the app installs it
  // Makes the file name, e.g. "websites_blocker" in Dark gives "screens_websites_blocker_dark", so
  // the two appearance runs never overwrite each other's images.
  std::string name(const std::string& what) const {
    return "screens_" + what + (GetParam() == Appearance::Dark ? "_dark" : "_light");
  }
  // Prepares, shows and renders a widget offscreen and returns the image. The steps run in this
  // order: margins, offscreen attribute, show, flush layout requests, drain events, render. An
  // empty size is passed on unchanged to renderToPng. A null image fails with EXPECT, so the test
  // goes on.
  QImage shoot(QWidget& widget, const std::string& what, QSize size = {}) {
    // A pane with the settings window's inset around it; a dialog has its own margins.
    if (!qobject_cast<QDialog*>(&widget)) {
      const int inset = settings::SettingsView::kPaneInset;
      // Left, top and right take the pane inset; the bottom takes Padding::l instead. Calling
      // shoot twice on one pane sets the same margins again.
      widget.setContentsMargins(inset, inset, inset, int(ui::Padding::l));
    }
    // The widget is shown, polished and laid out like a real window but never appears on screen,
    // so the test runs headless.
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);  // let nested layouts settle first
    // Delivers what the layout pass queued, such as resizes, before the widget is painted.
    QCoreApplication::processEvents();
    QImage image = test::renderToPng(widget, name(what), size, ui::backgroundColor());
    EXPECT_FALSE(image.isNull());
    return image;
  }
};

// A pane with every kind of content: blocking on, a custom page picked, three block entries (one
// left blank), one whitelist entry and two categories.
TEST_P(Screenshots, WebsitesBlockerPane) {
  test::Journal applied;
  test::FakeGlobalWebsiteBlocking globalBlocker{applied};
  test::QueuedPicker picker;
  test::FakeAlertManager alerts;
  WebsitesDraft draft(state, test::makeTempDir("draft") / WebsitesDraft::kFileName);
  WebsitesBlockerSettingsViewModel model(state, globalBlocker, draft, picker, alerts);
  model.setIsEnabled(true);
  model.setUseCustomWebsiteShieldPage(true);
  const fs::path page = test::makeTempDir("shield") / "Back to work.html";
  test::writeFile(page, "<p>Back to work</p>");
  // The picker hands out queued paths, so the choice must be queued before
  // selectCustomRedirectFile asks for it.
  picker.choices = {page};
  model.selectCustomRedirectFile();
  // Each addDomainToBlock appends a row, and back().id() addresses the row just added. The empty
  // string leaves a blank row in the shot.
  for (const char* value : {"youtube.com", "https://news.example.com/today", ""}) {
    model.addDomainToBlock();
    model.setDomainValue(WebsitesBlockerSettingsViewModel::DomainList::toBlock, model.domains({}).back().id(), value);
  }
  model.addWhitelistDomain();
  model.setDomainValue(WebsitesBlockerSettingsViewModel::DomainList::whitelist,
                       model.domains(WebsitesBlockerSettingsViewModel::DomainList::whitelist).back().id(),
                       "docs.example.com");
  // Indexes 0 and 3 require at least four predefined categories.
  model.toggleCategory(core::PredefinedCategories::categories()[0].name());
  model.toggleCategory(core::PredefinedCategories::categories()[3].name());

  WebsitesBlockerSettingsView pane(model);
  pane.resize(560, 400);
  pane.show();
  // Read after show so the scrolled content is polished and laid out.
  const int contentHeight = pane.scrollArea()->widget()->sizeHint().height();
  // The height is the whole content plus the apply strip, e.g. a hint of 900 gives 900 +
  // kApplyStripHeight, so nothing is cut off by scrolling.
  shoot(pane, "websites_blocker", QSize(560, contentHeight + WebsitesBlockerSettingsView::kApplyStripHeight));
  // The same pane cropped to a fixed window height, to show how it looks in a window.
  shoot(pane, "websites_blocker_window", QSize(560, 640));
}

// What the pane says of the browsers: one that runs without Norv's extension, one that cannot take
// every entry; and of an entry longer than every browser keeps, from the file.
TEST_P(Screenshots, WebsitesBlockerPaneNamesTheBrowsersThatCannotBlock) {
  // Fake check that answers at once, inside the call, with a single browser process.
  struct FirefoxWithout : ports::IBrowserExtensionCheck {
    void browsersWithoutExtension(Reply done) override { done({{.pid = 100, .startTicks = 1, .name = "Firefox"}}); }
  } check;
  test::FakeBrowserControl browsers;
  // One browser is introduced and reported unapplied with the value 312.
  browsers.introduce({"Chromium"});
  browsers.sayUnapplied({{"Chromium", 312}});
  test::Journal applied;
  test::FakeGlobalWebsiteBlocking globalBlocker{applied};
  test::QueuedPicker picker;
  test::FakeAlertManager alerts;
  // Saved before the draft and model are built, so the model starts with this entry. The entry is
  // 25 + 3000 = 3025 characters.
  state.editSettings([](core::Settings& s) {
    s.websiteBlockerSettings.domainsToBlock = {
        {core::Uuid::random(), "https://news.example.com/" + std::string(3000, 'p')}};
  });
  WebsitesDraft draft(state, test::makeTempDir("draft") / WebsitesDraft::kFileName);
  // Unlike the other panes, this one gets the browser control and extension check, so it has
  // browsers to report on.
  WebsitesBlockerSettingsViewModel model(state, globalBlocker, draft, picker, alerts, &browsers, &check);
  model.setIsEnabled(true);
  model.addDomainToBlock();
  model.setDomainValue(WebsitesBlockerSettingsViewModel::DomainList::toBlock, model.domains({}).back().id(),
                       "youtube.com");
  WebsitesBlockerSettingsView pane(model);
  pane.resize(560, 400);
  pane.show();
  const int contentHeight = pane.scrollArea()->widget()->sizeHint().height();
  shoot(pane, "websites_blocker_browsers", QSize(560, contentHeight + WebsitesBlockerSettingsView::kApplyStripHeight));
}

// A chosen page too long for the browsers, said under its file's row.
TEST_P(Screenshots, WebsitesBlockerPaneSaysTheChosenPageIsTooLong) {
  test::Journal applied;
  test::FakeGlobalWebsiteBlocking globalBlocker{applied};
  test::QueuedPicker picker;
  test::FakeAlertManager alerts;
  WebsitesDraft draft(state, test::makeTempDir("draft") / WebsitesDraft::kFileName);
  WebsitesBlockerSettingsViewModel model(state, globalBlocker, draft, picker, alerts);
  model.setIsEnabled(true);
  model.setUseCustomWebsiteShieldPage(true);
  const fs::path page = test::makeTempDir("shield") / "Saved from the web.html";
  // One byte more than maxPageBytes(), the smallest file that is over the limit.
  test::writeFile(page, std::string(BlockingPage::maxPageBytes() + 1, ' '));
  picker.choices = {page};
  model.selectCustomRedirectFile();
  WebsitesBlockerSettingsView pane(model);
  pane.resize(1366, 768);
  shoot(pane, "websites_blocker_long_page", QSize(1366, 768));
  // Checked after shoot, because shoot is what shows the pane; a never-shown widget is not
  // visible.
  EXPECT_TRUE(pane.pageProblem()->isVisible());
}

// Writes three .desktop files into a temp data folder and points the model's search paths at it.
// One file has a very long identifier.
TEST_P(Screenshots, ApplicationsBlockerPane) {
  const fs::path data = test::makeTempDir("apps-data");
  fs::create_directories(data / "applications");
  for (const auto& [id, name] : std::vector<std::pair<std::string, std::string>>{
           {"org.example.Writer", "Writer"},
           {"org.example.Chat", "Chat"},
           {"org.example.anapplicationwithaveryveryverylongidentifierindeed.Browser", "Browser"}})
    test::writeFile(data / "applications" / (id + ".desktop"),
                    "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=false\n");
  test::QueuedPicker picker;
  test::FakeAlertManager alerts;
  BlockedApplicationsSettingsViewModel model(state, picker, alerts, ui::appicon::SearchPaths{{data}, {}});
  {
    BlockedApplicationsSettingsView empty(model);
    shoot(empty, "applications_blocker_empty", QSize(560, 460));
  }
  for (const char* id : {"org.example.Writer", "org.example.Chat",
                         "org.example.anapplicationwithaveryveryverylongidentifierindeed.Browser"})
    picker.choices.push_back(data / "applications" / (std::string(id) + ".desktop"));
  // Each call takes the next queued path, so three calls add the three applications in order.
  for (int i = 0; i < 3; ++i) model.selectApplication();
  model.setIsEnabled(true);
  BlockedApplicationsSettingsView pane(model);
  shoot(pane, "applications_blocker", QSize(560, 520));
}

TEST_P(Screenshots, WebsiteAllowancesPane) {
  using Allowance = core::WebsiteAllowanceSettings::WebsiteAllowance;
  using List = core::WebsiteAllowanceSettings::AllowanceList;
  test::FakeAlertManager alerts;
  allowances::WebsiteAllowanceSettingsViewModel model(state, alerts);
  {
    allowances::WebsiteAllowanceSettingsView empty(model);
    shoot(empty, "website_allowances_empty", QSize(560, 640));
  }
  state.editSettings([](core::Settings& s) {
    s.websiteAllowanceSettings.isEnabled = true;
    s.websiteAllowanceSettings.allowances = {Allowance(core::Uuid::random(), "youtube.com", 5400),
                                             Allowance(core::Uuid::random(), "news.example.com", 1800)};
    s.websiteAllowanceSettings.allowanceLists = {
        List(core::Uuid::random(), "Social Media", {"reddit.com", "x.com", "instagram.com"}, 3600),
        List(core::Uuid::random(), "Games", {"chess.com"}, 7200)};
  });
  allowances::WebsiteAllowanceSettingsView pane(model);
  pane.resize(560, 900);
  pane.show();
  // Expanded after show. It requires at least one list, and two were saved.
  pane.listRows()[0]->setExpanded(true);
  shoot(pane, "website_allowances", QSize(560, 900));
}

TEST_P(Screenshots, AllowanceDialogs) {
  test::FakeAlertManager alerts;
  allowances::AddWebsiteAllowanceViewModel website(state, alerts);
  allowances::AddWebsiteAllowanceView websiteDialog(website);
  // The website dialog is shot blank, then again after addAllowance with "youtube", as the error
  // state.
  shoot(websiteDialog, "add_website_allowance");
  website.setNewWebsiteURL("youtube");
  website.addAllowance();
  shoot(websiteDialog, "add_website_allowance_error");

  allowances::AddAllowanceListViewModel add(state, alerts);
  allowances::AddAllowanceListView addDialog(add);
  shoot(addDialog, "add_list_allowance");

  using List = core::WebsiteAllowanceSettings::AllowanceList;
  // An edit model built over an existing list, with a predicate that always returns true.
  allowances::AddAllowanceListViewModel edit(
      state, alerts, List(core::Uuid::random(), "Social Media", {"reddit.com", "x.com", "instagram.com"}, 5400),
      [](const List&) { return true; });
  allowances::AddAllowanceListView editDialog(edit);
  // Differs from the list's reddit.com only in letter case; the shot is named as the error state.
  edit.setNewWebsiteURL("REDDIT.com");
  edit.addWebsiteToList();
  shoot(editDialog, "edit_list_allowance_error");
}

// The name generator adds a suffix, e.g. Appearances/Screenshots.AllowanceDialogs/Dark.
INSTANTIATE_TEST_SUITE_P(Appearances, Screenshots, ::testing::Values(Appearance::Light, Appearance::Dark),
                         [](const auto& shot) { return shot.param == Appearance::Dark ? "Dark" : "Light"; });

}  // namespace
}  // namespace norv::blocking
