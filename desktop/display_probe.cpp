#include "desktop/display_probe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <span>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "core/exit_codes.h"
#include "desktop/x_authority.h"

namespace vortane {
namespace {

using Clock = std::chrono::steady_clock;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The platforms asked for, each as it was written, options after ':' and all ("xcb:nomitshm").
std::vector<std::string> Platforms(const std::string& platform) {
  // With no platform asked for, X comes first: only there can the table place itself.
  if (platform.empty()) return {"xcb", "wayland"};
  std::vector<std::string> platforms;
  std::istringstream list(platform);
  for (std::string entry; std::getline(list, entry, ';');) platforms.push_back(entry);
  return platforms;
}

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find(':')); }

// The entries from the first given on, as the toolkit reads a list.
std::string ListFrom(const std::vector<std::string>& entries, std::size_t first) {
  std::string list;
  for (std::size_t i = first; i < entries.size(); ++i) list += (i == first ? "" : ";") + entries[i];
  return list;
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

// Connects a socket, waiting no longer than the patience for a listener too busy to take the
// connection: the send time limit bounds a connect.
int ConnectWithin(const sockaddr* address, socklen_t length) {
  const int fd = socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const timeval limit = AsTimeval(kDisplayPatience);
  if (setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) == 0 &&
      connect(fd, address, length) == 0) {
    return fd;
  }
  const int failure = errno;
  close(fd);
  errno = failure;
  return -1;
}

// A local socket by its path, or, where the path begins with '\0', by its name without a file.
int ConnectLocalWithin(const std::string& path) {
  sockaddr_un address{};
  if (path.empty() || path.size() >= sizeof address.sun_path) {
    errno = ENOENT;
    return -1;
  }
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(), path.size());
  const bool named = path.front() == '\0';
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (named ? 0 : 1));
  return ConnectWithin(reinterpret_cast<const sockaddr*>(&address), length);
}

int ConnectTcpWithin(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
    errno = EHOSTUNREACH;
    return -1;
  }
  int fd = -1;
  for (const addrinfo* each = found; each != nullptr && fd < 0; each = each->ai_next) {
    fd = ConnectWithin(each->ai_addr, each->ai_addrlen);
  }
  freeaddrinfo(found);
  return fd;
}

// An X display name as the X libraries read it: [protocol/][host]:number[.screen].
struct XAddress {
  std::string protocol;
  std::string host;
  int number = 0;
};

std::optional<XAddress> ParseXDisplay(const std::string& x_display) {
  char* host = nullptr;
  int number = 0;
  if (xcb_parse_display(x_display.c_str(), &host, &number, nullptr) == 0) return std::nullopt;
  XAddress address{"", host, number};
  std::free(host);
  if (const std::size_t slash = x_display.rfind('/'); slash != std::string::npos) {
    address.protocol = x_display.substr(0, slash);
  }
  return address;
}

// The X server's socket, tried in the X libraries' own order: a remote host over TCP; else this
// machine's socket without a file, then its socket file, then its TCP port.
int ConnectToXSocket(const XAddress& x) {
  constexpr int kFirstTcpPort = 6000;
  const bool local = x.host.empty() || x.host == "unix" || x.protocol == "unix";
  if (!local) return ConnectTcpWithin(x.host, kFirstTcpPort + x.number);
  const std::string file = "/tmp/.X11-unix/X" + std::to_string(x.number);
  int fd = ConnectLocalWithin(std::string(1, '\0') + file);
  // A socket that is there and too busy to take the connection is the display's own.
  if (fd < 0 && errno != ENOENT && errno != ECONNREFUSED) return -1;
  if (fd < 0) fd = ConnectLocalWithin(file);
  if (fd < 0 && x.protocol.empty() && x.host.empty()) {
    fd = ConnectTcpWithin("localhost", kFirstTcpPort + x.number);
  }
  return fd;
}

// The X setup and one round trip after it run on a thread of their own, as xcb waits for the
// server with no time limit; the probe hangs up on a server that has not answered by the
// deadline, which ends that wait, and lets the thread end before it goes on.
struct PendingConnection {
  std::mutex mutex;
  std::condition_variable settled;
  bool answered = false;
  xcb_connection_t* connection = nullptr;
};

void SetUpConnection(PendingConnection& pending, int fd, const XAuthority& authority) {
  std::string name = authority.name;
  std::string data = authority.data;
  xcb_auth_info_t auth{static_cast<int>(name.size()), name.data(), static_cast<int>(data.size()),
                       data.data()};
  xcb_connection_t* connection = xcb_connect_to_fd(fd, name.empty() ? nullptr : &auth);
  // A server that welcomes the program and then says nothing more is as good as none.
  if (xcb_connection_has_error(connection) == 0) {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  }
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    connection = nullptr;
  }
  const std::lock_guard lock(pending.mutex);
  pending.connection = connection;
  pending.answered = true;
  pending.settled.notify_all();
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

// A connection that was not made: a server too busy to take it within the patience is there and
// silent; any other failure means nobody listens under the name.
Probed NotConnected(int failure) {
  const bool timed_out =
      failure == EAGAIN || failure == EWOULDBLOCK || failure == EINPROGRESS || failure == ETIMEDOUT;
  return timed_out ? Probed::Silent : Probed::Absent;
}

// The patience as the refusal says it.
static_assert(kDisplayPatience == std::chrono::seconds(1));
constexpr char kWithinThePatience[] = "within a second";

