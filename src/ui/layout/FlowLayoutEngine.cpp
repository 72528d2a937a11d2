/*
 * Both functions walk the children once, in order, with the same wrap test, so sizeThatFits
 * measures the same lines that place produces for the same width. A line is as tall as its tallest
 * child, and only the last line adds no line spacing.
 */
#include "ui/layout/FlowLayoutEngine.h"

#include <algorithm>
#include <limits>

namespace norv::ui::flow {

Size sizeThatFits(const Metrics& m, std::optional<double> proposedWidth, const std::vector<Size>& children) {
  const double maxWidth = proposedWidth.value_or(std::numeric_limits<double>::max());
  double x = 0;
  double lineHeight = 0;
  double totalHeight = 0;
  double widest = 0;
  for (const Size& s : children) {
    // x > 0 keeps the first child of a line from wrapping, so a child that is too wide sits alone.
    if (x > 0 && x + s.width > maxWidth) {
      totalHeight += lineHeight + m.lineSpacing;
      widest = std::max(widest, x - m.spacing);
      x = 0;
      lineHeight = 0;
    }
    x += s.width + m.spacing;
    lineHeight = std::max(lineHeight, s.height);
  }
  // Empty input gives a width and a height of 0.
  const double lastLine = x != 0 ? x - m.spacing : 0;
  // A proposed width is returned as it is, even when the lines are narrower or an overflowing
  // child is wider.
  const double width = proposedWidth ? *proposedWidth : std::max(widest, lastLine);
  return {width, totalHeight + lineHeight};
}

std::vector<Point> place(const Metrics& m, double minX, double minY, double maxX, const std::vector<Size>& children) {
  std::vector<Point> out;
  out.reserve(children.size());
  double x = minX;
  double y = minY;
  double lineHeight = 0;
  for (const Size& s : children) {
    // The same wrap rule as sizeThatFits, measured from minX.
    if (x > minX && x + s.width > maxX) {
      y += lineHeight + m.lineSpacing;
      x = minX;
      lineHeight = 0;
    }
    out.push_back({x, y});
    lineHeight = std::max(lineHeight, s.height);
    x += s.width + m.spacing;
  }
  return out;
}

}  // namespace norv::ui::flow
