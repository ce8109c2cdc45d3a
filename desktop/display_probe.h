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

// What the start-up makes of the displays before the toolkit starts.
struct DisplayChoice {
  // The platform to name for the toolkit, where the player named none: X11 wherever an X server
  // answers, since only there can the table place itself and its pages by their outer frames (in
  // a Wayland session through XWayland), else Wayland where a compositor answers. Empty where the
  // player's own choice stands.
  std::string platform;
  // The one line that says why the table cannot open, when no display that the platform can use
  // answers. A platform that needs no display server (offscreen and the like) is left to the
  // toolkit.
  std::optional<std::string> refusal;
};

DisplayChoice ChooseDisplay(const DisplayEnvironment& environment);

// For main: names the chosen platform for the toolkit; or says why the table cannot open on
// standard error and gives the exit code.
std::optional<int> ChoosePlatformOrRefuse();

}  // namespace vortane