// What a display server's probe found, as the refusal says it; nothing where it answered.
std::string XReason(Probed probed, const std::string& x_display) {
  const std::string at = "at DISPLAY " + Shown(x_display);
  switch (probed) {
    case Probed::Answered:
      return {};
    case Probed::Absent:
      return "no X server answers " + at;
    case Probed::Refused:
      return "the X server " + at + " refused the connection";
    case Probed::Silent:
      return "the X server " + at + " did not answer " + kWithinThePatience;
  }
  return {};
}

std::string WaylandReason(Probed probed, const std::string& wayland_display) {
  const std::string at = "at WAYLAND_DISPLAY " + Shown(wayland_display);
  switch (probed) {
    case Probed::Answered:
      return {};
    case Probed::Absent:
    case Probed::Refused:
      return "no Wayland compositor " + at;
    case Probed::Silent:
      return "the Wayland compositor " + at + " did not answer " + kWithinThePatience;
  }
  return {};
}

// One line: the platform the player asked for, if any, then what each server tried did.
std::string Refusal(const std::string& platform, const std::vector<std::string>& reasons) {
  std::string line = "vortane: no display to open the table on: ";
  if (!platform.empty()) line += "QT_QPA_PLATFORM asks for '" + platform + "', and ";
  for (std::size_t i = 0; i < reasons.size(); ++i) line += (i == 0 ? "" : " and ") + reasons[i];
  return line;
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

ProbedXServer ProbeXServer(const std::string& x_display) {
  const Clock::time_point deadline = Clock::now() + kDisplayPatience;
  const std::optional<XAddress> address = ParseXDisplay(x_display);
  if (x_display.empty() || !address) return {};
  const int fd = ConnectToXSocket(*address);
  if (fd < 0) return {NotConnected(errno), {}};
  // Read here, before the thread starts, not by xcb on it: libXau keeps the file's name in a
  // buffer of its own, which two threads that look it up at once would both fill, and the
  // toolkit looks it up again for its own connection.
  const XAuthority authority = AuthorityFor(fd, address->number);
  // The connection owns fd; a copy of it lets the probe hang up.
  const int hang_up = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (hang_up < 0) {
    close(fd);
    return {};
  }
  PendingConnection pending;
  std::thread setting_up(SetUpConnection, std::ref(pending), fd, std::cref(authority));
  bool answered = false;
  {
    std::unique_lock lock(pending.mutex);
    answered = pending.settled.wait_until(lock, deadline, [&] { return pending.answered; });
  }
  // Hanging up for reading alone ends the wait without a write to a closed socket.
  if (!answered) shutdown(hang_up, SHUT_RD);
  setting_up.join();
  close(hang_up);
  if (!answered) {
    if (pending.connection != nullptr) xcb_disconnect(pending.connection);
    return {Probed::Silent, {}};
  }
  if (pending.connection == nullptr) return {Probed::Refused, {}};
  return {Probed::Answered, HeldDisplay(pending.connection)};
}

Probed ProbeWaylandCompositor(const std::string& wayland_display,
                              const std::string& runtime_folder) {
  const Clock::time_point deadline = Clock::now() + kDisplayPatience;
  const int fd = ConnectLocalWithin(WaylandSocketPath(wayland_display, runtime_folder));
  if (fd < 0) return NotConnected(errno);
  // The smallest round trip there is: wl_display.sync, answered by wl_callback.done.
  const std::array<std::uint32_t, 3> sync{
      kWaylandDisplay, SizeAndOpcode(kSyncMessageSize, kSyncOpcode), kSyncCallback};
  std::array<std::uint32_t, 3> done{};
  const bool answers = send(fd, sync.data(), sizeof sync, MSG_NOSIGNAL) == ssize_t(sizeof sync) &&
                       ReadBy(fd, done, deadline) && done[0] == kSyncCallback &&
                       done[1] == SizeAndOpcode(kSyncMessageSize, kDoneOpcode);
  close(fd);
  if (answers) return Probed::Answered;
  return Clock::now() >= deadline ? Probed::Silent : Probed::Absent;
}

bool WaylandCompositorAnswers(const std::string& wayland_display,
                              const std::string& runtime_folder) {
  return ProbeWaylandCompositor(wayland_display, runtime_folder) == Probed::Answered;
}

DisplayChoice ChooseDisplay(const DisplayEnvironment& environment) {
  const std::vector<std::string> entries = Platforms(environment.platform);
  // Where the player named no platform, the one whose display answers is named; where the player
  // named a list, it stands from the first entry that can be used on, so that the toolkit does not
  // try again a display that did not answer, and hang on it.
  const auto chosen = [&](std::size_t first, HeldDisplay held = {}) {
    std::string named;
    if (environment.platform.empty()) {
      named = entries[first];
    } else if (first > 0) {
      named = ListFrom(entries, first);
    }
    return DisplayChoice{named, std::nullopt, std::move(held)};
  };
  std::vector<std::string> reasons;
  const auto tried = [&](const std::string& reason) {
    if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) {
      reasons.push_back(reason);
    }
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string platform = NameOf(entries[i]);
    if (!IsX(platform) && !IsWayland(platform)) return chosen(i);
    if (IsX(platform)) {
      ProbedXServer x_server = ProbeXServer(environment.x_display);
      if (x_server.probed == Probed::Answered) return chosen(i, std::move(x_server.held));
      tried(XReason(x_server.probed, environment.x_display));
    }
    if (IsWayland(platform)) {
      const Probed compositor =
          ProbeWaylandCompositor(environment.wayland_display, environment.runtime_folder);
      if (compositor == Probed::Answered) return chosen(i);
      tried(WaylandReason(compositor, environment.wayland_display));
    }
  }
  return {"", Refusal(environment.platform, reasons), {}};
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
