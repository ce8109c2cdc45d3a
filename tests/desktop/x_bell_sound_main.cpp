#include <gtest/gtest.h>

#include <QApplication>
#include <optional>

#include "tests/support/servers/x_session.h"
#include "tests/support/table/offscreen_run.h"

// The main of the tests that count the X bells the game rings: they are the X server's, so the
// program runs on an X server of its own, through Qt's X platform, from before the application
// exists to its end.
int main(int argc, char** argv) {
  vortane::testing::PrepareOffscreenRun();
  testing::InitGoogleTest(&argc, argv);
  std::optional<vortane::testing::XSession> x;
  if (!GTEST_FLAG_GET(list_tests)) {
    x.emplace(vortane::testing::WindowManager::Absent);
    qputenv("DISPLAY", x->DisplayName().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
