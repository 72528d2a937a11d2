/*
 * Exercises the website block list. It parses addresses into a lowercase host and port, matches
 * addresses against blocked and allowed entries, gives the hosts to block by name, builds a list
 * from the blocker settings and categories, and applies the validation rules for typed entries.
 * Bare host entries cover the host and its subdomains. Entries with a scheme or path are kept as
 * whole addresses and match only their own page. Allowed entries are checked after blocked ones
 * and can lift a match.
 */
#include "core/domain/BlockList.h"
#include "core/domain/BlockingSettings.h"
#include "tests/support/AddressTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

using namespace norv::core;

namespace {

using Strings = std::vector<std::string>;

// Wraps each string in a settings Domain, giving each one a fresh random id.
std::vector<WebsiteBlockerSettings::Domain> domains(std::initializer_list<const char*> values) {
  std::vector<WebsiteBlockerSettings::Domain> out;
  for (const char* value : values) out.emplace_back(Uuid::random(), value);
  return out;
}

}  // namespace

// Each row of the shared table becomes a one-entry list, checked against one address.
TEST(BlockListTest, MatchesTheAddressTable) {
  for (const auto& c : norv::test::addressTable())
    EXPECT_EQ(BlockList({c.entry}).matches(c.address), c.matches) << c.entry << " against " << c.address;
}

