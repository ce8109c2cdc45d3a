/*
 * Runs the linked GoogleTest tests under a QApplication, preparing the environment before it
 * exists.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/table/offscreen_run.h"

int main(int argc, char** argv) {
  vortane::testing::PrepareOffscreenRun();
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
