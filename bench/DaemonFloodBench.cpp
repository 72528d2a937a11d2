// The real daemon in a temporary root under a flood of valid notices from four
// connections, one daemon for each kind of flood: settings notices, session stops, and
// stops, settings and break notices in turn. Each second, its resident memory, how
// long a ping takes and how many notices went out; then, once the daemon has read the
// whole flood, how long a session's start (keys stored, then the notice, as the app
// does) takes to put the session's block in place, and what the daemon holds after.
// Prints figures; asserts nothing.
//   daemon_flood_bench [seconds of flood, 10 by default] [seconds to wait for the start, 120 by default]
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/DaemonBenchRoot.h"
#include "bench/ProcessMemory.h"

using namespace std::chrono_literals;
using norv::bench::BenchRoot;
using norv::bench::connectTo;
using norv::bench::noticeLine;
using norv::bench::sendAll;
using norv::bench::wallMs;

namespace {

// Milliseconds to the answer, or a negative figure when none came.
double pingMs(int fd) {
  const double sent = wallMs();
  if (!sendAll(fd, "{\"ping\":{}}\n")) return -1;
  for (char c; ::recv(fd, &c, 1, 0) == 1;)
    if (c == '\n') return wallMs() - sent;
  return -1;
}

struct Flood {
  const char* name;
  std::vector<std::string> notices;  // sent in turn
};

int run(const Flood& flood, int seconds, int startLimit) {
  BenchRoot root(300);
  root.writeSettingsWithSession("flood.example", "session.example");
  root.start();
  if (!root.waitFor([&] { return root.hosts().find("\tflood.example") != std::string::npos; })) {
    std::fprintf(stderr, "the daemon did not block at start-up:\n%s\n", root.log().c_str());
    return 1;
  }
  const int pinger = connectTo(root.socket());
  timeval timeout{30, 0};
  ::setsockopt(pinger, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);

  std::string batch;
  for (int i = 0; i < 100; ++i) batch += noticeLine(flood.notices[i % flood.notices.size()]);
  std::atomic<bool> flooding{true};
  std::atomic<long> sent{0};
  std::vector<std::thread> floods;
  for (int c = 0; c < 4; ++c) {
    floods.emplace_back([&] {
      const int fd = connectTo(root.socket());
      while (flooding && sendAll(fd, batch)) sent += 100;
      // Answered once the daemon has read every line before it.
      pingMs(fd);
      ::close(fd);
    });
  }

  std::printf("\nflood of %s (load %s)\n", flood.name, norv::bench::loadAverage().c_str());
  std::printf("%8s %12s %10s %14s\n", "second", "RSS MB", "ping ms", "notices sent");
  const auto began = std::chrono::steady_clock::now();
  for (int second = 1; second <= seconds; ++second) {
    std::this_thread::sleep_until(began + std::chrono::seconds(second));
    const double ping = pingMs(pinger);
    std::printf("%8d %12.1f %10.1f %14ld\n", second, norv::bench::readProcessMemory(root.pid()).residentMb, ping,
                sent.load());
    std::fflush(stdout);
  }
  flooding = false;
  for (auto& thread : floods) thread.join();

  // As the app starts a session: its keys first, then the notice.
  root.storeSessionKeys();
  const double startSent = wallMs();
  const std::string start =
      noticeLine(std::string(R"({"deepWorkSessionHasStarted":{"sessionId":")") + BenchRoot::kSessionId + "\"}}");
  if (!sendAll(pinger, start)) return 1;
  const bool inForce = root.waitFor([&] { return root.hosts().find("\tsession.example") != std::string::npos; },
                                    std::chrono::seconds(startLimit));
  const double waited = wallMs() - startSent;
  if (inForce)
    std::printf("a session's start right after the flood was in force %.0f ms after it was sent\n", waited);
  else
    std::printf("a session's start right after the flood was not in force %.0f s after it was sent\n", waited / 1000);
  std::this_thread::sleep_for(2s);
  std::printf("resident after the flood: %.1f MB (peak %.1f MB), load %s\n",
              norv::bench::readProcessMemory(root.pid()).residentMb, root.peakKiB() / 1024.0,
              norv::bench::loadAverage().c_str());
  ::close(pinger);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  const int startLimit = argc > 2 ? std::atoi(argv[2]) : 120;
  const std::string settings = R"({"trafficMonitoringSettingsDidUpdate":{}})";
  const std::string stop = R"({"deepWorkSessionHasStopped":{}})";
  const std::string closingBreak = R"({"deepWorkSessionBreakHasStarted":{}})";
  const Flood floods[] = {
      {"settings notices", {settings}},
      {"session stops", {stop}},
      {"stops, settings and break notices in turn", {stop, settings, closingBreak}},
  };
  std::printf("daemon under a flood of notices (real daemon, temporary root, fake nft, 300 sites)\n");
  for (const auto& flood : floods)
    if (const int status = run(flood, seconds, startLimit)) return status;
  return 0;
}
