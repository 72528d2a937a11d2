/*
 * Checks how installed applications are found and read from desktop entries, and how the
 * blocked-applications view model turns a picked entry into a stored blocked application. Before
 * each test, InstalledApps writes valid, hidden, malformed and shadowed entries into a temporary
 * user folder and a temporary system folder, and its SearchPaths lists the user folder first.
 * AppsPane adds an app state, a queued picker and a fake alert manager, and builds the view model
 * over those same search paths. Each test queues picker choices and then calls selectApplication
 * once per choice.
 */
#include "blocking/BlockedApplicationsSettingsViewModel.h"
#include "core/state/AppState.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/ScreenFakes.h"
#include "tests/support/TestEnvironment.h"
#include "ui/controls/InstalledApplications.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace norv::blocking {
namespace {

// The parent folders are made first because subfolders such as kde, and the user folder's
// applications directory, do not exist in a fresh temporary folder.
void put(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  test::writeFile(file, text);
}

// The extra keys are appended after Exec, so they land in the same [Desktop Entry] group as Name.
std::string entry(const std::string& name, const std::string& extra = {}) {
  return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=/bin/false\n" + extra;
}

// Two data folders, the user's first, with the kinds of entries a desktop holds.
struct InstalledApps : ::testing::Test {
  fs::path user = test::makeTempDir("data-home");
  fs::path system = test::makeTempDir("data-dir");
  // The user folder comes before the system folder, and that order is what lets the user's copies
  // of org.example.Shadowed and org.example.Gone override the system's. The second list is left
  // empty.
  ui::appicon::SearchPaths paths{{user, system}, {}};
  fs::path userApps = user / "applications";
  fs::path systemApps = system / "applications";

  void SetUp() override {
    put(systemApps / "org.mozilla.firefox.desktop", entry("Firefox"));
    // An entry in a subfolder gets an id with the folder name joined by a dash, kde-org.kde.kate,
    // as both tests expect.
    put(systemApps / "kde" / "org.kde.kate.desktop", entry("Kate"));
    put(systemApps / "editor.one.desktop", entry("Editor", "Name[de]=Bearbeiter\n"));
    put(systemApps / "editor.two.desktop", entry("Editor"));
    // NoDisplay keeps this entry out of the listing, yet reading the file directly still succeeds.
    put(systemApps / "org.gnome.Hidden.desktop", entry("Settings helper", "NoDisplay=true\n"));
    // This Link entry and the next four (no Name, a file name with a space and "!", text with no
    // group, a control character in the name) are each expected to be rejected.
    put(systemApps / "example.link.desktop", "[Desktop Entry]\nType=Link\nName=Docs\nURL=https://x\n");
    put(systemApps / "no.name.desktop", "[Desktop Entry]\nType=Application\nExec=x\n");
    put(systemApps / "bad name!.desktop", entry("Bad"));
    put(systemApps / "broken.desktop", "just text\n");
    put(systemApps / "control.desktop", entry("Bell\x07"));
    // The app's own entries are listed and readable like any other; only the view model refuses
    // them.
    put(systemApps / "com.brindlelabs.norv.desktop", entry("Norv"));
    put(systemApps / "com.brindlelabs.norv.agent.desktop", entry("Norv Agent", "NoDisplay=true\n"));
    put(systemApps / "org.example.Shadowed.desktop", entry("System copy"));
    // The user's copy shadows the system one, and its escaped \s is expected to read back as a
    // space.
    put(userApps / "org.example.Shadowed.desktop", entry("Tab\\sSpaced"));
    // Hidden=true in the user folder removes the id altogether, so the system copy written below
    // is not listed either.
    put(userApps / "org.example.Gone.desktop", entry("Gone", "Hidden=true\n"));
    put(systemApps / "org.example.Gone.desktop", entry("Gone from the system"));
  }
};

TEST_F(InstalledApps, ListsVisibleApplicationsOncePerIdByName) {
  std::vector<std::pair<std::string, std::string>> listed;
  // The expected list is ordered by displayed name, with the two "Editor" entries in id order.
  // editor.one shows "Editor" even though it also carries a localized Name[de].
  for (const auto& app : ui::appicon::installedApplications(paths)) listed.emplace_back(app.id, app.name);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"editor.one", "Editor"},           {"editor.two", "Editor"},
      {"org.mozilla.firefox", "Firefox"}, {"kde-org.kde.kate", "Kate"},
      {"com.brindlelabs.norv", "Norv"},   {"org.example.Shadowed", "Tab Spaced"},  // the user's own entry wins
  };
  EXPECT_EQ(listed, expected);
}

