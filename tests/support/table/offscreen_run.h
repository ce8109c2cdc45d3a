#pragma once

#include <QByteArray>
#include <QtGlobal>

#include "tests/support/user_environment.h"

namespace vortane::testing {

// What every test program of widgets sets before its application object exists.
inline void PrepareOffscreenRun() {
  // Whatever the toolkit, the bell and the tests keep of their user (caches, a sound server's
  // cookie, settings) stays in a folder of the run's own, not in the home of whoever runs them.
  // The run's own user has no display either: the bell asks the X server for the player's sound
  // theme, and the tests that hear the theme start and name an X server of their own.
  OwnUserOfThisProgram();
  // No display in CI: the offscreen platform must be chosen before the application exists.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The table's bell would ring through the sound server of whoever runs the tests. Here there is
  // none to reach; the tests that listen to the bell start and name a server of their own.
  qputenv("PULSE_SERVER", "unix:/nonexistent/vortane-tests/native");
  qputenv("CANBERRA_DRIVER", "pulse");
}

}  // namespace vortane::testing
