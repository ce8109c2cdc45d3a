#include "desktop/display_probe.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "tests/support/servers/silent_display.h"
#include "tests/support/temp_folder.h"

namespace vortane {
namespace {

using testing::SilentXDisplay;
using testing::TempFolder;

// A listening socket in a folder of its own, as a Wayland compositor keeps in its runtime folder.
class Compositor {
 public:
  Compositor() {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (folder_.Path() / kName).string();
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    listen(fd_, 16);
  }
  ~Compositor() { close(fd_); }

  static constexpr char kName[] = "wayland-7";
  std::string Folder() const { return folder_.Path().string(); }

 private:
  TempFolder folder_;
  int fd_ = -1;
};

TEST(DisplayProbe, NoServerAtAllIsSaidInOneLineThatNamesBothDisplays) {
  const std::string silent = SilentXDisplay();
  const std::optional<std::string> message = ChooseDisplay({"", silent, "", ""}).refusal;
  ASSERT_TRUE(message);
  EXPECT_EQ(*message, "vortane: no display to open the table on: no X server answers at DISPLAY '" +
                          silent + "' and no Wayland compositor at WAYLAND_DISPLAY (unset)");
  EXPECT_EQ(message->find('\n'), std::string::npos);
}

TEST(DisplayProbe, AnUnsetDisplayIsNamedAsUnset) {
  const std::optional<std::string> message = ChooseDisplay({"xcb", "", "", ""}).refusal;
  ASSERT_TRUE(message);
  EXPECT_NE(message->find("DISPLAY (unset)"), std::string::npos) << *message;
}

TEST(DisplayProbe, APlatformThatNeedsNoDisplayServerIsLeftToTheToolkit) {
  for (const char* platform : {"offscreen", "minimal", "vnc", "xcb;offscreen"}) {
    SCOPED_TRACE(platform);
    EXPECT_FALSE(ChooseDisplay({platform, SilentXDisplay(), "", ""}).refusal);
  }
}

TEST(DisplayProbe, AWaylandCompositorThatAnswersLetsTheTableOpenWhereWaylandMayBeUsed) {
  const Compositor compositor;
  const std::string silent = SilentXDisplay();
  EXPECT_FALSE(ChooseDisplay({"", silent, Compositor::kName, compositor.Folder()}).refusal);
  EXPECT_FALSE(ChooseDisplay({"wayland", "", Compositor::kName, compositor.Folder()}).refusal);
  EXPECT_FALSE(
      ChooseDisplay({"xcb;wayland", silent, Compositor::kName, compositor.Folder()}).refusal);
  // Asked for X alone, a compositor is no help.
  EXPECT_TRUE(ChooseDisplay({"xcb", silent, Compositor::kName, compositor.Folder()}).refusal);
}

TEST(DisplayProbe, APlatformIsNamedOnlyWhereThePlayerNamedNone) {
  const Compositor compositor;
  const std::string silent = SilentXDisplay();
  // With no X server, a compositor that answers is named, so the toolkit does not try X first.
  EXPECT_EQ(ChooseDisplay({"", silent, Compositor::kName, compositor.Folder()}).platform,
            "wayland");
  for (const char* platform : {"wayland", "xcb;wayland", "offscreen"}) {
    SCOPED_TRACE(platform);
    EXPECT_EQ(ChooseDisplay({platform, silent, Compositor::kName, compositor.Folder()}).platform,
              "");
  }
  EXPECT_EQ(ChooseDisplay({"", silent, "", ""}).platform, "");
}

TEST(DisplayProbe, AWaylandNameWithoutACompositorBehindItDoesNotAnswer) {
  const Compositor compositor;
  EXPECT_TRUE(WaylandCompositorAnswers(Compositor::kName, compositor.Folder()));
  EXPECT_FALSE(WaylandCompositorAnswers("wayland-8", compositor.Folder()));
  EXPECT_FALSE(WaylandCompositorAnswers(Compositor::kName, ""));
  EXPECT_TRUE(WaylandCompositorAnswers(compositor.Folder() + "/" + Compositor::kName, ""));
}

}  // namespace
}  // namespace vortane
