#include <gtest/gtest.h>
#include <QApplication>
#include <QStyleFactory>

#include "tests/support/TestEnvironment.h"

int main(int argc, char** argv) {
  norv::test::setUpProcessEnvironment();
  QApplication app(argc, argv);
  // After the application exists: a style set before it has no owner, and leaks once replaced.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
