#include <gtest/gtest.h>
#include <QApplication>
#include <QStyleFactory>

#include "tests/support/TestEnvironment.h"

int main(int argc, char** argv) {
  norv::test::setUpProcessEnvironment();
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