// Spaces, user info, path, query and fragment are dropped and the host is lowercased. The part
// after the last @ is the host, IPv6 brackets are removed, and an international name becomes its
// xn-- form. A port equal to the scheme's default becomes empty; with no scheme, x.com:0080 keeps
// its port as 80. Non-numeric or out-of-range ports, an empty host, spaces, wildcards, percent
// escapes in the host and file addresses give nullopt.
TEST(BlockListTest, ReadsTheHostOfAnAddressAsBrowsersDo) {
  struct Case {
    const char* text;
    std::optional<std::string> host;
    std::string port;
  } cases[] = {
      {"  https://User:Pw@WWW.Example.COM:8443/a?b#c  ", "www.example.com", "8443"},
      {"https://x.com@evil.test/", "evil.test", ""},
      {"http://x.com:80/", "x.com", ""},
      {"https://x.com:443", "x.com", ""},
      {"x.com:0080", "x.com", "80"},
      {"http://[2001:DB8::1]:8080/", "2001:db8::1", "8080"},
      {"//example.com/a", "example.com", ""},
      {"https://bücher.de/", "xn--bcher-kva.de", ""},
      {"https://x.com:port/", std::nullopt, ""},
      {"https://x.com:70000/", std::nullopt, ""},
      {"https:///nohost", std::nullopt, ""},
      {"exa mple.com", std::nullopt, ""},
      {"*.example.com", std::nullopt, ""},
      {"https://%78.com/", std::nullopt, ""},
      {"file:///home/u/page.html", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const auto address = parseAddress(c.text);
    // Parsing must fail exactly for the rows with no expected host; host and port are compared
    // only for the rest.
    ASSERT_EQ(address.has_value(), c.host.has_value()) << c.text;
    if (!address) continue;
    EXPECT_EQ(address->host, *c.host) << c.text;
    EXPECT_EQ(address->port, c.port) << c.text;
  }
}

// Plain host names are read without the parser (most entries are): they must read as it reads them.
TEST(BlockListTest, EntriesReadAlikeWithOrWithoutTheParser) {
  // The entries mix plain names with cases that need the full parser: ports, paths, schemes, edge
  // dots and dashes, uppercase, a leading space and non-ASCII.
  for (const char* entry :
       {"x.com",    "www.x.com", "m.x.com",       "www.",    "www.x",         "a_b.example", "xn--bcher-kva.example",
        "10.0.0.1", "x",         "x.com.",        ".x.com",  "-x.com",        "x.com-",      "X.com",
        "/x.com",   "x.com/",    "x.com:80",      "x.com/a", "https://x.com", "www.x.com/a", " x.com",
        "x..com",   "x-.com",    "bücher.example"}) {
    SCOPED_TRACE(entry);
    const BlockList list({entry});
    const auto parsed = parseAddress(entry);
    // An entry the parser refuses must leave the list empty, so the plain-name path never accepts
    // anything the parser would reject.
    if (!parsed) {
      EXPECT_TRUE(list.empty());
      continue;
    }
    // After leading spaces are skipped, an entry with a scheme or path must become one blocked
    // address and add no host.
    if (hasSchemeOrPath(std::string_view(entry).substr(std::string_view(entry).find_first_not_of(' ')))) {
      ASSERT_EQ(list.blockedAddresses().size(), 1u);
      EXPECT_TRUE(list.blockedHosts().empty());
      continue;
    }
    std::string host = parsed->host;
    if (host.starts_with("www.") && host.size() > 4) host.erase(0, 4);
    EXPECT_EQ(list.blockedHosts(), Strings{host});
  }
}

TEST(BlockListTest, AnAllowedHostLiftsTheWiderEntryButNotANarrowerOne) {
  const BlockList list({"x.com", "deep.news.x.com", "https://y.com/page"}, {"news.x.com", "https://x.com/ok"});
  struct Case {
    const char* address;
    bool matches;
  } cases[] = {
      {"https://x.com/", true},           {"https://news.x.com/today", false}, {"https://live.news.x.com/", false},
      {"https://deep.news.x.com/", true}, {"https://x.com/ok", false},         {"https://www.x.com/ok/", false},
      {"https://x.com/ok/more", true},    {"https://y.com/page", true},
  };
  for (const auto& c : cases) EXPECT_EQ(list.matches(c.address), c.matches) << c.address;
  // A host that is both blocked and allowed is not matched.
  EXPECT_FALSE(BlockList({"x.com"}, {"x.com"}).matches("https://x.com/"));
  // Blank and space-only entries are dropped, so the list is empty.
  EXPECT_TRUE(BlockList({"", " "}).empty());
  EXPECT_FALSE(BlockList({"x.com"}).empty());
}

TEST(BlockListTest, GivesTheSystemTheHostsByNameLessTheAllowedOnes) {
  const BlockList list({"News.x.com", "www.blocked.org", "https://y.com/page", "x.com:8080", "bücher.de",
                        "http://[::1]/", "z.com", "Z.COM."},
                       {"www.z.com", "blocked.org/page"});
  EXPECT_EQ(list.hosts(), (Strings{"news.x.com", "x.com", "xn--bcher-kva.de", "y.com"}));
}

// Empty entries on both lists are skipped and the unknown category name adds nothing. The
// whitelist lifts only news.example.com, while example.com still covers m.example.com, and the
// path entry blocks just its own page.
TEST(BlockListTest, TheSettingsListHoldsEntriesAndCategoriesLessTheWhitelist) {
  WebsiteBlockerSettings settings;
  settings.domainsToBlock = domains({"example.com", "", "https://site.test/page"});
  settings.domainsWhitelist = domains({"news.example.com", ""});
  const auto& category = PredefinedCategories::categories().front();
  settings.selectedCategories = {category.name(), "No such category"};
  const auto list = blockListOf(settings);

  EXPECT_TRUE(list.matches("https://m.example.com/"));
  EXPECT_FALSE(list.matches("https://news.example.com/")) << "the whitelist lifts its host";
  EXPECT_TRUE(list.matches("https://site.test/page"));
  EXPECT_FALSE(list.matches("https://site.test/other"));
  for (const auto& site : category.websites()) EXPECT_TRUE(list.matches("https://" + site + "/")) << site;
  const auto hosts = list.hosts();
  const std::set<std::string> set(hosts.begin(), hosts.end());
  // The host list must contain site.test, the host of a path entry, alongside the plain host.
  for (const char* host : {"example.com", "site.test"}) EXPECT_TRUE(set.contains(host)) << host;
}

TEST(BlockListTest, VariantsAddTheCommonPrefixesOnce) {
  EXPECT_EQ(hostVariants("a.com"), (Strings{"a.com", "www.a.com", "m.a.com", "mobile.a.com"}));
  EXPECT_EQ(hostVariants("m.a.com"), (Strings{"m.a.com", "www.m.a.com", "mobile.m.a.com"}));
}

// Names need a dot, so localhost fails, and no label may start or end with a dash; underscores and
// spaces fail. A scheme, user info, a numeric port and a path may surround the name. Doubled or
// edge dots, IPv4 addresses and international names pass, but an IPv6 literal does not.
TEST(BlockEntryTest, IsValidDomain) {
  const std::pair<const char*, bool> cases[] = {
      {"example.com", true},
      {"sub.example.co.uk", true},
      {"localhost", false},
      {"-example.com", false},
      {"example-.com", false},
      {"ex-ample.com", true},
      {"my_site.com", false},
      {"example.com:8080/path/to", true},
      {"https://user@example.com/x?q=1", true},
      {"exa mple.com", false},
      {"example..com", true},
      {".example.com.", true},
      {"", false},
      {"https://", false},
      {"example.com:port", false},
      {"ftp://files.example.org", true},
      {"1.2.3.4", true},
      {"bücher.de", true},
      {"https://[::1]/", false},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(isValidDomain(text), valid) << text;
}

// Adds to the domain rule: only http and https schemes pass, in any letter case, and user info
// before the host fails while an @ in the path does not. Any white space, control or format
// character fails wherever it appears. The NUL case passes a length of 14 so the embedded zero
// byte is kept.
TEST(BlockEntryTest, WebDomainsKeepTheDomainRuleButOnlyWebSchemesAndNoUserOrBlanks) {
  const std::pair<std::string, bool> cases[] = {
      // The domain rule's own examples still hold.
      {"example.com", true},
      {"sub.example.co.uk", true},
      {"localhost", false},
      {"-example.com", false},
      {"my_site.com", false},
      {"example.com:8080/path/to", true},
      {"https://www.example.com/watch?v=1", true},
      {"http://example.com", true},
      {"HTTPS://example.com", true},
      {"1.2.3.4", true},
      {"example.com:port", false},
      // Schemes a browser must never be pointed at from a typed entry.
      {"javascript://example.com/%0Aalert(1)", false},
      {"file://example.com/etc/passwd", false},
      {"ftp://files.example.org", false},
      {"data://example.com", false},
      // User information hides the real host from a reader.
      {"https://user@example.com/x", false},
      {"user:pw@example.com", false},
      {"example.com/@someone", true},
      // White space, control and format characters anywhere, Unicode's included.
      {"exa mple.com", false},
      {"example.com\t", false},
      {"example.com\u00A0", false},
      {"exa\u2003mple.com", false},
      {"example.com\u2028", false},
      {"example.com\u200B", false},
      {"exam\u0085ple.com", false},
      {"example.com/\u0007", false},
      {"example.com/a\u00A0b", false},
      {"example.com/\uFEFF", false},
      {std::string("example.com/\0x", 14), false},
      // Other letters pass; an international name is read as its xn-- form.
      {"\u00E9xample.com", true},
      {"example.com/caf\u00E9", true},
      {"example.com/\U0001F600", true},
      {"", false},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(isValidWebDomain(text), valid) << text;
}

// A :// anywhere, or a path segment after the host, counts. A lone trailing slash, a single
// leading slash, bare slashes and a scheme without // do not.
TEST(BlockEntryTest, HasSchemeOrPath) {
  const std::pair<const char*, bool> cases[] = {
      {"example.com", false},  {"example.com/", false},   {"example.com/a", true},
      {"https://", true},      {"http://x", true},        {"HTTPS://x.com", true} /* by its slashes, not its scheme */,
      {"/example.com", false}, {"//example.com/a", true}, {"", false},
      {"///", false},          {"HTTPS:x.com", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(hasSchemeOrPath(text), expected) << text;
}
