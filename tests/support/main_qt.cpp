/*
 * Runs the gtest suites while a QCoreApplication exists, after the shared process setup.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>

#include "tests/support/TestEnvironment.h"

int main(int argc, char** argv) {
  norv::test::setUpProcessEnvironment();
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
