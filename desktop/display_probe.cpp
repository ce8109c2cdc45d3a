#include "desktop/display_probe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <vector>

#include "core/exit_codes.h"

namespace vortane {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::vector<std::string> Platforms(const std::string& platform) {
  // With no platform asked for, X comes first: only there can the table place itself.
  if (platform.empty()) return {"xcb", "wayland"};
  std::vector<std::string> platforms;
  std::istringstream list(platform);
  for (std::string name; std::getline(list, name, ';');) platforms.push_back(name);
  return platforms;
}

bool IsX(const std::string& platform) { return platform == "xcb"; }
bool IsWayland(const std::string& platform) { return platform.starts_with("wayland"); }

std::string WaylandSocketPath(const std::string& wayland_display,
                              const std::string& runtime_folder) {
  const std::string name = wayland_display.empty() ? "wayland-0" : wayland_display;
  if (name.starts_with('/')) return name;
  return runtime_folder.empty() ? std::string() : runtime_folder + "/" + name;
}

std::string Shown(const std::string& name) { return name.empty() ? "(unset)" : "'" + name + "'"; }

}  // namespace

DisplayEnvironment DisplayEnvironmentOfProcess() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
          Variable("XDG_RUNTIME_DIR")};
}

bool XServerAnswers(const std::string& x_display) {
  if (x_display.empty()) return false;
  xcb_connection_t* connection = xcb_connect(x_display.c_str(), nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

bool WaylandCompositorAnswers(const std::string& wayland_display,
                              const std::string& runtime_folder) {
  const std::string path = WaylandSocketPath(wayland_display, runtime_folder);
  sockaddr_un address{};
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  // Not blocking: a compositor too busy to take the connection at once still answers.
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  const bool answers =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
      errno == EAGAIN;
  close(fd);
  return answers;
}

DisplayChoice ChooseDisplay(const DisplayEnvironment& environment) {
  // Only where the player named no platform is one named for them.
  const auto chosen = [&](const char* platform) {
    return DisplayChoice{environment.platform.empty() ? platform : "", std::nullopt};
  };
  for (const std::string& platform : Platforms(environment.platform)) {
    if (!IsX(platform) && !IsWayland(platform)) return {};
    if (IsX(platform) && XServerAnswers(environment.x_display)) return chosen("xcb");
    if (IsWayland(platform) &&
        WaylandCompositorAnswers(environment.wayland_display, environment.runtime_folder)) {
      return chosen("wayland");
    }
  }
  return {"", "vortane: no display to open the table on: no X server answers at DISPLAY " +
                  Shown(environment.x_display) + " and no Wayland compositor at WAYLAND_DISPLAY " +
                  Shown(environment.wayland_display)};
}

std::optional<int> ChoosePlatformOrRefuse() {
  const DisplayChoice choice = ChooseDisplay(DisplayEnvironmentOfProcess());
  if (choice.refusal) {
    std::cerr << *choice.refusal << '\n';
    return kExitNoDisplay;
  }
  // The toolkit reads it as it starts, as though the player had named it.
  if (!choice.platform.empty()) setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
  return std::nullopt;
}

}  // namespace vortane