TEST_F(InstalledApps, ReadsOneChosenEntryAsData) {
  // Each case pairs a file with the id expected from reading it, or with nullopt where the read is
  // refused. missing.desktop is never written.
  const std::tuple<fs::path, std::optional<std::string>> cases[] = {
      {systemApps / "kde" / "org.kde.kate.desktop", "kde-org.kde.kate"},
      {systemApps / "org.gnome.Hidden.desktop", "org.gnome.Hidden"},
      {test::makeTempDir("elsewhere") / "loose.app.desktop", "loose.app"},  // outside: its file name
      {systemApps / "example.link.desktop", std::nullopt},
      {systemApps / "no.name.desktop", std::nullopt},
      {systemApps / "bad name!.desktop", std::nullopt},
      {systemApps / "broken.desktop", std::nullopt},
      {systemApps / "control.desktop", std::nullopt},
      {systemApps / "missing.desktop", std::nullopt},
  };
  // The loose entry sits in a fresh folder outside the search paths, so it is written here, once
  // its path is known.
  put(std::get<0>(cases[2]), entry("Loose"));
  for (const auto& [file, id] : cases) {
    const auto app = ui::appicon::readInstalledApplication(file, paths);
    // Mapping the result to an optional id lets one comparison cover both a read and a refusal;
    // the file name goes into the failure message.
    EXPECT_EQ(app ? std::optional(app->id) : std::nullopt, id) << file;
  }
}

struct AppsPane : InstalledApps {
  core::AppState state;
  test::QueuedPicker picker;
  test::FakeAlertManager alerts;
  // Declared after state, picker and alerts, so those are constructed before the view model is
  // given them.
  BlockedApplicationsSettingsViewModel model{state, picker, alerts, paths};

  std::vector<std::pair<std::string, std::string>> listed() const {
    std::vector<std::pair<std::string, std::string>> out;
    // Pairs here are (name, desktopId), the reverse of the first test's order.
    for (const auto& app : model.blockedApps()) out.emplace_back(app.name, app.desktopId);
    return out;
  }
};

TEST_F(AppsPane, ChoosingAddsEachApplicationOnce) {
  // The same id now exists at two paths, one in each folder; choosing either must still add it
  // only once.
  fs::copy_file(systemApps / "org.mozilla.firefox.desktop", userApps / "org.mozilla.firefox.desktop");
  // There are six picks: three new applications, the same id twice more by two paths, then a
  // cancelled pick. Only the first three add a row and emit settingsChanged, and the duplicates
  // raise no alert.
  picker.choices = {systemApps / "org.mozilla.firefox.desktop", systemApps / "editor.one.desktop",
                    systemApps / "editor.two.desktop",          userApps / "org.mozilla.firefox.desktop",
                    systemApps / "org.mozilla.firefox.desktop", std::nullopt};
  QSignalSpy changes(&state, &core::AppState::settingsChanged);
  for (int i = 0; i < 6; ++i) model.selectApplication();
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Firefox", "org.mozilla.firefox"}, {"Editor", "editor.one"}, {"Editor", "editor.two"}};
  EXPECT_EQ(listed(), expected);
  EXPECT_EQ(changes.count(), 3);
  EXPECT_TRUE(alerts.shown().empty());
  // The two "Editor" rows share a name but keep distinct row ids, the kind of id removeApplication
  // takes.
  EXPECT_NE(model.blockedApps()[1].id(), model.blockedApps()[2].id());
}

TEST_F(AppsPane, RefusesUnreadableEntriesAndNorvsOwnWithAnAlert) {
  // An unreadable entry gives a read-error alert. Both of the app's own entries, including the
  // NoDisplay one, give the "Unable to block" alert with one shared message.
  picker.choices = {systemApps / "broken.desktop", systemApps / "com.brindlelabs.norv.desktop",
                    systemApps / "com.brindlelabs.norv.agent.desktop"};
  for (int i = 0; i < 3; ++i) model.selectApplication();
  EXPECT_TRUE(model.blockedApps().empty());
  ASSERT_EQ(alerts.shown().size(), 3u);
  EXPECT_EQ(alerts.shown()[0].title, "An error occurred.");
  EXPECT_EQ(alerts.shown()[0].message, "Norv couldn't read the desktop entry of this application.");
  EXPECT_EQ(alerts.shown()[1].title, "Unable to block this application.");
  EXPECT_EQ(alerts.shown()[2].message, alerts.shown()[1].message);
  for (const auto& alert : alerts.shown()) EXPECT_EQ(alert.style, shell::AlertStyle::informational);
}

TEST_F(AppsPane, RemovingKeepsTheOthersAndTheSwitchesAreIndependent) {
  picker.choices = {systemApps / "org.mozilla.firefox.desktop", systemApps / "kde" / "org.kde.kate.desktop"};
  model.selectApplication();
  model.selectApplication();
  // Removal is by row id; the row at index 0 goes and the Kate row stays.
  model.removeApplication(model.blockedApps()[0].id());
  EXPECT_EQ(listed(), (std::vector<std::pair<std::string, std::string>>{{"Kate", "kde-org.kde.kate"}}));

  // The two switches are stored separately, so turning blocking off does not clear the
  // system-level flag.
  model.setBlockAtSystemLevel(true);
  model.setIsEnabled(true);
  model.setIsEnabled(false);  // the system-level choice is kept for later
  EXPECT_TRUE(model.blockAtSystemLevel());
  EXPECT_FALSE(model.isEnabled());
}

}  // namespace
}  // namespace norv::blocking
