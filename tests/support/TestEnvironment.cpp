/*
 * Gives each test process a private temporary HOME, made by setUpProcessEnvironment, which must
 * run first: homeDir, makeTempDir and the fallback of outputDir all build on that folder, which an
 * exit handler removes.
 */
#include "tests/support/TestEnvironment.h"

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace norv::test {
namespace {

// Empty until setUpProcessEnvironment runs; removeHome does nothing while it is.
fs::path g_home;

void removeHome() {
  // Setting NORV_KEEP_TEST_HOME to anything, even an empty value, keeps the folder for inspection.
  if (!g_home.empty() && !std::getenv("NORV_KEEP_TEST_HOME")) {
    std::error_code ec;
    fs::remove_all(g_home, ec);
  }
}

void setEnv(const char* name, const fs::path& value) { ::setenv(name, value.c_str(), 1); }

}  // namespace

const fs::path& homeDir() { return g_home; }

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  std::ofstream(path, std::ios::binary) << text;
}

fs::path makeTempDir(const std::string& prefix) {
  static std::atomic<int> counter{0};
  for (;;) {
    // One counter serves all prefixes, so successive calls give names such as tmp-0, models-1,
    // tmp-2.
    fs::path dir = g_home / "tmp" / (prefix + "-" + std::to_string(counter++));
    std::error_code ec;
    fs::create_directories(dir.parent_path(), ec);
    // A folder that already exists gives false with no error, and the loop tries the next number;
    // any other error ends the loop with an exception.
    if (fs::create_directory(dir, ec)) return dir;
    if (ec) throw std::runtime_error("cannot create " + dir.string() + ": " + ec.message());
  }
}

fs::path outputDir() {
  fs::path dir;
  // An empty NORV_TEST_OUTPUT_DIR counts as unset.
  if (const char* out = std::getenv("NORV_TEST_OUTPUT_DIR"); out && *out)
    dir = out;
  else
    dir = g_home / "test-output";
  fs::create_directories(dir);
  return dir;
}

void setUpProcessEnvironment() {
  std::string pattern = (fs::temp_directory_path() / "norv-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place and creates the folder with owner-only access.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  g_home = pattern;
  std::atexit(removeHome);

  setEnv("HOME", g_home);
  setEnv("XDG_CONFIG_HOME", g_home / ".config");
  setEnv("XDG_DATA_HOME", g_home / ".local/share");
  setEnv("XDG_CACHE_HOME", g_home / ".cache");
  setEnv("XDG_STATE_HOME", g_home / ".local/state");
  fs::path runtime = g_home / "run";
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  setEnv("XDG_RUNTIME_DIR", runtime);
  // Keep tests away from the desktop's session bus and real displays.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace norv::test
