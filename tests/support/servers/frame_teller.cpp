#include "tests/support/servers/frame_teller.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <array>
#include <thread>
#include <vector>

namespace vortane::testing {
namespace {

Atom Intern(Display* display, const char* name) { return XInternAtom(display, name, False); }

}  // namespace

FrameTeller::FrameTeller(XSession& session, Request request) : session_(session) {
  Display* display = session_.Connection();
  std::vector<long> supported{static_cast<long>(Intern(display, "_NET_FRAME_EXTENTS"))};
  if (request == Request::Offered) {
    supported.push_back(static_cast<long>(Intern(display, "_NET_REQUEST_FRAME_EXTENTS")));
  }
  XChangeProperty(display, DefaultRootWindow(display), Intern(display, "_NET_SUPPORTED"), XA_ATOM,
                  32, PropModeReplace, reinterpret_cast<const unsigned char*>(supported.data()),
                  static_cast<int>(supported.size()));
  XSync(display, False);
  session_.Listen([this](const XEvent& event) { Hear(event); });
}

FrameTeller::~FrameTeller() { session_.Listen({}); }

void FrameTeller::AnswerRequestsWith(FrameExtents frame, std::chrono::milliseconds after) {
  answer_ = frame;
  answer_after_ = after;
}

void FrameTeller::Tell(XWindowId window, FrameExtents frame) {
  Display* display = session_.Connection();
  const std::array<long, 4> extents{frame.left, frame.right, frame.top, frame.bottom};
  XChangeProperty(display, window, Intern(display, "_NET_FRAME_EXTENTS"), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(extents.data()),
                  static_cast<int>(extents.size()));
  XSync(display, False);
}

std::optional<Point> FrameTeller::FirstShownAt(XWindowId window) {
  // The window may have been seen mapped before the event that says so has been taken in.
  session_.WaitUntil([&] { return first_shown_.contains(window); });
  const auto shown = first_shown_.find(window);
  if (shown == first_shown_.end()) return std::nullopt;
  return shown->second;
}

void FrameTeller::Hear(const XEvent& event) {
  // Without a window manager that puts them into frames, top-level windows stand on the root,
  // and the places their events give are on the screen.
  switch (event.type) {
    case CreateNotify:
      places_[event.xcreatewindow.window] = {event.xcreatewindow.x, event.xcreatewindow.y};
      break;
    case ConfigureNotify:
      if (event.xconfigure.send_event == 0) {
        places_[event.xconfigure.window] = {event.xconfigure.x, event.xconfigure.y};
      }
      break;
    case MapNotify:
      if (places_.contains(event.xmap.window)) {
        first_shown_.try_emplace(event.xmap.window, places_[event.xmap.window]);
      }
      break;
    case ClientMessage:
      if (event.xclient.message_type ==
          Intern(session_.Connection(), "_NET_REQUEST_FRAME_EXTENTS")) {
        // A busy window manager, whose answer comes only after a while.
        std::this_thread::sleep_for(answer_after_);
        Tell(event.xclient.window, answer_);
      }
      break;
    default:
      break;
  }
}

}  // namespace vortane::testing
