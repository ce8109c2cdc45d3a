/*
 * Checks what DoWithoutALaunchedSessionBus leaves in DBUS_SESSION_BUS_ADDRESS when there is no
 * bus, when an address is already set, and when a socket listens in the runtime folder. The
 * fixture starts each case with the address unset and XDG_RUNTIME_DIR at a temporary folder, so
 * the machine's own bus cannot sway the result. Each case then arranges its situation, makes the
 * call and reads the variable back.
 */
#include "desktop/session_bus.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "tests/support/temp_folder.h"

namespace vortane {
namespace {

// The bus variables as the player's session had them, given back when the case ends.
class SessionBus : public ::testing::Test {
 protected:
  SessionBus() {
    // Both values must be kept before the lines below overwrite them.
    Keep("DBUS_SESSION_BUS_ADDRESS", kept_address_);
    Keep("XDG_RUNTIME_DIR", kept_runtime_);
    setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  ~SessionBus() override {
    GiveBack("DBUS_SESSION_BUS_ADDRESS", kept_address_);
    GiveBack("XDG_RUNTIME_DIR", kept_runtime_);
    if (bus_ >= 0) close(bus_);
  }

  // A bus listening where the service manager keeps the user's own.
  void ListenInRuntimeFolder() {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (runtime_.Path() / "bus").string();
    // The extra byte copies the terminating null.
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    bus_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(bind(bus_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(bus_, 1), 0);
  }

  static std::optional<std::string> Address() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Unset gives nullopt and set but empty gives "", so the cases can tell them apart.
    return address == nullptr ? std::nullopt : std::optional<std::string>(address);
  }

 private:
  static void Keep(const char* name, std::optional<std::string>& kept) {
    // An unset variable leaves kept empty, which GiveBack turns into unsetenv.
    if (const char* value = std::getenv(name)) kept = value;
  }
  static void GiveBack(const char* name, const std::optional<std::string>& kept) {
    if (kept) {
      setenv(name, kept->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  testing::TempFolder runtime_;
  std::optional<std::string> kept_address_;
  std::optional<std::string> kept_runtime_;
  int bus_ = -1;
};

TEST_F(SessionBus, NoneAtAllIsSaidToBeNoneSoThatNoneIsLaunched) {
  DoWithoutALaunchedSessionBus();
  EXPECT_EQ(Address(), kNoSessionBus);
  // Clears what the first call wrote; a variable set to nothing counts as no bus too.
  setenv("DBUS_SESSION_BUS_ADDRESS", "", 1);
  DoWithoutALaunchedSessionBus();
  EXPECT_EQ(Address(), kNoSessionBus);
}

TEST_F(SessionBus, OneThePlayersSessionNamesIsLeftAsItIs) {
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus", 1);
  DoWithoutALaunchedSessionBus();
  EXPECT_EQ(Address(), "unix:path=/run/user/1000/bus");
}

// libdbus finds the user's own bus there itself.
TEST_F(SessionBus, TheUsersOwnInTheRuntimeFolderIsLeftToBeFound) {
  ListenInRuntimeFolder();
  DoWithoutALaunchedSessionBus();
  // The variable must still be unset, as the constructor left it.
  EXPECT_EQ(Address(), std::nullopt);
}

}  // namespace
}  // namespace vortane
