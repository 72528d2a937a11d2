#include <gtest/gtest.h>
#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include "tests/support/TestEnvironment.h"

int main(int argc, char** argv) {
  norv::test::setUpProcessEnvironment();
  QApplication app(argc, argv);
  // A desktop font of 14 px at 96 dpi, the design's body size: the kit's sizes come out as designed.
  QFont desktop = QApplication::font();
  desktop.setPointSizeF(10.5);
  QApplication::setFont(desktop);
  // After the application exists: a style set before it has no owner, and leaks once replaced.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
