#include "ui/controls/InputModel.h"

#include <QList>

#include <limits>

namespace norv::ui {

int perceivedLength(const QString& text) {
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (boundaries.toNextBoundary() != -1) ++count;
  return count;
}

bool hasNonDecimalDigit(const QString& text) {
  // Iterate code points so digits outside the basic plane count as digits.
  for (const uint cp : text.toUcs4()) {
    if (QChar::category(cp) != QChar::Number_DecimalDigit) return true;
  }
  return false;
}

std::optional<std::int64_t> readInteger(const QString& text) {
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  // Accumulate as a negative number so the minimum value fits.
  std::int64_t acc = 0;
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    const int digit = c - u'0';
    if (acc < (kMin + digit) / 10) return std::nullopt;
    acc = acc * 10 - digit;
  }
  if (negative) return acc;
  if (acc == kMin) return std::nullopt;
  return -acc;
}

}  // namespace norv::ui
