/*
 * Checks the desktop-entry helpers from text to disk: id rules, turning a file path into a desktop
 * file id, taking the program out of an Exec line, reading one group of a key file, building the
 * XDG data folders, and scanning those folders so each id resolves to one file. The disk tests lay
 * out files in temporary folders with the local writeFile before calling the readers. Folder lists
 * are always passed highest precedence first, and the expected results depend on that order.
 */
#include "core/desktop/DesktopEntry.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace norv::core::desktop;

namespace {

// Creates any missing parent folders before the support helper writes, so nested layouts such as
// kde/tool.desktop need one call each.
void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  norv::test::writeFile(path, text);
}

}  // namespace

// Refused ids cover the empty string, path separators and traversal, a leading dot or dash,
// quotes, semicolons, spaces, a non-ASCII letter and a line break.
TEST(DesktopEntry, IdsAreLettersDigitsDotsDashesAndUnderscoresOnly) {
  for (const char* id : {"", "../evil", "x y", "a/b", ".hidden", "-flag", "a'b", "a;b", "ä", "a\nb"})
    EXPECT_FALSE(isValidDesktopId(id)) << id;
  // A 256-letter id made only of allowed characters is still refused, so length is capped on top
  // of the character rule.
  EXPECT_FALSE(isValidDesktopId(std::string(256, 'a')));
  for (const char* id : {"org.mozilla.firefox", "com.brindlelabs.norv", "my_app-2", "A"})
    EXPECT_TRUE(isValidDesktopId(id)) << id;
}

TEST(DesktopEntry, DesktopFileIdsComeFromThePathBelowTheApplicationsFolder) {
  const std::vector<fs::path> folders{"/home/a/.local/share/applications", "/usr/share/applications"};
  EXPECT_EQ(desktopFileId("/usr/share/applications/org.mozilla.firefox.desktop", folders), "org.mozilla.firefox");
  // A file in a subfolder takes the subfolder name joined by a dash, so kde/org.kde.foo.desktop
  // gives kde-org.kde.foo.
  EXPECT_EQ(desktopFileId("/usr/share/applications/kde/org.kde.foo.desktop", folders), "kde-org.kde.foo");
  EXPECT_EQ(desktopFileId("/home/a/.local/share/applications/mine.desktop", folders), "mine");
  // A path under none of the given folders still yields its file name without the .desktop suffix.
  EXPECT_EQ(desktopFileId("/opt/elsewhere/thing.desktop", folders), "thing");
  // Other suffixes, an empty stem and stems that break the id rule give no id rather than a
  // cleaned-up one.
  EXPECT_EQ(desktopFileId("/usr/share/applications/readme.txt", folders), std::nullopt);
  EXPECT_EQ(desktopFileId("/usr/share/applications/.desktop", folders), std::nullopt);
  EXPECT_EQ(desktopFileId("/usr/share/applications/x y.desktop", folders), std::nullopt);
  EXPECT_EQ(desktopFileId("/usr/share/applications/a;b.desktop", folders), std::nullopt);
}

