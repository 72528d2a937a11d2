// The real daemon in a temporary root under a flood of valid settings notices
// from four connections: each second, its resident memory, how long a ping takes
// and how many notices went out; then how long a break notice sent right after
// the flood takes to lift the block. Prints figures; asserts nothing.
//   daemon_flood_bench [seconds of flood, 30 by default] [seconds to wait for the lift, 600 by default]
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/DaemonBenchRoot.h"
#include "bench/ProcessMemory.h"

using namespace std::chrono_literals;
using norv::bench::BenchRoot;
using norv::bench::connectTo;
using norv::bench::wallMs;

namespace {

bool sendAll(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Milliseconds to the answer, or a negative figure when none came.
double pingMs(int fd) {
  const double sent = wallMs();
  if (!sendAll(fd, "{\"ping\":{}}\n")) return -1;
  for (char c; ::recv(fd, &c, 1, 0) == 1;)
    if (c == '\n') return wallMs() - sent;
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
  const int liftLimit = argc > 2 ? std::atoi(argv[2]) : 600;
  BenchRoot root(300);
  root.writeSettings("flood.example");
  root.start();
  if (!root.waitFor([&] { return root.hosts().find("\tflood.example") != std::string::npos; })) {
    std::fprintf(stderr, "the daemon did not block at start-up:\n%s\n", root.log().c_str());
    return 1;
  }
  const int pinger = connectTo(root.socket());
  timeval timeout{30, 0};
  ::setsockopt(pinger, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);

  std::string batch;
  for (int i = 0; i < 100; ++i) batch += "{\"handleMessage\":\"{\\\"trafficMonitoringSettingsDidUpdate\\\":{}}\"}\n";
  std::atomic<bool> flooding{true};
  std::atomic<long> sent{0};
  std::vector<std::thread> floods;
  for (int c = 0; c < 4; ++c) {
    floods.emplace_back([&] {
      const int fd = connectTo(root.socket());
      while (flooding && sendAll(fd, batch)) sent += 100;
      ::close(fd);
    });
  }

  std::printf("daemon under a flood of settings notices (real daemon, temporary root, fake nft, 300 sites)\n");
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
  for (auto& flood : floods) flood.join();

  const double breakSent = wallMs();
  const std::string breakNotice = "{\"handleMessage\":\"{\\\"deepWorkSessionBreakHasStarted\\\":{}}\"}\n";
  if (!sendAll(pinger, breakNotice)) return 1;
  const bool lifted = root.waitFor([&] { return root.hosts().find("\tflood.example") == std::string::npos; },
                                   std::chrono::seconds(liftLimit));
  const double waited = wallMs() - breakSent;
  if (lifted)
    std::printf("a break right after the flood lifted the block %.0f ms after it was sent\n", waited);
  else
    std::printf("a break right after the flood had not lifted the block %.0f s after it was sent\n", waited / 1000);
  std::this_thread::sleep_for(2s);
  std::printf("resident after the flood: %.1f MB (peak %.1f MB)\n",
              norv::bench::readProcessMemory(root.pid()).residentMb, root.peakKiB() / 1024.0);
  ::close(pinger);
  return 0;
}
