// The real daemon in a temporary root with fake tools: from a session's start notice (the
// keys stored first, as the app does) to the session's sites in the hosts file, while a
// standalone list is in force; then the stop, back to the standalone list. Median and worst
// over the rounds, with the goal and the machine's load. Prints figures; asserts nothing.
//   session_start_bench [ROUNDS [STANDALONE SESSION]]   (20 rounds of four sizes by default)
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/DaemonBenchRoot.h"
#include "bench/Figures.h"

namespace {

using namespace std::chrono_literals;
using norv::bench::BenchRoot;
using norv::bench::wallMs;

constexpr double kGoalMs = 20;

void sendNotice(int link, const std::string& message) {
  std::string escaped;
  for (const char c : message) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
  const std::string line = "{\"handleMessage\":\"" + escaped + "\"}\n";
  if (::send(link, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
    throw std::runtime_error("the notice was not sent");
}

struct Figures {
  double startP50 = 0;
  double startWorst = 0;
  double stopP50 = 0;
};

Figures measure(std::size_t standalone, std::size_t sessionSites, int rounds) {
  BenchRoot root(standalone);
  root.writeSettings("standalone.example");
  root.start();
  if (!root.waitFor([&] { return root.hosts().find("\tstandalone.example") != std::string::npos; }))
    throw std::runtime_error("the daemon did not block at start-up:\n" + root.log());
  const int link = norv::bench::connectTo(root.socket());
  if (link < 0) throw std::runtime_error("cannot reach the daemon");
  norv::bench::HostsWatch watch(root);
  std::vector<double> starts;
  std::vector<double> stops;
  for (int round = 1; round <= rounds; ++round) {
    const auto id = norv::core::Uuid::random();
    const std::string marker = "session" + std::to_string(round) + ".test";
    root.writeSettings("standalone.example", BenchRoot::session(id, marker, sessionSites));
    root.storeSessionKeys(id, std::chrono::system_clock::now() + 1h);
    const double started = wallMs();
    sendNotice(link, R"({"deepWorkSessionHasStarted":{"sessionId":")" + id.toString() + R"("}})");
    const double blocked = watch.waitUntil(
        [&](const std::string& hosts) { return hosts.find("\t" + marker + "\n") != std::string::npos; });
    starts.push_back(blocked - started);
    // Its filter load and flush end before the stop, as they would in a session of any length.
    std::this_thread::sleep_for(150ms);
    // As the app stops one: the keys out first, then the notice (a stop while the keys still
    // hold the session is no word of the app's, and waits for the daemon's next look at them).
    const double stopped = wallMs();
    root.removeSessionKeys();
    sendNotice(link, R"({"deepWorkSessionHasStopped":{}})");
    const double lifted = watch.waitUntil([&](const std::string& hosts) {
      return hosts.find("\t" + marker + "\n") == std::string::npos &&
             hosts.find("\tstandalone.example\n") != std::string::npos;
    });
    stops.push_back(lifted - stopped);
    std::this_thread::sleep_for(150ms);
  }
  ::close(link);
  const auto worst = *std::max_element(starts.begin(), starts.end());
  return {norv::bench::median(starts), worst, norv::bench::median(stops)};
}

// The daemon started with a session's keys already stored (a restart during a session, or a
// start at boot): from its launch to the session's sites in the hosts file.
double measureLaunch(std::size_t standalone, std::size_t sessionSites) {
  BenchRoot root(standalone);
  const auto id = norv::core::Uuid::random();
  root.writeSettings("standalone.example", BenchRoot::session(id, "stored.test", sessionSites));
  root.storeSessionKeys(id, std::chrono::system_clock::now() + 1h);
  norv::bench::HostsWatch watch(root);
  const double launched = wallMs();
  root.start();
  const double blocked =
      watch.waitUntil([&](const std::string& hosts) { return hosts.find("\tstored.test\n") != std::string::npos; });
  return blocked - launched;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  std::vector<std::pair<std::size_t, std::size_t>> sizes{{2, 2}, {300, 2}, {300, 300}, {5000, 5000}};
  if (argc > 3) sizes = {{std::strtoul(argv[2], nullptr, 10), std::strtoul(argv[3], nullptr, 10)}};
  std::printf(
      "session start notice -> the session's sites in the hosts file (real daemon, temporary root, fake nft)\n");
  std::printf("goal: at most %.0f ms; load before: %s\n", kGoalMs, norv::bench::machineLoad().c_str());
  std::printf("%12s %14s %8s %16s %16s %14s\n", "standalone", "session sites", "rounds", "start p50 ms",
              "start worst ms", "stop p50 ms");
  for (const auto& [standalone, session] : sizes) {
    try {
      const auto f = measure(standalone, session, rounds);
      std::printf("%12zu %14zu %8d %16.1f %16.1f %14.1f\n", standalone, session, rounds, f.startP50, f.startWorst,
                  f.stopP50);
    } catch (const std::exception& error) {
      std::printf("%12zu %14zu failed: %s\n", standalone, session, error.what());
      return 1;
    }
    std::fflush(stdout);
  }
  std::printf("\ndaemon launched with a session's keys stored -> the session's sites in the hosts file\n");
  std::printf("%12s %14s %8s %16s %16s\n", "standalone", "session sites", "launches", "p50 ms", "worst ms");
  for (const auto& [standalone, session] : sizes) {
    std::vector<double> launches;
    try {
      for (int i = 0; i < std::min(rounds, 10); ++i) launches.push_back(measureLaunch(standalone, session));
    } catch (const std::exception& error) {
      std::printf("%12zu %14zu failed: %s\n", standalone, session, error.what());
      return 1;
    }
    std::printf("%12zu %14zu %8zu %16.1f %16.1f\n", standalone, session, launches.size(), norv::bench::median(launches),
                *std::max_element(launches.begin(), launches.end()));
    std::fflush(stdout);
  }
  std::printf("load after: %s\n", norv::bench::machineLoad().c_str());
  return 0;
}
