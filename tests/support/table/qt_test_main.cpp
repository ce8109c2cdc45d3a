#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  // No display in CI: the offscreen platform must be chosen before the application exists.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The table's bell would ring through the sound server of whoever runs the tests. Here there is
  // none to reach; the tests that listen to the bell start and name a server of their own.
  qputenv("PULSE_SERVER", "unix:/nonexistent/vortane-tests/native");
  qputenv("CANBERRA_DRIVER", "pulse");
  // The bell asks the X server for the player's sound theme; the tests that hear the theme start
  // and name an X server of their own, and the others reach none.
  qunsetenv("DISPLAY");
  // libcanberra keeps a lookup cache of sound themes: in a folder of the run's own, not in the
  // home of whoever runs the tests.
  const QTemporaryDir cache;
  qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
