/*
 * Tests the appicon lookup against two temporary XDG data folders, a data home listed before a
 * system folder, with "Fancy" as the current icon theme. The lookup runs in steps. An application
 * id is mapped to a .desktop file, the Icon key is read from it, the key is resolved to an icon
 * file through the themes or the pixmaps folder, and loadAppIcon runs the whole chain. The tests
 * check the search order at each step. They check that every failed step gives a null image. They
 * check that identifiers unsafe to build paths from are rejected before any lookup.
 */
#include <gtest/gtest.h>

#include "tests/support/TestEnvironment.h"
#include "tests/ui/Fixtures.h"
#include "ui/controls/AppIconLookup.h"

#include <QImage>

namespace fs = std::filesystem;
namespace appicon = norv::ui::appicon;
using norv::test::writeImage;
using norv::test::writeText;

namespace {

// Only the [Desktop Entry] group's plain Icon key should count. The Icon in the action group and
// the localized Icon[de] are decoys, and spaces around '=' must be tolerated.
std::string entry(const std::string& icon) {
  return "# comment\n[Desktop Action new]\nIcon=wrong\n[Desktop Entry]\nName=Editor\nIcon[de]=wrong\nIcon = " + icon +
         "\n";
}

// Two XDG data folders: a data home that overrides the system folder.
struct XdgFixture : ::testing::Test {
  // Each test gets fresh folders, so files written by one test never affect another.
  fs::path home = norv::test::makeTempDir("data-home");
  fs::path system = norv::test::makeTempDir("data-system");
  appicon::SearchPaths paths{{home, system}, "Fancy"};
};

TEST_F(XdgFixture, ValidEntryResolvesThroughTheIconTheme) {
  writeText(system / "applications/org.example.Editor.desktop", entry("org.example.editor"));
  // The sizes are written out of order (16, 64, 32), so choosing the 64 px file shows the choice
  // goes by size, not by the order the files were written.
  writeImage(system / "icons/hicolor/16x16/apps/org.example.editor.png", Qt::blue, 16);
  writeImage(system / "icons/hicolor/64x64/apps/org.example.editor.png", Qt::red, 64);
  writeImage(system / "icons/hicolor/32x32/apps/org.example.editor.png", Qt::green, 32);

  EXPECT_EQ(appicon::findDesktopFile("org.example.Editor", paths), system / "applications/org.example.Editor.desktop");
  EXPECT_EQ(appicon::readIconKey(system / "applications/org.example.Editor.desktop"), "org.example.editor");
  // The largest bitmap wins.
  EXPECT_EQ(appicon::findIconFile("org.example.editor", paths),
            system / "icons/hicolor/64x64/apps/org.example.editor.png");
  const QImage image = appicon::loadAppIcon("org.example.Editor", paths);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(64, 64));
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
}

TEST_F(XdgFixture, LookupOrder) {
  writeText(system / "applications/app.desktop", entry("sys"));
  writeText(home / "applications/app.desktop", entry("mine"));
  // The id "kde-tool" maps to applications/kde/tool.desktop. The icon key here is an absolute path
  // to a file that does not exist.
  writeText(system / "applications/kde/tool.desktop", entry("/abs/none.png"));
  writeImage(system / "icons/hicolor/48x48/apps/mine.png", Qt::red, 48);
  writeImage(system / "icons/Fancy/apps/48/mine.png", Qt::green, 48);
  writeImage(system / "icons/hicolor/scalable/apps/vector.svg", Qt::red, 4);
  // A 256 px bitmap also exists, yet the scalable SVG is expected to win over it.
  writeImage(system / "icons/hicolor/256x256/apps/vector.png", Qt::red, 8);
  // An icon found in no theme falls back to the pixmaps folder, which here holds an XPM file.
  writeImage(system / "pixmaps/legacy.xpm", Qt::red, 8, "XPM");

  EXPECT_EQ(appicon::findDesktopFile("app", paths), home / "applications/app.desktop") << "data home first";
  EXPECT_EQ(appicon::findDesktopFile("app.desktop", paths), home / "applications/app.desktop");
  EXPECT_EQ(appicon::findDesktopFile("kde-tool", paths), system / "applications/kde/tool.desktop")
      << "dash maps to a subfolder";
  EXPECT_EQ(appicon::findIconFile("mine", paths), system / "icons/Fancy/apps/48/mine.png")
      << "current theme before hicolor";
  EXPECT_EQ(appicon::findIconFile("vector", paths), system / "icons/hicolor/scalable/apps/vector.svg")
      << "scalable first";
  EXPECT_EQ(appicon::findIconFile("legacy", paths), system / "pixmaps/legacy.xpm");
  const fs::path absolute = system / "own/icon.png";
  writeImage(absolute, Qt::red, 8);
  // An absolute icon name that exists is returned unchanged, without any theme search.
  EXPECT_EQ(appicon::findIconFile(absolute.string(), paths), absolute);
}

TEST_F(XdgFixture, MissingEntriesGiveNoIcon) {
  // Each id fails at a different step: the icon is missing, the key is missing, the key is empty,
  // the key is a relative path, or there is no desktop file.
  writeText(system / "applications/no-icon-file.desktop", entry("nowhere"));
  writeText(system / "applications/no-icon-key.desktop", "[Desktop Entry]\nName=x\n");
  writeText(system / "applications/empty-key.desktop", "[Desktop Entry]\nIcon=\n");
  writeText(system / "applications/relative-path.desktop", entry("../../../etc/icon"));
  // The relative path must be refused even though an etc/icon.png file now exists under the system
  // folder.
  writeImage(system / "etc/icon.png", Qt::red, 8);
  for (const char* id : {"no-icon-file", "no-icon-key", "empty-key", "relative-path", "not-installed"}) {
    EXPECT_TRUE(appicon::loadAppIcon(id, paths).isNull()) << id;
  }
}

TEST_F(XdgFixture, InvalidIdentifiersAreNeverLookedUp) {
  // A file that a path-building lookup would reach.
  writeText(system / "applications/../evil.desktop", entry("/bin/sh"));
  writeText(system / "applications/x y.desktop", entry("x"));
  // The rejected ids are empty, contain path traversal, a space, a slash, a quote, a semicolon,
  // non-ASCII characters or a newline, or start with a dot or a dash. Each must also fail
  // findDesktopFile with nullopt.
  for (const char* id : {"", "../evil", "x y", "a/b", ".hidden", "-flag", "a'b", "a;b", "ä", "a\nb"}) {
    EXPECT_FALSE(appicon::isValidIdentifier(id)) << id;
    EXPECT_EQ(appicon::findDesktopFile(id, paths), std::nullopt) << id;
  }
  // Reverse-DNS names with dots, underscores, dashes and digits stay valid.
  for (const char* id : {"org.mozilla.firefox", "com.brindlelabs.norv", "my_app-2"})
    EXPECT_TRUE(appicon::isValidIdentifier(id)) << id;
}

}  // namespace
