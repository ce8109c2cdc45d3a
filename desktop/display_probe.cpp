#include "desktop/display_probe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <span>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "core/exit_codes.h"

namespace vortane {
namespace {

using Clock = std::chrono::steady_clock;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The platforms asked for, each by its name without the options after ':' ("xcb:nomitshm").
std::vector<std::string> Platforms(const std::string& platform) {
  // With no platform asked for, X comes first: only there can the table place itself.
  if (platform.empty()) return {"xcb", "wayland"};
  std::vector<std::string> platforms;
  std::istringstream list(platform);
  for (std::string entry; std::getline(list, entry, ';');) {
    platforms.push_back(entry.substr(0, entry.find(':')));
  }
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

// xcb asks the server on the caller's thread with no time limit, and goes through its own
// reading of the display name and of the player's authorization, which nothing else offers. So
// it runs on a thread of its own, which the probe leaves behind when the server does not answer
// in time; should the server answer later, the thread lets the connection go itself.
struct PendingConnection {
  std::mutex mutex;
  std::condition_variable settled;
  bool answered = false;
  bool abandoned = false;
  xcb_connection_t* connection = nullptr;
};

void Connect(const std::shared_ptr<PendingConnection>& pending, const std::string& x_display) {
  xcb_connection_t* connection = xcb_connect(x_display.c_str(), nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    connection = nullptr;
  }
  const std::lock_guard lock(pending->mutex);
  if (pending->abandoned) {
    if (connection != nullptr) xcb_disconnect(connection);
    return;
  }
  pending->connection = connection;
  pending->answered = true;
  pending->settled.notify_all();
}

// A Wayland message as the wire carries it: the object, then the size and the opcode in one word,
// in the machine's own byte order.
constexpr std::uint32_t kWaylandDisplay = 1;
constexpr std::uint32_t kSyncCallback = 2;
constexpr std::uint32_t kSyncMessageSize = 12;
constexpr std::uint32_t kSyncOpcode = 0;
constexpr std::uint32_t kDoneOpcode = 0;

std::uint32_t SizeAndOpcode(std::uint32_t size, std::uint32_t opcode) {
  return size << 16 | opcode;
}

timeval AsTimeval(std::chrono::milliseconds span) {
  return {static_cast<time_t>(span.count() / 1000),
          static_cast<suseconds_t>(span.count() % 1000 * 1000)};
}

// Connects to a local socket, waiting no longer than the patience for a listener too busy to
// take the connection: the send time limit bounds a local connect.
int ConnectWithin(const std::string& path) {
  sockaddr_un address{};
  if (path.empty() || path.size() >= sizeof address.sun_path) return -1;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const timeval limit = AsTimeval(kDisplayPatience);
  if (setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) == 0 &&
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    return fd;
  }
  close(fd);
  return -1;
}

// Reads exactly the buffer's size by the deadline.
bool ReadBy(int fd, std::span<std::uint32_t> words, Clock::time_point deadline) {
  auto* bytes = reinterpret_cast<char*>(words.data());
  std::size_t got = 0;
  while (got < words.size_bytes()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd readable{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
      return false;
    }
    const ssize_t now = recv(fd, bytes + got, words.size_bytes() - got, MSG_DONTWAIT);
    if (now <= 0) return false;
    got += static_cast<std::size_t>(now);
  }
  return true;
}

}  // namespace

HeldDisplay::HeldDisplay(HeldDisplay&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)) {}

HeldDisplay& HeldDisplay::operator=(HeldDisplay&& other) noexcept {
  if (this != &other) {
    Release();
    connection_ = std::exchange(other.connection_, nullptr);
  }
  return *this;
}

void HeldDisplay::Release() {
  if (connection_ != nullptr) xcb_disconnect(connection_);
  connection_ = nullptr;
}

DisplayEnvironment DisplayEnvironmentOfProcess() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
          Variable("XDG_RUNTIME_DIR")};
}

HeldDisplay ConnectToXServer(const std::string& x_display) {
  if (x_display.empty()) return {};
  const auto pending = std::make_shared<PendingConnection>();
  std::thread(Connect, pending, x_display).detach();
  std::unique_lock lock(pending->mutex);
  if (!pending->settled.wait_for(lock, kDisplayPatience, [&] { return pending->answered; })) {
    pending->abandoned = true;
    return {};
  }
  return HeldDisplay(pending->connection);
}

bool WaylandCompositorAnswers(const std::string& wayland_display,
                              const std::string& runtime_folder) {
  const Clock::time_point deadline = Clock::now() + kDisplayPatience;
  const int fd = ConnectWithin(WaylandSocketPath(wayland_display, runtime_folder));
  if (fd < 0) return false;
  // The smallest round trip there is: wl_display.sync, answered by wl_callback.done.
  const std::array<std::uint32_t, 3> sync{
      kWaylandDisplay, SizeAndOpcode(kSyncMessageSize, kSyncOpcode), kSyncCallback};
  std::array<std::uint32_t, 3> done{};
  const bool answers = send(fd, sync.data(), sizeof sync, MSG_NOSIGNAL) == ssize_t(sizeof sync) &&
                       ReadBy(fd, done, deadline) && done[0] == kSyncCallback &&
                       done[1] == SizeAndOpcode(kSyncMessageSize, kDoneOpcode);
  close(fd);
  return answers;
}

DisplayChoice ChooseDisplay(const DisplayEnvironment& environment) {
  // Only where the player named no platform is one named for them.
  const auto chosen = [&](const char* platform, HeldDisplay held = {}) {
    return DisplayChoice{environment.platform.empty() ? platform : "", std::nullopt,
                         std::move(held)};
  };
  for (const std::string& platform : Platforms(environment.platform)) {
    if (!IsX(platform) && !IsWayland(platform)) return {};
    if (IsX(platform)) {
      if (HeldDisplay held = ConnectToXServer(environment.x_display); held.Holds()) {
        return chosen("xcb", std::move(held));
      }
    }
    if (IsWayland(platform) &&
        WaylandCompositorAnswers(environment.wayland_display, environment.runtime_folder)) {
      return chosen("wayland");
    }
  }
  return {"",
          "vortane: no display to open the table on: no X server answers at DISPLAY " +
              Shown(environment.x_display) + " and no Wayland compositor at WAYLAND_DISPLAY " +
              Shown(environment.wayland_display),
          {}};
}

std::optional<int> ChoosePlatformOrRefuse(HeldDisplay& held) {
  DisplayChoice choice = ChooseDisplay(DisplayEnvironmentOfProcess());
  if (choice.refusal) {
    std::cerr << *choice.refusal << '\n';
    return kExitNoDisplay;
  }
  // The toolkit reads it as it starts, as though the player had named it.
  if (!choice.platform.empty()) setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
  held = std::move(choice.held);
  return std::nullopt;
}

}  // namespace vortane
