#include "desktop/x_authority.h"

#include <X11/Xauth.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/display_probe.h"
#include "tests/support/servers/x_session.h"
#include "tests/support/temp_folder.h"

namespace vortane {
namespace {

constexpr char kCookieName[] = "MIT-MAGIC-COOKIE-1";
constexpr std::array<char, 16> kCookie{'v', 'o', 'r', 't', 'a', 'n', 'e', '-',
                                       'c', 'o', 'o', 'k', 'i', 'e', '!', '?'};

// One entry of an authority file, as xauth writes it.
struct Entry {
  unsigned short family;
  std::string address;
  std::string number;  // empty: any display
};

void WriteAuthorityFile(const std::filesystem::path& path, const std::vector<Entry>& entries) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  ASSERT_TRUE(file);
  for (const Entry& entry : entries) {
    std::string address = entry.address;
    std::string number = entry.number;
    std::string name = kCookieName;
    std::string data(kCookie.begin(), kCookie.end());
    Xauth auth{entry.family,   static_cast<unsigned short>(address.size()),
               address.data(), static_cast<unsigned short>(number.size()),
               number.data(),  static_cast<unsigned short>(name.size()),
               name.data(),    static_cast<unsigned short>(data.size()),
               data.data()};
    ASSERT_EQ(XauWriteAuth(file.get(), &auth), 1);
  }
}

std::string HostName() {
  std::array<char, 256> host{};
  EXPECT_EQ(gethostname(host.data(), host.size() - 1), 0);
  return host.data();
}

// XAUTHORITY names a file for as long as the object lives, as the player's session sets it.
class AuthorityVariable {
 public:
  explicit AuthorityVariable(const std::filesystem::path& file) {
    if (const char* before = getenv("XAUTHORITY")) before_ = before;
    setenv("XAUTHORITY", file.c_str(), 1);
  }
  ~AuthorityVariable() {
    if (before_.empty()) {
      unsetenv("XAUTHORITY");
    } else {
      setenv("XAUTHORITY", before_.c_str(), 1);
    }
  }
  AuthorityVariable(const AuthorityVariable&) = delete;
  AuthorityVariable& operator=(const AuthorityVariable&) = delete;

 private:
  std::string before_;
};

// Every way a player may name a display on this machine: its socket without a file or its file,
// and its TCP port by name and by address.
std::vector<std::string> NamesOfDisplay(const std::string& number) {
  return {":" + number, ":" + number + ".0", "unix:" + number, "localhost:" + number,
          "127.0.0.1:" + number};
}

// Of those, the names under which the X libraries themselves reach the display with its cookie:
// the probe reads names as they do, and Debian 13's take no "unix:N" at all.
std::vector<std::string> NamesTheXLibrariesReach(const std::string& number) {
  std::vector<std::string> reached;
  for (const std::string& name : NamesOfDisplay(number)) {
    if (testing::XLibrariesReach(name)) reached.push_back(name);
  }
  return reached;
}

// An X server that lets in only a client showing its cookie, over its local socket and over TCP
// on the loopback, as a display manager starts one.
class GuardedDisplay {
 public:
  GuardedDisplay() {
    WriteAuthorityFile(ServerFile(), {{FamilyWild, "", ""}});
    // The fixture's own connection shows the cookie under any address and display.
    const AuthorityVariable fixture_authority(ServerFile());
    session_ =
        std::make_unique<testing::XSession>(testing::WindowManager::Absent, testing::ScreenSize{},
                                            testing::XServerAccess{ServerFile()});
    number_ = session_->DisplayName().substr(1);
    names_ = NamesTheXLibrariesReach(number_);
  }

  const std::string& Number() const { return number_; }
  const std::vector<std::string>& Names() const { return names_; }
  std::filesystem::path PlayerFile() const { return folder_.Path() / "player"; }

 private:
  std::filesystem::path ServerFile() const { return folder_.Path() / "server"; }

  testing::TempFolder folder_;
  std::unique_ptr<testing::XSession> session_;
  std::string number_;
  std::vector<std::string> names_;
};

class XAuthorityOnAGuardedDisplay : public ::testing::Test {
 protected:
  // How the probe fares under each name, with the player's file holding these entries.
  std::vector<std::pair<std::string, Probed>> ProbedUnderEachName(
      const std::vector<Entry>& entries) {
    WriteAuthorityFile(display_.PlayerFile(), entries);
    const AuthorityVariable player_authority(display_.PlayerFile());
    std::vector<std::pair<std::string, Probed>> answers;
    for (const std::string& name : display_.Names()) {
      answers.emplace_back(name, ProbeXServer(name).probed);
    }
    return answers;
  }

  GuardedDisplay display_;
};

TEST_F(XAuthorityOnAGuardedDisplay, TheCookieOfThisMachineAndDisplayLetsThePlayerInUnderEveryName) {
  // The X libraries file a display of this machine under its host name, whichever way the
  // connection goes: its socket or its loopback.
  for (const auto& [name, probed] :
       ProbedUnderEachName({{FamilyLocal, HostName(), display_.Number()}})) {
    EXPECT_EQ(probed, Probed::Answered) << name;
  }
}

TEST_F(XAuthorityOnAGuardedDisplay, ACookieOfAnotherDisplayOrMachineIsNotShown) {
  const std::string other_number = std::to_string(std::stoi(display_.Number()) + 1);
  const std::vector<std::pair<const char*, std::vector<Entry>>> kCases = {
      {"no entry at all", {}},
      {"another display of this machine", {{FamilyLocal, HostName(), other_number}}},
      {"another machine's display", {{FamilyLocal, HostName() + "-elsewhere", display_.Number()}}},
  };
  for (const auto& [what, entries] : kCases) {
    for (const auto& [name, probed] : ProbedUnderEachName(entries)) {
      EXPECT_EQ(probed, Probed::Refused) << what << ", under " << name;
    }
  }
}

// A connection to the display's socket file or its TCP port on the loopback.
int ConnectTo(const std::string& number, int family) {
  const int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (family == AF_UNIX) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = "/tmp/.X11-unix/X" + number;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
  } else {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(6000 + std::stoi(number)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
  }
  close(fd);
  return -1;
}

TEST_F(XAuthorityOnAGuardedDisplay, TheCookieFoundIsTheFilesOwnNameAndData) {
  WriteAuthorityFile(display_.PlayerFile(), {{FamilyLocal, HostName(), display_.Number()}});
  const AuthorityVariable player_authority(display_.PlayerFile());
  for (const int family : {AF_UNIX, AF_INET}) {
    SCOPED_TRACE(family == AF_UNIX ? "socket file" : "loopback");
    const int fd = ConnectTo(display_.Number(), family);
    ASSERT_GE(fd, 0);
    const XAuthority authority = AuthorityFor(fd, std::stoi(display_.Number()));
    close(fd);
    EXPECT_EQ(authority.name, kCookieName);
    EXPECT_EQ(authority.data, std::string(kCookie.begin(), kCookie.end()));
  }
}

}  // namespace
}  // namespace vortane
