/*
 * Tests how a resolver maps a process id to a desktop application ID, using a fake /proc and a
 * fake file tree built in a temporary directory. FakeSystem writes per-process cgroup, environ,
 * root and exe entries, plus programs and desktop entries under that root, and builds a resolver
 * that looks only there. The first test feeds unit names straight to the parser. The others check
 * the cgroup unit name, the launch environment variable, the sandbox info file and matching the
 * executable against desktop entries' Exec lines. Lookups follow beginPass(), and a later pass
 * sees entries added since.
 */
#include "linux/LinuxAppIdentity.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace norv::linux;

namespace {

// Creates missing parent folders first, so any path in the empty temporary tree can be written in
// one call.
void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  norv::test::writeFile(path, text);
}

// Builds an environ-style block in which each variable ends with a NUL byte: {"A=1","B=2"} gives
// "A=1\0B=2\0". Appending the char '\0' keeps the byte in the std::string.
std::string envBlock(std::initializer_list<std::string> vars) {
  std::string block;
  for (const auto& v : vars) block += v + '\0';
  return block;
}

// The Exec value goes in as given, field codes and quotes included; `extra` appends further key
// lines such as Hidden=true.
std::string desktopEntry(const std::string& exec, const std::string& extra = "") {
  return "[Desktop Entry]\nType=Application\nName=X\nExec=" + exec + "\n" + extra;
}

// A fake /proc and a fake system laid out in a temporary root.
struct FakeSystem {
  // Each FakeSystem gets its own temporary root, so tests share no files.
  fs::path root = norv::test::makeTempDir("system");
  fs::path proc = root / "proc";
  // Never created under root; it is only handed to defaultApplicationFolders and, through
  // inRoot(), used as a location inside the fake tree.
  fs::path home = "/home/alice";

  // Drops the leading slash before joining: /usr/bin/x becomes <root>/usr/bin/x. Joining root with
  // an absolute path directly would discard root.
  fs::path inRoot(const fs::path& p) const { return root / p.relative_path(); }

  // The cgroup and environ files are always written, possibly empty. The empty root folder is
  // where a sandbox info file can be placed. The exe symlink stores its target as given without
  // resolving it, so a target ending in " (deleted)" need not exist.
  void process(int pid, const std::string& cgroup, const std::string& environ = {}, const std::string& exe = {}) const {
    const fs::path dir = proc / std::to_string(pid);
    writeFile(dir / "cgroup", cgroup);
    writeFile(dir / "environ", environ);
    fs::create_directories(dir / "root");
    if (!exe.empty()) fs::create_symlink(exe, dir / "exe");
  }
  void program(const fs::path& path) const { writeFile(inRoot(path), "#!/bin/sh\n"); }
  void application(const fs::path& folder, const std::string& file, const std::string& text) const {
    writeFile(inRoot(folder) / file, text);
  }

  LinuxAppIdentityResolver resolver() const {
    // Application folders and the search path are the defaults; the tests place programs and
    // entries at those default locations under inRoot().
    return LinuxAppIdentityResolver({norv::core::RootPaths(root.string()), proc,
                                     LinuxAppIdentityResolver::defaultApplicationFolders(home),
                                     LinuxAppIdentityResolver::defaultExecutableSearchPath()});
  }
};

}  // namespace

// An ID comes only from app- names, with an optional launcher segment and \x2d decoded to a dash.
// A .scope must carry its trailing -number part.
TEST(AppIdentity, UnitNamesFollowingTheXdgConventionGiveTheApplicationId) {
  struct Case {
    const char* unit;
    std::optional<std::string> id;
  } cases[] = {
      {"app-gnome-org.mozilla.firefox-12345.scope", "org.mozilla.firefox"},
      {"app-org.mozilla.firefox-12345.scope", "org.mozilla.firefox"},
      {"app-flatpak-org.gimp.GIMP-4711.scope", "org.gimp.GIMP"},
      {"app-kde-org.kde.konsole@a1b2c3.service", "org.kde.konsole"},
      {"app-org.kde.dolphin@autostart.service", "org.kde.dolphin"},
      {"app-gnome-gnome\\x2dterminal-99.scope", "gnome-terminal"},
      {"app-org.gnome.Terminal.slice", "org.gnome.Terminal"},
      {"app.slice", std::nullopt},
      {"vte-spawn-1234.scope", std::nullopt},
      {"session-2.scope", std::nullopt},
      {"app-firefox.scope", std::nullopt},                // a scope without its random suffix
      {"app-a-b-c-1.scope", std::nullopt},                // unescaped dashes: not the convention
      {"app-gnome-bad\\x2-1.scope", std::nullopt},        // broken escape
      {"app-gnome-evil\\x2fpath-1.scope", std::nullopt},  // no "/" in an ID
  };
  // The unit name goes into the failure message so a failing row can be told apart.
  for (const auto& c : cases) EXPECT_EQ(applicationIdFromUnitName(c.unit), c.id) << c.unit;
}

