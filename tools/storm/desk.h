#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/servers/accessibility_bus.h"
#include "tests/support/servers/child_process.h"
#include "tests/support/servers/vortane_process.h"
#include "tests/support/servers/x_session.h"

namespace vortane::storm {

using testing::XWindowId;

// The last things that happened, newest last, as lines for a capture.
class RecentLines {
 public:
  explicit RecentLines(std::size_t kept) : kept_(kept) {}
  void Add(std::string line);
  const std::deque<std::string>& Lines() const { return lines_; }

 private:
  std::size_t kept_;
  std::deque<std::string> lines_;
};

// A desktop as a player with a screen reader has it: an X server, a window manager, the session
// and accessibility buses, a slow listener for every key on them, and the game, which may be
// ended and started again on the same desktop.
struct Desk {
  Desk(testing::WindowManager manager, const std::string& self, int listener_delay_ms);

  // Starts the game and waits for its table; says whether it came.
  bool StartGame();
  // The game's pages that are mapped now.
  std::vector<XWindowId> OpenPages();
  // Notes an action of the storm, at its time since the desk began, as the X events are.
  void Did(const std::string& action);
  // Whether X's keyboard focus is on one of the game's pages, whichever it is: there may be two
  // of a title.
  bool FocusOnAPage();
  // What the slow key listener last told: how many key events it held back.
  std::string KeysHeard() const;

  testing::WindowManager window_manager;
  std::string self;  // this program, run again for the listener and the accessible tree
  testing::XSession session;
  testing::AccessibilityBus bus;
  std::unique_ptr<testing::ChildProcess> key_listener;
  std::optional<testing::VortaneProcess> vortane;
  XWindowId table = 0;
  RecentLines x_events{120};
  long maps_seen = 0;  // windows mapped since the desk began, menus' lists among them
  RecentLines actions{60};
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// Writes what shows where the table answered nothing: X's keyboard focus and any grab, the
// mapped top-level windows, the window manager's active window and its recent events, the
// game's accessible tree, its threads' stacks (with_stacks), a screenshot. Returns a line that
// sums it up.
std::string Capture(Desk& desk, const std::string& why, const std::filesystem::path& folder,
                    bool with_stacks);

}  // namespace vortane::storm
