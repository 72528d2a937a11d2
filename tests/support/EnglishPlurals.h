#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace norv::test {

// What the English catalogue does for counted texts ("%n website(s)": "1 website",
// "2 websites"), so a test sees the English the app shows without the built catalogue.
class EnglishPlurals final : public QTranslator {
 public:
  EnglishPlurals() { QCoreApplication::installTranslator(this); }
  ~EnglishPlurals() override { QCoreApplication::removeTranslator(this); }
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* sourceText, const char*, int n) const override {
    const QString source = QString::fromUtf8(sourceText);
    if (n < 0 || !source.contains(QLatin1String("(s)"))) return {};
    QString text = source;
    return text.replace(QLatin1String("(s)"), n == 1 ? QString() : QStringLiteral("s"));
  }
};

}  // namespace norv::test
