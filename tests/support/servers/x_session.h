#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/patience.h"
#include "tests/support/servers/child_process.h"
#include "tests/support/temp_folder.h"

// As Xlib declares them, so that users of the session need not take in all of Xlib's macros.
typedef struct _XDisplay Display;
union _XEvent;

namespace vortane::testing {

using XWindowId = unsigned long;

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Point& point) {
  return out << point.x << "," << point.y;
}

// A rectangle on the screen, in pixels of the X server.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
  int Right() const { return x + width; }    // one past the last column
  int Bottom() const { return y + height; }  // one past the last row
  Point Centre() const { return {x + width / 2, y + height / 2}; }
  Point TopLeft() const { return {x, y}; }
};
inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << rect.width << "x" << rect.height << " at " << rect.TopLeft();
}

// What a window manager adds around a window: _NET_FRAME_EXTENTS.
struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  bool operator==(const FrameExtents&) const = default;
};

// WM_NORMAL_HINTS as far as the tests ask: zero where the window gives no such hint.
struct SizeHints {
  int min_width = 0;
  int min_height = 0;
  int max_width = 0;
  int max_height = 0;
};

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

// Pixels read back from the screen, row by row.
class Image {
 public:
  Image(int width, int height, std::vector<Rgb> pixels);
  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  // How many pixels of the image have this colour.
  int Count(Rgb colour) const;
  bool operator==(const Image&) const = default;

 private:
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

// The window managers the tests run under, each for a way of telling a window its frame: openbox
// answers a request for it before the window shows, fluxbox offers that request and never
// answers it, KWin writes the frame only once the window is on screen, and twm knows no such
// hints at all: its frame is only the window it puts the window into. i3 tiles, and floats only
// fixed-size windows and dialogs, in a frame it never tells; Window Maker puts a frame where the
// window itself asked to stand.
enum class WindowManager : std::uint8_t {
  Absent,
  Openbox,
  Fluxbox,
  KWin,
  Twm,
  I3,
  WindowMaker,
  Mutter,
  Xfwm4
};
// For the names of tests that run with and without a window manager.
std::string NameOf(WindowManager window_manager);
inline void PrintTo(WindowManager window_manager, std::ostream* out) {
  *out << NameOf(window_manager);
}

struct ScreenSize {
  int width = 1280;
  int height = 1024;
};

// Who the server lets in. By default anyone on this machine over its local socket, as Xvfb does
// without an authority file; with one, only a client that shows a cookie the file holds, and then
// also over TCP on the loopback, so that every way of naming a display can be tried.
struct XServerAccess {
  std::filesystem::path authority_file;
};

// Whether the X libraries open a display under this name, with the authority XAUTHORITY names.
bool XLibrariesReach(const std::string& display_name);

// A private X server (Xvfb on a display number it picks itself), with or without openbox, and
// one connection to it. Everything stops when the object goes.
class XSession {
 public:
  explicit XSession(WindowManager window_manager, ScreenSize screen = {},
                    XServerAccess access = {});
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // For DISPLAY, as ":7".
  const std::string& DisplayName() const { return display_name_; }
  Display* Connection() const { return display_; }
  ScreenSize Screen() const { return screen_; }

  // Waits until done() holds, asking it again after every event from the server (windows made,
  // mapped, moved, renamed, drawn into), or until the time is up; says whether it came true.
  bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kPatience);

  // A mapped top-level window with this title (_NET_WM_NAME, else WM_NAME), if there is one.
  std::optional<XWindowId> FindWindow(std::string_view title);
  // Waits for such a window to appear, and from then on hears of its moves and paints.
  std::optional<XWindowId> WaitForWindow(std::string_view title,
                                         std::chrono::milliseconds timeout = kPatience);
  // Hears of the window's moves, property changes and paints from now on.
  void Watch(XWindowId window);
  // Is given every event the session takes in while it waits, after the session has taken it in
  // itself; for a fixture that plays a part of the desktop. Nothing to stop it.
  void Listen(std::function<void(const _XEvent&)> listener) { listener_ = std::move(listener); }
  // The windows mapped straight on the root: frames, menus, and windows without a manager.
  std::vector<XWindowId> MappedTopLevels();
  // Whether a window is mapped on the root now that was not among those before: a menu's list
  // as it opens. Counting would not do: the frame of a page just closed may go at the same time.
  bool ShowsANewTopLevel(const std::vector<XWindowId>& before);
  // The window the window manager has made active (_NET_ACTIVE_WINDOW), 0 if none.
  XWindowId ActiveWindow();
  // Asks the window manager, as a pager does, to move the window's outer frame to a place.
  void AskToMove(XWindowId window, Point outer);
  // Asks the window manager to close the window, as its close box does (_NET_CLOSE_WINDOW).
  void AskToClose(XWindowId window);
  // The window that has X's keyboard focus.
  XWindowId KeyboardFocus();
  // Whether a client holds the keyboard in an active grab, as an open menu does: told by the
  // focus events that the grab and its end send to the window with the focus and its ancestors.
  bool KeyboardGrabbed() const { return keyboard_grabbed_; }
  // Moves or resizes the window itself, as `xdotool windowmove` and `windowsize` do; a window
  // manager decides what comes of it.
  void MoveClient(XWindowId window, Point to);
  void ResizeClient(XWindowId window, int width, int height);
  // Asks the window manager to put the window full screen (_NET_WM_STATE), as a task bar does.
  void AskForFullScreen(XWindowId window);

