#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>

#include "blocking/BlockingPage.h"
#include "blocking/TabBlockRule.h"
#include "tests/support/AddressTable.h"
#include "tests/support/TestEnvironment.h"

using norv::blocking::BlockingPage;
using norv::blocking::TabBlockRule;

namespace {

const std::string kTarget = "file:///home/u/.local/share/com.brindlelabs.norv/blocking-page.html";

struct MatchCase {
  const char* name;
  std::vector<std::string> entries;
  bool blockAll;
  const char* url;
  bool redirected;
};

}  // namespace

TEST(TabBlockRuleTest, RedirectsTheAddressTable) {
  for (const auto& c : norv::test::addressTable())
    EXPECT_EQ(TabBlockRule(norv::core::BlockList({c.entry}), false, kTarget).matches(c.address), c.matches)
        << c.entry << " against " << c.address;
}

TEST(TabBlockRuleTest, DecidesEachAddressAsTheBlockingRulesSay) {
  const std::vector<std::string> plain = {"example.com"};
  const std::vector<MatchCase> cases = {
      {"plain entry in another scheme", plain, false, "ftp://example.com", true},
      {"block all takes every web address", {}, true, "http://anything.test/", true},
      {"block all leaves other schemes", {}, true, "chrome://settings", false},
      {"0.0.0.0 is never redirected", {"0.0.0.0"}, false, "http://0.0.0.0/example.com", false},
      {"the product's domain is never redirected", {}, true, "https://norv.brindlelabs.com/x", false},
      {"nor one below it", {}, true, "https://www.norv.brindlelabs.com/x", false},
      {"the blocking page is never sent to itself", {}, true, kTarget.c_str(), false},
      {"an entry with a quote names no host", {"a\"b.test"}, false, "http://a\"b.test/", false},
  };
  for (const auto& c : cases) {
    const TabBlockRule rule(norv::core::BlockList(c.entries), c.blockAll, kTarget);
    EXPECT_EQ(rule.matches(c.url), c.redirected) << c.name;
  }
}

TEST(TabBlockRuleTest, IsEmptyOnlyWithoutEntriesAndWithoutBlockAll) {
  EXPECT_TRUE(TabBlockRule(norv::core::BlockList({"", ""}), false, kTarget).isEmpty());
  EXPECT_FALSE(TabBlockRule(norv::core::BlockList(), true, kTarget).isEmpty());
  EXPECT_FALSE(TabBlockRule(norv::core::BlockList({"a.test"}), false, kTarget).isEmpty());
}

TEST(BlockingPageTest, UsesAUsersPageOnlyWhenItIsAnExistingLocalHtmlFile) {
  const auto folder = norv::test::makeTempDir("pages");
  norv::test::writeFile(folder / "Mine.HTML", "<p>mine</p>");
  norv::test::writeFile(folder / "mine.htm", "<p>mine</p>");
  norv::test::writeFile(folder / "with space.html", "<p>mine</p>");
  const auto url = [&](const std::string& name) {
    return QUrl::fromLocalFile(QString::fromStdString((folder / name).string()))
        .toString(QUrl::FullyEncoded)
        .toStdString();
  };
  BlockingPage page(norv::test::makeTempDir("data"));
  const std::string fallback = page.fallbackURL();

  struct Case {
    const char* name;
    std::optional<std::string> custom;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"capital HTML extension", url("Mine.HTML"), url("Mine.HTML")},
      {"encoded space in the path", url("with space.html"), url("with space.html")},
      {"htm extension", url("mine.htm"), fallback},
      {"missing file", url("gone.html"), fallback},
      {"not a file address", std::string("https://example.com/page.html"), fallback},
      {"empty", std::string(), fallback},
      {"none", std::nullopt, fallback},
  };
  for (const auto& c : cases) EXPECT_EQ(page.redirectURL(c.custom), c.expected) << c.name;
}

TEST(BlockingPageTest, WritesTheShippedPageWhereABrowserCanOpenIt) {
  const auto data = norv::test::makeTempDir("data");
  BlockingPage page(data / "nested");
  norv::test::writeFile(data / "stale.html", "old");
  const QUrl url(QString::fromStdString(page.fallbackURL()));
  ASSERT_TRUE(url.isLocalFile());
  QFile shipped(":/norv/focus/blocking-page.html");
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const std::string written = norv::test::readFile(url.toLocalFile().toStdString());
  EXPECT_EQ(written, shipped.readAll().toStdString());
  EXPECT_NE(written.find("<title>Blocked by Norv</title>"), std::string::npos);

  // A page changed on disk is put back at the next use.
  norv::test::writeFile(url.toLocalFile().toStdString(), "tampered");
  page.fallbackURL();
  EXPECT_EQ(norv::test::readFile(url.toLocalFile().toStdString()), written);
}
