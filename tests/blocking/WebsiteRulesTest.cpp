/*
 * Tests which tab addresses a TabBlockRule sends to the blocking page, given a block list, a
 * block-all flag and a target. Also tests how BlockingPage picks between the user's page and the
 * shipped fallback, and how it writes that fallback to disk. Further tests cover how BlockingPage
 * puts a network-blocking policy into the user's page and refuses pages over the browsers' size
 * limit. Most tests are table-driven and print the case's name on failure.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>

#include "blocking/BlockingPage.h"
#include "blocking/TabBlockRule.h"
#include "browser/relay/RelayProtocol.h"
#include "tests/support/AddressTable.h"
#include "tests/support/TestEnvironment.h"

using norv::blocking::BlockingPage;
using norv::blocking::TabBlockRule;

namespace {

// The target every rule is built with. One case checks that this address itself is never
// redirected.
const std::string kTarget = "file:///home/u/.local/share/com.brindlelabs.norv/blocking-page.html";

// One row: the block entries, the block-all flag, the address tested and whether it is expected to
// be redirected.
struct MatchCase {
  const char* name;
  std::vector<std::string> entries;
  bool blockAll;
  const char* url;
  bool redirected;
};

}  // namespace

TEST(TabBlockRuleTest, RedirectsTheAddressTable) {
  // Each shared table entry is tested alone with block-all off, and the message names the entry
  // and the address.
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
    // A fresh rule for each case, so cases do not affect one another.
    const TabBlockRule rule(norv::core::BlockList(c.entries), c.blockAll, kTarget);
    EXPECT_EQ(rule.matches(c.url), c.redirected) << c.name;
  }
}

TEST(TabBlockRuleTest, IsEmptyOnlyWithoutEntriesAndWithoutBlockAll) {
  // Blank entries count as none. Block-all alone, or any real entry, makes the rule non-empty.
  EXPECT_TRUE(TabBlockRule(norv::core::BlockList({"", ""}), false, kTarget).isEmpty());
  EXPECT_FALSE(TabBlockRule(norv::core::BlockList(), true, kTarget).isEmpty());
  EXPECT_FALSE(TabBlockRule(norv::core::BlockList({"a.test"}), false, kTarget).isEmpty());
}

TEST(BlockingPageTest, UsesAUsersPageOnlyWhenItIsAnExistingLocalHtmlFile) {
  const auto folder = norv::test::makeTempDir("pages");
  norv::test::writeFile(folder / "Mine.HTML", "<p>mine</p>");
  norv::test::writeFile(folder / "mine.htm", "<p>mine</p>");
  norv::test::writeFile(folder / "with space.html", "<p>mine</p>");
  // Builds fully encoded file addresses, so "with space.html" carries "%20" rather than a space.
  const auto url = [&](const std::string& name) {
    return QUrl::fromLocalFile(QString::fromStdString((folder / name).string()))
        .toString(QUrl::FullyEncoded)
        .toStdString();
  };
  BlockingPage page(norv::test::makeTempDir("data"));
  // Read once and compared against every case expected to fall back.
  const std::string fallback = page.fallbackURL();

  struct Case {
    const char* name;
    std::optional<std::string> custom;
    std::string expected;
  };
  // Accepted: an existing file with a .html extension in any letter case, including an encoded
  // path. Refused: .htm, a missing file, a non-file address, an empty string and no value.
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
  // A folder that does not exist yet; the fallback page is expected to be written inside it.
  BlockingPage page(data / "nested");
  norv::test::writeFile(data / "stale.html", "old");
  const QUrl url(QString::fromStdString(page.fallbackURL()));
  ASSERT_TRUE(url.isLocalFile());
  QFile shipped(":/norv/focus/blocking-page.html");
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const std::string written = norv::test::readFile(url.toLocalFile().toStdString());
  // Compared byte for byte with the page in the resource file.
  EXPECT_EQ(written, shipped.readAll().toStdString());
  EXPECT_NE(written.find("<title>Blocked by Norv</title>"), std::string::npos);

  // A page changed on disk is put back at the next use.
  norv::test::writeFile(url.toLocalFile().toStdString(), "tampered");
  // Called only to rewrite the file; its return value is not needed.
  page.fallbackURL();
  EXPECT_EQ(norv::test::readFile(url.toLocalFile().toStdString()), written);
}

// The user's page goes to the browsers with a policy that lets it load nothing from the network,
// placed ahead of everything that could load (after a doctype, which keeps the page's mode); a
// page longer than the browsers take, the policy counted, is left out and said to be.
TEST(BlockingPageTest, TheUsersPageCarriesAPolicyAheadOfAnythingItCouldLoad) {
  const std::string meta =
      "<meta http-equiv=\"Content-Security-Policy\" content=\"" + std::string(BlockingPage::kPagePolicy) + "\">";
  const std::string image = "<img src='http://tracker.test/seen.gif'>";
  struct Case {
    const char* what;
    std::string page;
    std::string expected;
  };
  // The policy goes directly after a doctype that starts the page, allowing only a byte order mark
  // and blanks before it. E.g. "<!DOCTYPE html>\n<title>" becomes "<!DOCTYPE html>" + meta +
  // "\n<title>". Anywhere else, including after a comment or an unclosed doctype, the policy goes
  // first; an empty page gives the policy alone.
  const Case cases[] = {
      {"no doctype", "<html><head><link rel=stylesheet href=//a.test/s.css>" + image,
       meta + "<html><head><link rel=stylesheet href=//a.test/s.css>" + image},
      {"a doctype", "<!DOCTYPE html>\n<title>Away</title>" + image,
       "<!DOCTYPE html>" + meta + "\n<title>Away</title>" + image},
      {"a byte order mark, blanks and a doctype in small letters", "\xEF\xBB\xBF \n<!doctype html>" + image,
       "\xEF\xBB\xBF \n<!doctype html>" + meta + image},
      {"a comment first", "<!-- saved from the web --><!DOCTYPE html>" + image,
       meta + "<!-- saved from the web --><!DOCTYPE html>" + image},
      {"a doctype never closed", "<!DOCTYPE html" + image, meta + "<!DOCTYPE html" + image},
      {"empty", "", meta},
  };
  const auto folder = norv::test::makeTempDir("own-page");
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A separate file per case, so each case reads only its own content.
    const auto file = folder / ("page-" + std::to_string(n++) + ".html");
    norv::test::writeFile(file, c.page);
    const std::string url = QUrl::fromLocalFile(QString::fromStdString(file.string())).toString().toStdString();
    EXPECT_EQ(BlockingPage::customPageHtml(url), c.expected);
    EXPECT_FALSE(BlockingPage::isTooLong(url));
  }

  const auto file = folder / "long.html";
  const std::string url = QUrl::fromLocalFile(QString::fromStdString(file.string())).toString().toStdString();
  // Without a doctype the policy is prepended, so maxPageBytes() bytes plus the policy make
  // exactly kMaxPageHtmlBytes. That is the largest file still sent.
  norv::test::writeFile(file, std::string(BlockingPage::maxPageBytes(), 'a'));
  EXPECT_EQ(BlockingPage::customPageHtml(url).size(), norv::browser::kMaxPageHtmlBytes) << "the longest page sent";
  EXPECT_FALSE(BlockingPage::isTooLong(url));
  // One byte more: nothing is sent, and isTooLong reports it.
  norv::test::writeFile(file, std::string(BlockingPage::maxPageBytes() + 1, 'a'));
  EXPECT_EQ(BlockingPage::customPageHtml(url), "");
  EXPECT_TRUE(BlockingPage::isTooLong(url));
}
