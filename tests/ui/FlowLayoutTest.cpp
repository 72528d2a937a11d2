/*
 * Table tests of the pure flow-layout functions sizeThatFits and place, which wrap child sizes
 * into lines.
 */
#include <gtest/gtest.h>

#include "ui/layout/FlowLayoutEngine.h"

#include <optional>
#include <vector>

namespace flow = norv::ui::flow;

namespace {

// With these metrics, children on a line are 8 apart and lines are 4 apart. In 100, 40 + 8 + 40 =
// 88 fits, and a third child would reach 136, so it wraps, giving a height of 20 + 4 + 20 = 44.
const flow::Metrics kMetrics{8, 4};
const std::vector<flow::Size> kThree(3, flow::Size{40, 20});

TEST(FlowLayoutEngine, SizeForProposals) {
  const struct {
    const char* name;
    std::optional<double> proposed;
    std::vector<flow::Size> children;
    flow::Size expected;
  } cases[] = {
      {"two share the first line, the third wraps", 100, kThree, {100, 44}},
      {"no proposal lays one line", std::nullopt, kThree, {136, 20}},
      {"no children with a proposal", 100, {}, {100, 0}},
      {"no children without a proposal", std::nullopt, {}, {0, 0}},
      {"an exact fit stays on the line", 88, {{40, 20}, {40, 10}}, {88, 20}},
      {"one point short wraps", 87, {{40, 20}, {40, 10}}, {87, 34}},
      {"a line is as high as its tallest child", 100, {{40, 10}, {40, 30}, {40, 5}}, {100, 39}},
      {"without a proposal the width is the widest line", std::nullopt, {{10, 10}, {200, 10}}, {218, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(flow::sizeThatFits(kMetrics, c.proposed, c.children), c.expected);
  }
}

// Points start at (minX, minY), and an offset shifts every point. A child wider than the bounds
// gets a line of its own, and the next child goes to y 20 + 4 = 24.
TEST(FlowLayoutEngine, Placement) {
  const struct {
    const char* name;
    double minX, minY, maxX;
    std::vector<flow::Size> children;
    std::vector<flow::Point> expected;
  } cases[] = {
      {"three in 100", 0, 0, 100, kThree, {{0, 0}, {48, 0}, {0, 24}}},
      {"bounds offset", 10, 5, 110, kThree, {{10, 5}, {58, 5}, {10, 29}}},
      {"a child wider than the bounds sits alone", 0, 0, 100, {{150, 20}, {40, 20}}, {{0, 0}, {0, 24}}},
      {"a wide first child does not open an empty line", 0, 0, 30, {{150, 20}}, {{0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(flow::place(kMetrics, c.minX, c.minY, c.maxX, c.children), c.expected);
  }
}

}  // namespace
