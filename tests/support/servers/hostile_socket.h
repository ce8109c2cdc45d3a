#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

namespace vortane::testing {

// How a local socket that a display client connects to treats it.
enum class SocketBehaviour : std::uint8_t {
  // A compositor in its smallest form: answers each wl_display.sync with wl_callback.done.
  AnswersWaylandSync,
  // Its queue of connections is full and nobody takes them.
  NeverAccepts,
  // The connection is taken, and nothing is ever said on it.
  SaysNothing,
  // A few bytes that begin like an X server's welcome and promise more that never comes.
  AnswersGarbage,
  // A whole X server's welcome to the connection's setup, and then nothing, whatever is asked.
  StallsAfterSetup,
};

inline std::string NameOf(SocketBehaviour behaviour) {
  constexpr std::array<const char*, 5> kNames{"AnswersWaylandSync", "NeverAccepts", "SaysNothing",
                                              "AnswersGarbage", "StallsAfterSetup"};
  return kNames[static_cast<std::size_t>(behaviour)];
}

// A listening local socket that plays a display server, well or badly, until the object goes.
class LocalServer {
 public:
  LocalServer(const sockaddr_un& address, socklen_t length, SocketBehaviour behaviour)
      : behaviour_(behaviour) {
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    listening_ = bind(listener_, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                 listen(listener_, behaviour == SocketBehaviour::NeverAccepts ? 0 : 16) == 0 &&
                 pipe2(stop_.data(), O_CLOEXEC) == 0;
    if (!listening_) return;
    if (behaviour == SocketBehaviour::NeverAccepts) {
      FillQueue(address, length);
    } else if (behaviour != SocketBehaviour::SaysNothing) {
      server_ = std::thread([this] { Serve(); });
    }
  }
  ~LocalServer() {
    if (server_.joinable()) {
      const char stop = 0;
      (void)!write(stop_[1], &stop, 1);
      server_.join();
    }
    for (int fd : held_) close(fd);
    for (int fd : stop_) {
      if (fd >= 0) close(fd);
    }
    close(listener_);
  }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  bool Listening() const { return listening_; }

 private:
  // Connections of its own that nobody takes fill the queue, so the next one must wait.
  void FillQueue(const sockaddr_un& address, socklen_t length) {
    for (int tries = 0; tries < 64; ++tries) {
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
      if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        close(fd);
        return;
      }
      held_.push_back(fd);
    }
  }

  void Serve() {
    std::vector<pollfd> watched{{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    while (poll(watched.data(), watched.size(), -1) > 0 && watched[0].revents == 0) {
      if (watched[1].revents != 0) {
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        held_.push_back(fd);
        watched.push_back({fd, POLLIN, 0});
        if (behaviour_ == SocketBehaviour::AnswersGarbage) Garble(fd);
      }
      for (std::size_t i = 2; i < watched.size(); ++i) {
        if (watched[i].revents != 0) Answer(watched[i]);
      }
    }
  }

  static void Garble(int fd) {
    constexpr std::array<std::uint8_t, 12> kWelcome{1, 0, 11, 0, 0, 0, 0xff, 0xff, 'v', 'o', 0, 0};
    (void)!send(fd, kWelcome.data(), kWelcome.size(), MSG_NOSIGNAL);
  }

  void Answer(pollfd& client) {
    if (behaviour_ == SocketBehaviour::StallsAfterSetup) {
      Welcome(client);
      return;
    }
    std::array<std::uint32_t, 3> sync{};
    if (recv(client.fd, sync.data(), sizeof sync, MSG_WAITALL) != ssize_t(sizeof sync)) {
      client.events = 0;
      return;
    }
    if (behaviour_ != SocketBehaviour::AnswersWaylandSync) return;
    const std::array<std::uint32_t, 6> reply{sync[2], 12u << 16 | 0, 1, 1, 12u << 16 | 1, sync[2]};
    (void)!send(client.fd, reply.data(), sizeof reply, MSG_NOSIGNAL);
  }

  // The smallest welcome an X client takes: success, no vendor, no pixmap formats, no screens; in
  // the byte order the client asked for, which is the machine's own. Sent once, whatever else
  // comes after the setup is read and left unanswered.
  void Welcome(pollfd& client) {
    std::array<char, 4096> asked{};
    if (recv(client.fd, asked.data(), asked.size(), MSG_DONTWAIT) <= 0) {
      client.events = 0;
      return;
    }
    if (!welcomed_.insert(client.fd).second) return;
    struct {
      std::uint8_t status = 1, unused = 0;
      std::uint16_t major = 11, minor = 0, words_after = 8;
      std::uint32_t release = 0, id_base = 0x00200000, id_mask = 0x001fffff, motion_buffer = 0;
      std::uint16_t vendor_length = 0, maximum_request = 0xffff;
      std::uint8_t screens = 0, formats = 0, image_order = 0, bit_order = 0, scanline_unit = 32,
                   scanline_pad = 32, min_keycode = 8, max_keycode = 255;
      std::uint32_t pad = 0;
    } welcome;
    static_assert(sizeof welcome == 40);
    (void)!send(client.fd, &welcome, sizeof welcome, MSG_NOSIGNAL);
  }

  const SocketBehaviour behaviour_;
  std::set<int> welcomed_;
  int listener_ = -1;
  bool listening_ = false;
  std::array<int, 2> stop_{-1, -1};
  std::vector<int> held_;
  std::thread server_;
};

// Where X clients on Linux look first for display :n, a socket with no file on the disk.
inline sockaddr_un AbstractXSocket(int number, socklen_t& length) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return address;
}

// An X display that takes connections and then treats them as the behaviour says, under the
// first free display number from 900 up.
class HostileXDisplay {
 public:
  explicit HostileXDisplay(SocketBehaviour behaviour) {
    for (int number = 900; number < 1000 && !server_; ++number) {
      if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) continue;
      socklen_t length = 0;
      const sockaddr_un address = AbstractXSocket(number, length);
      server_.emplace(address, length, behaviour);
      if (server_->Listening()) {
        name_ = std::string(":").append(std::to_string(number));
      } else {
        server_.reset();
      }
    }
  }
  // For DISPLAY; empty when no number was free.
  const std::string& DisplayName() const { return name_; }

 private:
  std::optional<LocalServer> server_;
  std::string name_;
};

// A Wayland socket in a runtime folder of its own, as a compositor keeps it.
class LocalCompositor {
 public:
  explicit LocalCompositor(SocketBehaviour behaviour) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (folder_.Path() / kName).string();
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    server_.emplace(address, socklen_t(sizeof address), behaviour);
  }
  // The server goes before its folder.
  ~LocalCompositor() { server_.reset(); }
  LocalCompositor(const LocalCompositor&) = delete;
  LocalCompositor& operator=(const LocalCompositor&) = delete;

  static constexpr char kName[] = "wayland-7";
  std::string Folder() const { return folder_.Path().string(); }
  bool Listening() const { return server_->Listening(); }

 private:
  TempFolder folder_;
  std::optional<LocalServer> server_;
};

}  // namespace vortane::testing
