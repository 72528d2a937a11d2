#include "core/domain/BlockList.h"

#include <QChar>
#include <QString>

#include <gtest/gtest.h>

using namespace norv::core;

namespace {

// What the app's fields have always refused in typed text: white space, controls and format characters as QChar tells
// them.
bool qtCallsBlankOrControl(char16_t unit) {
  const QChar c(unit);
  return c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
}

}  // namespace

// The block list is plain C++: its table of such characters must refuse exactly what Qt's text
// classes call them, wherever in an address the character stands.
TEST(WebDomainText, RefusesExactlyTheCharactersQtCallsBlankOrControl) {
  int checked = 0;
  for (char32_t point = 0; point < 0x10000; ++point) {
    if (point >= 0xD800 && point <= 0xDFFF) continue;  // no character on its own
    const QString character = QString(QChar(char16_t(point)));
    const bool refused = qtCallsBlankOrControl(char16_t(point));
    for (const QString& text : {QStringLiteral("exa") + character + QStringLiteral("mple.com"),
                                QStringLiteral("example.com/a") + character + QStringLiteral("b")}) {
      const QByteArray utf8 = text.toUtf8();
      const bool valid = isValidWebDomain(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
      // A refused character makes any address invalid; another may still fail the host name rule.
      if (refused) {
        EXPECT_FALSE(valid) << std::hex << static_cast<unsigned>(point);
      } else if (QChar(char16_t(point)).isLetterOrNumber() && text.startsWith(QStringLiteral("example.com/"))) {
        EXPECT_TRUE(valid) << std::hex << static_cast<unsigned>(point);
      }
    }
    ++checked;
  }
  EXPECT_EQ(checked, 0x10000 - 0x800);
}
