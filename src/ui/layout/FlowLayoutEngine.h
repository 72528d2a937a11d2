#pragma once

#include <optional>
#include <vector>

namespace norv::ui::flow {

struct Size {
  double width = 0;
  double height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Left-to-right placement that wraps onto further lines. A child never moves
// to a new line while it is the first on its line, so a child wider than the
// width sits alone and overflows. Children of a line are top-aligned.
struct Metrics {
  double spacing = 0;      // between neighbours on a line
  double lineSpacing = 0;  // between lines
};

// Size needed for the children's ideal sizes; with no proposed width,
// everything goes on one line.
Size sizeThatFits(const Metrics& m, std::optional<double> proposedWidth, const std::vector<Size>& children);

// Top-leading corner of each child inside bounds starting at (minX, minY) and
// ending at maxX.
std::vector<Point> place(const Metrics& m, double minX, double minY, double maxX, const std::vector<Size>& children);

}  // namespace norv::ui::flow
