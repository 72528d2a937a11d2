/*
 * Exercises the file-backed secret store and the XDG autostart entry against temporary folders
 * made for each test. The secret store checks cover the round trip of values, the permission bits
 * of the folder and each secret file (read with lstat), that any other mode is reset on the next
 * write, and that symlinks and keys reaching outside the folder throw std::system_error. The
 * autostart checks cover how a command line is quoted for the Exec key, the exact text and mode of
 * the written entry, and how its folder follows XDG_CONFIG_HOME.
 */
#include "linux/FileSecretStore.h"
#include "linux/XdgAutostartEntry.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

using namespace norv::linux;
using namespace norv::ports;
using norv::test::readFile;
namespace fsys = std::filesystem;

namespace {

// lstat rather than stat, so a symlink's own mode is read instead of its target's. Masking with
// 07777 keeps permission, setuid, setgid and sticky bits and drops the file-type bits. On failure
// `info` stays zeroed, so the result is 0 after the recorded failure.
mode_t modeOf(const fsys::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

}  // namespace

TEST(FileSecretStoreTest, KeepsEachSecretInAPrivateFile) {
  const auto home = norv::test::makeTempDir("home");
  FileSecretStore store(secretStoreFolder(home));
  EXPECT_EQ(store.folder(), home / ".config" / "com.brindlelabs.norv");
  // A key that was never written reads as nullopt, not as an error.
  EXPECT_EQ(store.read("kyds_paff_wmqci"), std::nullopt);

  store.write("kyds_paff_wmqci", "tok-1");
  EXPECT_EQ(store.read("kyds_paff_wmqci"), "tok-1");
  EXPECT_EQ(readFile(store.folder() / "kyds_paff_wmqci"), "tok-1");
  // The folder is owner-only at 0700 and each secret file owner read/write at 0600.
  EXPECT_EQ(modeOf(store.folder()), 0700u);
  EXPECT_EQ(modeOf(store.folder() / "kyds_paff_wmqci"), 0600u);

  store.write("kyds_paff_wmqci", "tok-2");
  EXPECT_EQ(store.read("kyds_paff_wmqci"), "tok-2");

  store.remove("kyds_paff_wmqci");
  EXPECT_EQ(store.read("kyds_paff_wmqci"), std::nullopt);
  // Removing a key that is already gone must not throw.
  EXPECT_NO_THROW(store.remove("kyds_paff_wmqci"));
}

TEST(FileSecretStoreTest, NarrowsAWidenedFileAndFolder) {
  const auto folder = norv::test::makeTempDir("secrets") / "store";
  FileSecretStore store(folder);
  store.write("k", "old");
  ::chmod((folder / "k").c_str(), 0644);
  ::chmod(folder.c_str(), 0755);
  store.write("k", "new");
  EXPECT_EQ(modeOf(folder / "k"), 0600u);
  EXPECT_EQ(modeOf(folder), 0700u);
  EXPECT_EQ(store.read("k"), "new");

  // Any other mode an existing token file was given, wider or narrower, ends as 0600 on the next save.
  for (const mode_t mode : {0666u, 0640u, 0400u, 0700u}) {
    ::chmod((folder / "k").c_str(), mode);
    store.write("k", "again");
    EXPECT_EQ(modeOf(folder / "k"), 0600u) << std::oct << mode;
    EXPECT_EQ(store.read("k"), "again");
  }
}

TEST(FileSecretStoreTest, NeverFollowsASymlinkNorLeavesTheFolder) {
  const auto base = norv::test::makeTempDir("secrets");
  const auto folder = base / "store";
  FileSecretStore store(folder);
  store.write("placeholder", "x");
  std::ofstream(base / "elsewhere") << "outside";
  // The link takes the key's own name inside the store folder and points at a file outside it.
  fsys::create_symlink(base / "elsewhere", folder / "k");

  EXPECT_THROW(store.read("k"), std::system_error);
  EXPECT_THROW(store.write("k", "secret"), std::system_error);
  // Both calls threw, and the target still holds its first text, so nothing went through the link.
  EXPECT_EQ(readFile(base / "elsewhere"), "outside");

  // Empty, ".", "..", and keys with a slash are all refused; no file named k appears in base, so
  // "../k" did not climb out.
  for (const char* key : {"", ".", "..", "../k", "a/b"}) EXPECT_THROW(store.write(key, "s"), std::system_error) << key;
  EXPECT_FALSE(fsys::exists(base / "k"));
}

TEST(XdgAutostartEntryTest, QuotesTheExecLineAsDesktopEntriesRequire) {
  struct Case {
    std::vector<std::string> commandLine;
    const char* expected;
  };
  // Worked example: a space forces double quotes. Inside them, ", $, ` and backslash each get a
  // backslash, and every backslash is then doubled, so " ends as \\". A percent is doubled outside
  // quotes, and an empty argument becomes "".
  const Case cases[] = {
      {{"/usr/bin/Norv"}, "/usr/bin/Norv"},
      {{"/opt/My Apps/Norv"}, "\"/opt/My Apps/Norv\""},
      {{"/opt/a\"b/Norv"}, R"("/opt/a\\"b/Norv")"},
      {{"/opt/$HOME`x`/Norv"}, R"("/opt/\\$HOME\\`x\\`/Norv")"},
      {{"/opt/back\\slash/Norv"}, R"("/opt/back\\\\slash/Norv")"},
      {{"/opt/100%/Norv"}, "/opt/100%%/Norv"},
      {{"/opt/it's/Norv", "--flag", ""}, R"("/opt/it's/Norv" --flag "")"},
      {{"/opt/new\nline"}, R"("/opt/new\nline")"},
  };
  for (const Case& c : cases) EXPECT_EQ(desktopExecValue(c.commandLine), c.expected) << c.commandLine.front();
}

TEST(XdgAutostartEntryTest, WritesAndRemovesTheEntry) {
  const auto folder = norv::test::makeTempDir("config") / "autostart";
  // Unregistering before anything was written is a no-op.
  XdgAutostartEntry item(folder, {.executable = "/opt/My Apps/Norv"});
  EXPECT_NO_THROW(item.unregisterItem());

  item.registerItem();
  EXPECT_EQ(item.entryFile(), folder / "com.brindlelabs.norv.desktop");
  // Exec carries the quoted form, while TryExec keeps the raw path with its space.
  EXPECT_EQ(readFile(item.entryFile()),
            "[Desktop Entry]\nType=Application\nName=Norv\nExec=\"/opt/My Apps/Norv\"\nTryExec=/opt/My Apps/Norv\n"
            "Terminal=false\n"
            "X-GNOME-Autostart-enabled=true\n");
  EXPECT_EQ(modeOf(item.entryFile()), 0644u);
  // Writing the same entry twice leaves one file and throws nothing.
  item.registerItem();  // again: same entry, no error

  item.unregisterItem();
  EXPECT_FALSE(fsys::exists(item.entryFile()));

  XdgAutostartEntry relative(folder, {.executable = "Norv"});
  // A relative executable is refused before any file is written.
  EXPECT_THROW(relative.registerItem(), std::system_error);
  EXPECT_FALSE(fsys::exists(relative.entryFile()));
}

TEST(XdgAutostartEntryTest, FollowsXdgConfigHome) {
  const auto home = norv::test::makeTempDir("home");
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  // The current value is saved so it can be restored at the end; otherwise later tests in this
  // process would see the altered variable.
  const std::string savedValue = saved ? saved : "";
  ::setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  EXPECT_EQ(autostartFolder(home), fsys::path("/somewhere/config/autostart"));
  ::setenv("XDG_CONFIG_HOME", "relative", 1);
  EXPECT_EQ(autostartFolder(home), home / ".config" / "autostart");
  if (saved)
    ::setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}