  // The window's client area on the screen.
  Rect ClientRect(XWindowId window);
  // _NET_FRAME_EXTENTS, once a window manager has set it.
  std::optional<FrameExtents> FrameExtentsOf(XWindowId window);
  // The client area grown by the frame the window manager writes for it or, where it writes
  // none, the window's frame window, X border and all; the client area where there is no frame.
  Rect OuterRect(XWindowId window);
  SizeHints NormalHints(XWindowId window);
  // A property of 32-bit items (CARDINAL, ATOM or the like) as numbers; empty if it is not set.
  std::vector<long> Numbers(XWindowId window, const char* property);
  // An ATOM list property (such as _NET_WM_ALLOWED_ACTIONS) as the atoms' names.
  std::vector<std::string> AtomNames(XWindowId window, const char* property);
  std::string AtomName(long atom);

  // The pixels of a part of the screen, as the server shows them.
  Image Grab(Rect area);

  // Real input, through the XTEST extension: the server cannot tell it from a user's.
  void MoveMouse(Point to);
  void Click(Point at, unsigned button = 1);
  // Clicks a point of the window once the window is what shows there: a window just opened may
  // still stand below another, or not yet in its frame, until the window manager is done with
  // it. The point is asked again until then. Says whether the window came to show there.
  bool ClickOn(XWindowId window, const std::function<Point()>& at, unsigned button = 1);
  // Whether the point of the screen shows the window (or its frame) rather than another one.
  bool ShowsAt(XWindowId window, Point at);
  // A button held down and let go, for a drag; the test waits for its effect in between.
  void PressButton(Point at, unsigned button = 1);
  void ReleaseButton(unsigned button = 1);
  // Presses and releases a key by its keysym (X11/keysym.h), with modifiers held around it.
  void PressKey(unsigned long keysym, const std::vector<unsigned long>& modifiers = {});
  // Waits until the window manager has dealt with all that reached it before now, such as a
  // click it holds back until it has seen what the click is for; says whether it has.
  bool WindowManagerCaughtUp();

 private:
  void StartXvfb();
  void StartWindowManager(WindowManager window_manager);
  bool WindowManagerManages();
  bool WindowManagerAnswers();
  // Asks something of the window manager about a window of the session's own that is never
  // shown, and waits until the window tells the answer; says whether it came.
  bool ProbeAnswers(const std::function<void(XWindowId)>& ask,
                    const std::function<bool(XWindowId)>& answered);
  // The ancestor of the window that stands on the root: its frame, or the window itself.
  XWindowId TopLevelOf(XWindowId window);
  bool WaitForEvents(std::chrono::steady_clock::time_point deadline);
  void Handle(const void* event);
  void SelectEvents(XWindowId window);
  std::optional<XWindowId> FindIn(XWindowId parent, std::string_view title, int depth);
  std::string Title(XWindowId window);
  long Intern(const char* name);

  ScreenSize screen_;
  XServerAccess access_;
  TempFolder scratch_;
  std::unique_ptr<ChildProcess> xvfb_;
  std::unique_ptr<ChildProcess> window_manager_;
  std::string display_name_;
  Display* display_ = nullptr;
  XWindowId root_ = 0;
  int damage_event_base_ = 0;
  bool keyboard_grabbed_ = false;
  // How long a hand rests the pointer on a point before it presses a button there.
  std::chrono::milliseconds pointer_rest_{0};
  std::function<void(const _XEvent&)> listener_;
};

}  // namespace vortane::testing