TEST(AppIdentity, ProcessesMapToIdsThroughScopeEnvironmentFlatpakAndExec) {
  FakeSystem sys;
  // A login-session scope names no application, so processes with this cgroup get an ID from
  // another source or not at all.
  const std::string plainCgroup = "0::/user.slice/user-1000.slice/session-2.scope\n";
  sys.process(100,
              "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-org.mozilla.firefox-777.scope\n");
  // cgroup v1 layout: the unit is on the name=systemd line, not on the first line.
  sys.process(101,
              "12:cpu:/\n1:name=systemd:/user.slice/user-1000.slice/user@1000.service/app-org.kde.konsole@x.service\n");
  // The innermost scope names no app, so the ID comes from the enclosing app-…slice.
  sys.process(
      102,
      "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-org.gnome.Terminal.slice/vte-spawn-ab.scope\n");
  sys.process(103, plainCgroup,
              envBlock({"PATH=/bin", "GIO_LAUNCHED_DESKTOP_FILE=/usr/share/applications/org.gnome.gedit.desktop"}));
  sys.process(104, plainCgroup);
  // The sandbox info file inside the process's root supplies the ID through its [Application] name
  // key.
  writeFile(sys.proc / "104/root/.flatpak-info", "[Application]\nname=com.spotify.Client\nruntime=x\n");
  sys.program("/usr/lib/chromium/chromium");
  fs::create_directories(sys.inRoot("/usr/bin"));
  // The relative link lets the Exec command "chromium %U", found through the search path, lead to
  // the same file that process 105 runs.
  fs::create_symlink("../lib/chromium/chromium", sys.inRoot("/usr/bin/chromium"));
  sys.application("/usr/share/applications", "chromium.desktop", desktopEntry("chromium %U"));
  sys.process(105, plainCgroup, {}, "/usr/lib/chromium/chromium");
  // The kernel appends " (deleted)" to the exe target of a replaced binary; 106 still maps to
  // chromium, so that suffix does not stop the match.
  sys.process(106, plainCgroup, {}, "/usr/lib/chromium/chromium (deleted)");
  sys.process(107, plainCgroup, {}, "/usr/bin/unknown");
  sys.process(108, plainCgroup);  // nothing to go by

  auto resolver = sys.resolver();
  // A pid with no /proc entry, such as 999, gives no ID rather than an error.
  resolver.beginPass();
  EXPECT_EQ(resolver.applicationId(100), "org.mozilla.firefox");
  EXPECT_EQ(resolver.applicationId(101), "org.kde.konsole");
  EXPECT_EQ(resolver.applicationId(102), "org.gnome.Terminal");
  EXPECT_EQ(resolver.applicationId(103), "org.gnome.gedit");
  EXPECT_EQ(resolver.applicationId(104), "com.spotify.Client");
  EXPECT_EQ(resolver.applicationId(105), "chromium");
  EXPECT_EQ(resolver.applicationId(106), "chromium");
  EXPECT_EQ(resolver.applicationId(107), std::nullopt);
  EXPECT_EQ(resolver.applicationId(108), std::nullopt);
  EXPECT_EQ(resolver.applicationId(999), std::nullopt);  // no such process
}

