// The real daemon in a temporary root while the console user's settings file is a deeply
// nested text within the size limit: for each such text, a daemon of its own reads it at
// a settings notice, then the sound file comes back with a new site and a second notice.
// Prints the daemon's resident memory before, its peak, what it still holds once the
// new site is blocked, and how long that took from the first notice. Asserts nothing.
//   daemon_nested_settings_bench [seconds to wait for the new site, 120 by default]
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/DaemonBenchRoot.h"

using namespace std::chrono_literals;
using norv::bench::BenchRoot;
using norv::bench::connectTo;
using norv::bench::noticeLine;
using norv::bench::sendAll;
using norv::bench::wallMs;

namespace {

constexpr std::size_t kMiB = 1024 * 1024;

std::string repeated(const std::string& part, std::size_t times) {
  std::string text;
  text.reserve(part.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += part;
  return text;
}

struct Case {
  const char* name;
  std::function<std::string()> text;
};

}  // namespace

int main(int argc, char** argv) {
  const int waitLimit = argc > 1 ? std::atoi(argv[1]) : 120;
  const Case cases[] = {
      {"16 MiB of [", [] { return std::string(16 * kMiB, '['); }},
      {"8 Mi [ then 8 Mi ]", [] { return std::string(8 * kMiB, '[') + std::string(8 * kMiB, ']'); }},
      {"2.4 M nested objects", [] { return repeated("{\"a\":", 2'400'000) + "1" + std::string(2'400'000, '}'); }},
  };
  std::printf("daemon reading a deeply nested settings file (real daemon, temporary root, fake nft, 300 sites)\n");
  std::printf("load before: %s\n", norv::bench::loadAverage().c_str());
  std::printf("%-22s %10s %10s %12s %14s\n", "settings file", "RSS MB", "peak MB", "kept MB", "new site ms");
  const std::string notice = noticeLine(R"({"trafficMonitoringSettingsDidUpdate":{}})");
  for (const auto& c : cases) {
    BenchRoot root(300);
    root.writeSettings("before.example");
    root.start();
    if (!root.waitFor([&] { return root.hosts().find("\tbefore.example") != std::string::npos; })) {
      std::fprintf(stderr, "the daemon did not block at start-up:\n%s\n", root.log().c_str());
      return 1;
    }
    std::this_thread::sleep_for(500ms);
    const double before = root.residentKiB() / 1024.0;
    const int link = connectTo(root.socket());
    root.writeSettingsText(c.text());
    const double sent = wallMs();
    if (!sendAll(link, notice)) return 1;
    // The notices are taken in order: the second one reads the sound file after the first read the nested one.
    std::this_thread::sleep_for(200ms);
    root.writeSettings("after.example");
    if (!sendAll(link, notice)) return 1;
    const bool blocked = root.waitFor([&] { return root.hosts().find("\tafter.example") != std::string::npos; },
                                      std::chrono::seconds(waitLimit));
    const double took = wallMs() - sent;
    std::this_thread::sleep_for(2s);
    if (blocked)
      std::printf("%-22s %10.1f %10.1f %12.1f %14.0f\n", c.name, before, root.peakKiB() / 1024.0,
                  root.residentKiB() / 1024.0, took);
    else
      std::printf("%-22s %10.1f %10.1f %12.1f   not within %d s\n", c.name, before, root.peakKiB() / 1024.0,
                  root.residentKiB() / 1024.0, waitLimit);
    std::fflush(stdout);
    ::close(link);
  }
  std::printf("load after: %s\n", norv::bench::loadAverage().c_str());
  return 0;
}
