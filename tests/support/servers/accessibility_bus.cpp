#include "tests/support/servers/accessibility_bus.h"

#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string_view>

namespace vortane::testing {
namespace {

using Clock = std::chrono::steady_clock;

// The first line that the child writes into the pipe, read as it comes, or empty when the time
// is up or the child closes the pipe first.
std::string ReadLine(int pipe, std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  std::string text;
  while (text.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd ready{pipe, POLLIN, 0};
    if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0) return {};
    char chunk[256];
    const ssize_t got = read(pipe, chunk, sizeof chunk);
    if (got <= 0) return {};
    text.append(chunk, static_cast<std::size_t>(got));
  }
  return text.substr(0, text.find('\n'));
}

}  // namespace

AccessibilityBus::AccessibilityBus(const XSession& session) {
  const std::filesystem::path& folder = scratch_.Path();
  for (const char* name : {"home", "runtime", "config", "data", "cache"}) {
    std::filesystem::create_directory(folder / name);
  }
  std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
  environment_ = {
      {"DISPLAY", session.DisplayName()},
      {"HOME", (folder / "home").string()},
      {"XDG_RUNTIME_DIR", (folder / "runtime").string()},
      {"XDG_CONFIG_HOME", (folder / "config").string()},
      {"XDG_DATA_HOME", (folder / "data").string()},
      {"XDG_CACHE_HOME", (folder / "cache").string()},
      {"WAYLAND_DISPLAY", std::nullopt},
      {"AT_SPI_BUS_ADDRESS", std::nullopt},
      {"DBUS_SESSION_BUS_ADDRESS", std::nullopt},
  };
  StartSessionBus();
  if (address_.empty()) return;
  environment_["DBUS_SESSION_BUS_ADDRESS"] = address_;
  // Started at once rather than by the bus on the first request, so that it is ours to stop.
  launcher_ = std::make_unique<ChildProcess>(
      "/usr/libexec/at-spi-bus-launcher", std::vector<std::string>{"--launch-immediately"},
      ChangedEnvironment(environment_),
      ChildOutput{(folder / "launcher.out").string(), (folder / "launcher.err").string()});
}

AccessibilityBus::~AccessibilityBus() {
  if (launcher_) launcher_->Stop();
  if (session_bus_) session_bus_->Stop();
}

// The bus tells its address on a pipe once it takes clients.
void AccessibilityBus::StartSessionBus() {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return;
  session_bus_ = std::make_unique<ChildProcess>(
      "dbus-daemon",
      std::vector<std::string>{"--session", "--nofork",
                               "--print-address=" + std::to_string(pipe_ends[1])},
      ChangedEnvironment(environment_),
      ChildOutput{(Folder() / "bus.out").string(), (Folder() / "bus.err").string()},
      std::vector<int>{pipe_ends[1]});
  close(pipe_ends[1]);
  address_ = ReadLine(pipe_ends[0], kPatience);
  close(pipe_ends[0]);
}

void AccessibilityBus::JoinFromThisProcess() const {
  for (const auto& [name, value] : environment_) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
}

}  // namespace vortane::testing
