// The real daemon in a temporary root with fake tools: how long from a settings
// notice to the new hosts block in place (p50), and the daemon's peak memory,
// for 10, 300 and 5,000 blocked domains. Prints figures; asserts nothing.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/DaemonBenchRoot.h"
#include "bench/Figures.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using norv::bench::BenchRoot;
using norv::bench::connectTo;
using norv::bench::wallMs;

struct Figures {
  double p50 = 0;
  double worst = 0;
  long peakKiB = 0;
};

// Notice sent -> hosts file renamed into place with the round's marker in it.
Figures measure(std::size_t domains, int rounds) {
  BenchRoot root(domains);
  root.writeSettings("round0.example");
  root.start();
  if (!root.waitFor([&] { return root.hosts().find("\tround0.example") != std::string::npos; }))
    throw std::runtime_error("the daemon did not block at start-up:\n" + root.log());
  const int link = connectTo(root.socket());
  if (link < 0) throw std::runtime_error("cannot reach the daemon");
  norv::bench::HostsWatch watch(root);

  const std::string notice = "{\"handleMessage\":\"{\\\"trafficMonitoringSettingsDidUpdate\\\":{}}\"}\n";
  std::vector<double> times;
  for (int round = 1; round <= rounds; ++round) {
    const std::string marker = "round" + std::to_string(round) + ".example";
    root.writeSettings(marker);
    const double sent = wallMs();
    if (::send(link, notice.data(), notice.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(notice.size()))
      throw std::runtime_error("the notice was not sent");
    const double placed =
        watch.waitUntil([&](const std::string& hosts) { return hosts.find("\t" + marker) != std::string::npos; });
    times.push_back(placed - sent);
    // Let the rest of the round (filter load, DNS flush) finish before the next notice.
    std::this_thread::sleep_for(domains >= 1000 ? 300ms : 50ms);
  }
  ::close(link);
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.back(), root.peakKiB()};
}

}  // namespace

int main() {
  std::printf("daemon reaction: settings notice -> hosts block written (real daemon, temporary root, fake nft)\n");
  std::printf("load: %s\n", norv::bench::machineLoad().c_str());
  std::printf("%8s %8s %10s %10s %14s\n", "domains", "rounds", "p50 ms", "worst ms", "peak RSS MiB");
  for (const auto& [domains, rounds] : std::vector<std::pair<std::size_t, int>>{{10, 40}, {300, 40}, {5000, 15}}) {
    try {
      const auto f = measure(domains, rounds);
      std::printf("%8zu %8d %10.1f %10.1f %14.1f\n", domains, rounds, f.p50, f.worst, f.peakKiB / 1024.0);
    } catch (const std::exception& error) {
      std::printf("%8zu failed: %s\n", domains, error.what());
      return 1;
    }
    std::fflush(stdout);
  }
  return 0;
}
