#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/table/offscreen_run.h"

// The main of the tests of a high-density screen: Qt takes its scale factor only before the
// application exists, so these tests need a program of their own.
int main(int argc, char** argv) {
  vortane::testing::PrepareOffscreenRun();
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
