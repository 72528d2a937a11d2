// Decoding and encoding of a large settings document (default 12 MiB: a long list
// of blocked websites and 200 sessions), as the app does at launch and at every
// settings change. Prints the median of --runs passes of each, in milliseconds.
//
//   build/release/bin/settings_codec_bench [--bytes N] [--runs N]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/Figures.h"
#include "core/domain/SettingsCodec.h"

namespace {

std::string largeDocument(std::size_t bytes) {
  auto settings = norv::core::Settings::defaults();
  for (int i = 0; i < 200; ++i) {
    auto session = norv::core::DeepWorkSession::makeDefault();
    session.name = "Session " + std::to_string(i);
    session.websiteBlockerSettings.domainsToBlock.emplace_back(norv::core::Uuid::random(), "news.example");
    settings.deepWorkSessions.push_back(std::move(session));
  }
  const std::size_t empty = norv::core::encodeSettings(settings).size();
  auto& domains = settings.websiteBlockerSettings.domainsToBlock;
  // About 75 bytes per entry once encoded.
  for (std::size_t i = 0; i < (bytes > empty ? bytes - empty : 0) / 75; ++i)
    domains.emplace_back(norv::core::Uuid::random(), "site" + std::to_string(i) + ".example");
  return norv::core::encodeSettings(settings);
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t bytes = 12 * 1024 * 1024;
  int runs = 5;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--bytes") bytes = std::strtoull(argv[i + 1], nullptr, 10);
    if (std::string(argv[i]) == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
  }
  const std::string text = largeDocument(bytes);
  std::vector<double> decodeMs;
  std::vector<double> encodeMs;
  std::size_t check = 0;
  for (int run = 0; run < runs; ++run) {
    auto start = std::chrono::steady_clock::now();
    const auto settings = norv::core::decodeSettings(text);
    decodeMs.push_back(millisecondsSince(start));
    start = std::chrono::steady_clock::now();
    check += norv::core::encodeSettings(settings).size();
    encodeMs.push_back(millisecondsSince(start));
  }
  std::printf("settings document: %zu bytes, %d runs (%zu bytes written)\n", text.size(), runs, check / runs);
  std::printf("decode: median %.1f ms\n", norv::bench::median(decodeMs));
  std::printf("encode: median %.1f ms\n", norv::bench::median(encodeMs));
  return 0;
}
