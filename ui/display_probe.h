#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace vortane {

// What the start-up knows of the displays before the toolkit is loaded: the platform asked for
// in QT_QPA_PLATFORM (a list separated by ';', empty for the toolkit's own choice) and the
// display names of the environment.
struct DisplayEnvironment {
  std::string platform;
  std::string x_display;        // DISPLAY
  std::string wayland_display;  // WAYLAND_DISPLAY
  std::string runtime_folder;   // XDG_RUNTIME_DIR, where a Wayland socket named plainly lives
};

DisplayEnvironment DisplayEnvironmentOfProcess();

// Whether an X server or a Wayland compositor answers under the given name.
bool XServerAnswers(const std::string& x_display);
bool WaylandCompositorAnswers(const std::string& wayland_display,
                              const std::string& runtime_folder);

// The one line that says why the table cannot open, or nothing when a display that the platform
// can use answers. A platform that needs no display server (offscreen and the like) is left to
// the toolkit.
std::optional<std::string> NoDisplayMessage(const DisplayEnvironment& environment);

// For main: says so on standard error and gives the exit code when no display can be reached.
std::optional<int> RefuseWithoutDisplay();

}  // namespace vortane
