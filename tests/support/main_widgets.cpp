#include <gtest/gtest.h>
#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QTranslator>

#include "tests/support/TestEnvironment.h"

int main(int argc, char** argv) {
  norv::test::setUpProcessEnvironment();
  QApplication app(argc, argv);
  // English's plural forms ("1 second", "5 seconds"), as the app loads them for an English reader.
  QTranslator english;
  if (english.load(QStringLiteral(":/i18n/norv_en.qm"))) QCoreApplication::installTranslator(&english);
  // A desktop font of 14 px at 96 dpi, the design's body size: the kit's sizes come out as designed.
  QFont desktop = QApplication::font();
  desktop.setPointSizeF(10.5);
  QApplication::setFont(desktop);
  // After the application exists: a style set before it has no owner, and leaks once replaced.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
