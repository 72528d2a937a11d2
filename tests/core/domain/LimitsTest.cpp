// Bounds on what a settings file may ask for, so that the hosts file the daemon
// writes stays readable and lifting it always works, and a session's end is a
// real date.
#include <gtest/gtest.h>

#include <climits>

#include "core/domain/BlockListLimits.h"
#include "core/domain/BlockingSettings.h"
#include "core/domain/DeepWorkSession.h"

using namespace norv::core;

TEST(BlockListLimits, ANameFitsWhenDnsCouldCarryIt) {
  const std::string label63(63, 'a');
  const std::string name253 = label63 + "." + label63 + "." + label63 + "." + std::string(61, 'b');
  const struct {
    std::string host;
    bool fits;
  } cases[] = {
      {"example.com", true},
      {name253, true},
      {name253 + "b", false},
      {label63 + ".com", true},
      {label63 + "a.com", false},
      {"a..com", false},
      {"", false},
      {".com", false},
  };
  for (const auto& c : cases) EXPECT_EQ(fitsInDns(c.host), c.fits) << c.host.size() << " " << c.host.substr(0, 20);
}

TEST(BlockListLimits, AListOverTheLimitOrWithAnOverlongEntryIsNamedForTheUser) {
  WebsiteBlockerSettings settings;
  EXPECT_EQ(blockListProblem(settings), std::nullopt);
  for (std::size_t i = 0; i < kMaxBlockedSites; ++i)
    settings.domainsToBlock.emplace_back(Uuid::random(), "s" + std::to_string(i) + ".example");
  EXPECT_EQ(blockListProblem(settings), std::nullopt) << "the limit itself is allowed";
  EXPECT_EQ(tooManySites(settings), std::nullopt);

  // A chosen category counts with its thirty sites.
  settings.selectedCategories = {PredefinedCategories::categories().front().name()};
  EXPECT_EQ(tooManySites(settings), "Norv blocks at most 5000 sites at once; this list holds 5030.");
  EXPECT_EQ(blockListProblem(settings), tooManySites(settings));

  WebsiteBlockerSettings overlong;
  overlong.domainsToBlock.emplace_back(Uuid::random(), std::string(254, 'x'));
  ASSERT_TRUE(blockListProblem(overlong));
  EXPECT_NE(blockListProblem(overlong)->find("longer than any site's name can be (253 characters)"), std::string::npos);
  EXPECT_EQ(tooManySites(overlong), std::nullopt) << "the daemon leaves such a name out and blocks the rest";
}

// 10^10 seconds from now is past what the clock holds: the end came out in 1759.
TEST(SessionLength, ALengthReadFromTheFileIsBoundedToADay) {
  const struct {
    std::int64_t duration;
    std::int64_t runs;
  } cases[] = {{1500, 1500}, {86400, 86400}, {10'000'000'000LL, 86400}, {LLONG_MAX, 86400}};
  for (const auto& c : cases) {
    auto session = DeepWorkSession::makeDefault();
    session.durationInSeconds = c.duration;
    EXPECT_EQ(session.runLengthInSeconds(), c.runs) << c.duration;
  }
}