TEST(AppIdentity, ExecRuleSkipsSharedLaunchersHiddenEntriesAndLowerPrecedenceCopies) {
  FakeSystem sys;
  const std::string cgroup = "0::/user.slice/session-2.scope\n";
  sys.program("/usr/bin/flatpak");
  sys.program("/usr/bin/python3");
  sys.program("/usr/bin/editor");
  sys.program("/usr/bin/oldeditor");
  sys.program("/usr/bin/hidden-app");
  sys.program("/opt/tool/bin/tool");
  const fs::path sysApps = "/usr/share/applications";
  const fs::path userApps = sys.home / ".local/share/applications";
  // Two entries launch through flatpak: the binary names no single app.
  sys.application("/var/lib/flatpak/exports/share/applications", "org.a.A.desktop",
                  desktopEntry("/usr/bin/flatpak run org.a.A"));
  // Two entries launch through the same binary, so process 200 running it gets no ID, while
  // python3, named by one entry only, gives 201 the ID pyapp.
  sys.application("/var/lib/flatpak/exports/share/applications", "org.b.B.desktop",
                  desktopEntry("/usr/bin/flatpak run org.b.B"));
  // One python app only: it names python3.
  sys.application(sysApps, "pyapp.desktop", desktopEntry("python3 /usr/share/pyapp/main.py"));
  // The user's copy of an ID overrides the system's, here pointing elsewhere.
  sys.application(sysApps, "editor.desktop", desktopEntry("/usr/bin/oldeditor"));
  // The user's editor.desktop replaces the system copy, so oldeditor is named by no visible entry
  // and 203 gets nothing on the first pass.
  sys.application(userApps, "editor.desktop", desktopEntry("/usr/bin/editor"));
  // A hidden entry hides the system entry of the same ID and maps nothing.
  sys.application(sysApps, "hidden.desktop", desktopEntry("/usr/bin/hidden-app"));
  // The hidden user copy hides the system entry of the same ID, so hidden-app maps to nothing.
  sys.application(userApps, "hidden.desktop", desktopEntry("/usr/bin/hidden-app", "Hidden=true\n"));
  sys.application(sysApps, "link.desktop", "[Desktop Entry]\nType=Link\nURL=http://x\nExec=/opt/tool/bin/tool\n");
  // Lives in a subfolder, so its ID is sub-tool. The Type=Link entry naming the same program is
  // ignored, and the quoted Exec path still matches.
  sys.application(sysApps, "sub/tool.desktop", desktopEntry("\"/opt/tool/bin/tool\" --go"));

  sys.process(200, cgroup, {}, "/usr/bin/flatpak");
  sys.process(201, cgroup, {}, "/usr/bin/python3");
  sys.process(202, cgroup, {}, "/usr/bin/editor");
  sys.process(203, cgroup, {}, "/usr/bin/oldeditor");
  sys.process(204, cgroup, {}, "/usr/bin/hidden-app");
  sys.process(205, cgroup, {}, "/opt/tool/bin/tool");

  auto resolver = sys.resolver();
  resolver.beginPass();
  EXPECT_EQ(resolver.applicationId(200), std::nullopt);
  EXPECT_EQ(resolver.applicationId(201), "pyapp");
  EXPECT_EQ(resolver.applicationId(202), "editor");
  EXPECT_EQ(resolver.applicationId(203), std::nullopt);
  EXPECT_EQ(resolver.applicationId(204), std::nullopt);
  EXPECT_EQ(resolver.applicationId(205), "sub-tool");

  // A new entry is seen on the next pass.
  sys.application(sysApps, "zz.desktop", desktopEntry("/usr/bin/oldeditor"));
  // A new pass rescans the folders: zz.desktop now names oldeditor, so 203 maps to zz.
  resolver.beginPass();
  EXPECT_EQ(resolver.applicationId(203), "zz");
}

// The cgroup names one app while the inherited launch variable names another; the scope's ID is
// the one returned.
TEST(AppIdentity, ScopeWinsOverTheInheritedLaunchEnvironment) {
  FakeSystem sys;
  sys.process(300, "0::/user.slice/app-gnome-org.gnome.Nautilus-5.scope\n",
              envBlock({"GIO_LAUNCHED_DESKTOP_FILE=/usr/share/applications/org.gnome.Terminal.desktop"}));
  auto resolver = sys.resolver();
  resolver.beginPass();
  EXPECT_EQ(resolver.applicationId(300), "org.gnome.Nautilus");
}