// Inside double quotes spaces stay part of the program and \" becomes a quote. Outside quotes, \s
// first becomes a space, which then ends the word, so /opt/My\sApp/run gives /opt/My. Leading
// spaces are skipped, and an unclosed quote or an empty line gives nullopt.
TEST(DesktopEntry, ExecProgramIsTheFirstWordUnquoted) {
  struct Case {
    const char* exec;
    std::optional<std::string> program;
  } cases[] = {
      {"firefox %u", "firefox"},
      {"/usr/bin/firefox-esr --new-window %u", "/usr/bin/firefox-esr"},
      {"  spaced  ", "spaced"},
      {"\"/opt/My App/run\" --flag", "/opt/My App/run"},
      {"\"/opt/q\\\"uote/run\"", "/opt/q\"uote/run"},
      {"/opt/My\\sApp/run", "/opt/My"},  // an unquoted space still splits
      {"\"/opt/unterminated", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(execProgram(c.exec), c.program) << c.exec;
}

// Only lines between [Desktop Entry] and the next header are read, so the action group's Icon and
// the later group's Type are ignored. Keys and values are trimmed, the first Name wins over the
// duplicate, Icon[de] is kept as its own key, lines without '=' and comments are skipped, and
// values stay escaped.
TEST(DesktopEntry, OneGroupIsReadFirstKeyWinningAndOtherGroupsIgnored) {
  const std::string text =
      "# comment\n[Desktop Action new]\nIcon=wrong\n[Desktop Entry]\n Name = Editor \nName=Second\n"
      "Icon[de]=wrong\nno equals sign\nExec=run\\s%u\n[Other]\nType=Link\n";
  const auto entry = readGroup(text, "Desktop Entry");
  ASSERT_TRUE(entry);
  EXPECT_EQ(*entry, (Group{{"Name", "Editor"}, {"Icon[de]", "wrong"}, {"Exec", "run\\s%u"}}));
  EXPECT_EQ(readGroup(text, "Missing"), std::nullopt);
  // A header with no keys gives an empty group, which differs from the nullopt given for a missing
  // header.
  EXPECT_EQ(readGroup("[Desktop Entry]\n", "Desktop Entry"), Group{});
  EXPECT_EQ(unescapeValue("a\\sb\\tc\\\\d\\;e\\"), "a b\tc\\d\\;e\\");

  const auto dir = norv::test::makeTempDir("entries");
  writeFile(dir / "ok.desktop", text);
  // 2 << 20 is 2,097,152 bytes of value; the file reads as nullopt, so the reader refuses files of
  // this size rather than parsing them.
  writeFile(dir / "huge.desktop", "[Desktop Entry]\nName=" + std::string(2 << 20, 'x') + "\n");
  // A folder named like a desktop file, and a file that does not exist, must both read as nullopt.
  fs::create_directories(dir / "folder.desktop");
  EXPECT_EQ(readDesktopEntry(dir / "ok.desktop"), entry);
  EXPECT_EQ(readDesktopEntry(dir / "huge.desktop"), std::nullopt);
  EXPECT_EQ(readDesktopEntry(dir / "folder.desktop"), std::nullopt);
  EXPECT_EQ(readDesktopEntry(dir / "missing.desktop"), std::nullopt);
}

// An empty data home falls back to home/.local/share, and empty data dirs fall back to
// /usr/local/share then /usr/share. Relative and empty items in a colon list are dropped with
// their order kept. With neither data home nor home set, no home folder is added.
TEST(DesktopEntry, XdgDataFoldersFollowTheEnvironmentGiven) {
  struct Case {
    const char *dataHome, *home, *dataDirs;
    std::vector<fs::path> dirs;
  } cases[] = {
      {"", "/home/a", "", {"/home/a/.local/share", "/usr/local/share", "/usr/share"}},
      {"/data", "/home/a", "/x:relative::/y", {"/data", "/x", "/y"}},
      {"", "", "/only", {"/only"}},
  };
  for (const auto& c : cases) EXPECT_EQ(xdgDataDirs(c.dataHome, c.home, c.dataDirs), c.dirs) << c.dataDirs;
  EXPECT_EQ(applicationFolders({"/a", "/b"}), (std::vector<fs::path>{"/a/applications", "/b/applications"}));
}

TEST(DesktopEntry, EachIdIsFoundOnceInFolderPrecedence) {
  const auto high = norv::test::makeTempDir("high");
  const auto low = norv::test::makeTempDir("low");
  // The high copy is hidden, but it still claims the id app, so the low copy is never listed.
  writeFile(high / "app.desktop", "[Desktop Entry]\nHidden=true\n");
  writeFile(low / "app.desktop", "[Desktop Entry]\n");
  writeFile(low / "kde/tool.desktop", "[Desktop Entry]\n");
  // The name with a space and the .txt file are skipped, and the missing third folder is passed
  // over without failing.
  writeFile(low / "bad name.desktop", "[Desktop Entry]\n");
  writeFile(low / "notes.txt", "");

  const auto files = desktopFiles({high, low, high / "missing"});
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].id, "app");
  EXPECT_EQ(files[0].file, high / "app.desktop") << "the higher folder's entry hides the lower, hidden or not";
  EXPECT_EQ(files[1].id, "kde-tool");
  EXPECT_EQ(files[1].file, low / "kde/tool.desktop");

  // The lookup accepts an id with or without the .desktop suffix and searches folders in the order
  // given, so with low first it returns low's copy.
  EXPECT_EQ(findDesktopFile("kde-tool", {high, low}), low / "kde/tool.desktop");
  EXPECT_EQ(findDesktopFile("app.desktop", {low, high}), low / "app.desktop");
  // Gives nullopt even though ../low/app, taken relative to high, names a real file.
  EXPECT_EQ(findDesktopFile("../low/app", {high}), std::nullopt);
}
