// A settings file is a user's own file, read by the app and by the root daemon: text
// nested deeper than the document ever goes is refused before the levels past the
// bound are built. Once 16 MiB of "[" took the root daemon to 1.9 GB.
#include "core/domain/SettingsCodec.h"

#include "tests/support/CountingHeap.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace norv::core;

namespace {

std::string repeated(const std::string& part, std::size_t times) {
  std::string text;
  text.reserve(part.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += part;
  return text;
}

// A sound document with a key of its own holding arrays nested `levels` deep: the
// document's own object is one level more.
std::string soundDocumentNesting(std::size_t levels) {
  std::string text = encodeSettings(Settings::defaults());
  text.insert(text.size() - 1, ",\"extra\":" + std::string(levels, '[') + std::string(levels, ']'));
  return text;
}

// The same nesting inside an entry of the block list, which the decode then reads as a tree.
std::string entryNesting(std::size_t levels) {
  Settings settings = Settings::defaults();
  settings.websiteBlockerSettings.domainsToBlock.emplace_back(Uuid::random(), "a.example");
  std::string text = encodeSettings(settings);
  const auto entryEnd = text.find("\"a.example\"}") + std::string("\"a.example\"").size();
  // The document, its websites, the list and the entry are four levels.
  text.insert(entryEnd, ",\"note\":" + std::string(levels - 4, '[') + std::string(levels - 4, ']'));
  return text;
}

}  // namespace

TEST(SettingsDepth, DocumentsNestedPastTheBoundAreRefusedBeforeTheyAreBuilt) {
  constexpr std::size_t kMiB = 1024 * 1024;
  struct Case {
    const char* name;
    std::function<std::string()> text;
    bool decodes;
  } cases[] = {
      {"16 MiB of [", [] { return std::string(16 * kMiB, '['); }, false},
      {"8 Mi [ then 8 Mi ]", [] { return std::string(8 * kMiB, '[') + std::string(8 * kMiB, ']'); }, false},
      {"2.4 million nested objects", [] { return repeated("{\"a\":", 2'400'000) + "1" + std::string(2'400'000, '}'); },
       false},
      {"a key of its own nested to the bound", [] { return soundDocumentNesting(15); }, true},
      {"a key of its own a level past the bound", [] { return soundDocumentNesting(16); }, false},
      {"an entry of the block list nested to the bound", [] { return entryNesting(16); }, true},
      {"an entry of the block list a level past the bound", [] { return entryNesting(17); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = c.text();
    const norv::test::HeapPeak peak;
    std::string error;
    try {
      decodeSettings(text);
    } catch (const DecodeError& e) {
      error = e.what();
    }
    if (c.decodes) {
      EXPECT_EQ(error, "");
      continue;
    }
    EXPECT_EQ(error, "nested deeper than 16 levels");
    // Levels within the bound cost a few hundred bytes each; the text itself is the caller's.
    EXPECT_LT(peak.bytes(), 64 * 1024u) << "bytes at the peak for a text of " << text.size();
  }
}
