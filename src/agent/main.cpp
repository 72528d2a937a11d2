// com.brindlelabs.norv.agent: keeps the Norv app running for the user it runs as.
//
//   com.brindlelabs.norv.agent [--app PATH]
//
// Without --app the app is found from the agent's own location (see AppLocation.h).

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "agent/AgentLoop.h"
#include "agent/AppLocation.h"
#include "agent/DetachedAppLauncher.h"
#include "agent/ProcAppProbe.h"
#include "agent/SystemServices.h"
#include "core/instance/AppInstanceLock.h"
#include "core/time/QtTimerFactory.h"

#include <QCoreApplication>

namespace {

constexpr const char* kUsage = "usage: com.brindlelabs.norv.agent [--app PATH]\n";

struct Options {
  std::filesystem::path app;
  bool help = false;
};

std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      options.help = true;
    } else if (std::strcmp(arg, "--app") == 0 && i + 1 < argc) {
      options.app = argv[++i];
    } else if (std::strncmp(arg, "--app=", 6) == 0) {
      options.app = arg + 6;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = parseOptions(argc, argv);
  if (!options || (options->help)) {
    std::fputs(kUsage, options ? stdout : stderr);
    return options ? 0 : 2;
  }

  std::filesystem::path app = options->app;
  if (app.empty()) {
    auto folder = norv::agent::currentExecutableFolder();
    if (folder.empty()) {
      std::fputs("com.brindlelabs.norv.agent: cannot find its own location; pass --app PATH\n", stderr);
      return 2;
    }
    app = norv::agent::appPathForAgentFolder(folder);
  }
  // Launched by absolute path only, so the app never depends on the agent's working folder.
  app = std::filesystem::absolute(app).lexically_normal();

  norv::agent::ProcAppProbe probe(app, norv::core::appLockFilePathFromEnvironment(), ::getuid());
  norv::agent::DetachedAppLauncher launcher;
  norv::agent::QtAgentLog log;
  QCoreApplication application(argc, argv);
  norv::core::QtTimerFactory timers;
  norv::agent::AgentLoop loop(app, probe, launcher, timers, log);
  std::optional<int> finished;
  loop.start([&finished](int status) {
    finished = status;
    QCoreApplication::exit(status);
  });
  // An app missing from the start ends the agent before the event loop runs.
  return finished ? *finished : QCoreApplication::exec();
}
