#pragma once

#include <chrono>

#include "desktop/x11_window.h"

namespace vortane {

// A window manager's answer to _NET_REQUEST_FRAME_EXTENTS: the frame it will put around a window
// that is not on screen yet. It is asked for at once, so that the answer can come while the rest
// of the window is made, and waited for only briefly: one that leaves a request unanswered is
// not waited for again by this program.
class FrameRequest {
 public:
  // Asks where the window manager offers the request and has not told the frame yet. The
  // window is kept by reference: what it has read of the window manager is read once.
  explicit FrameRequest(const X11Window& window);

  // Returns once the answer has come or the time for it is up; the player's clicks and keys
  // wait until then.
  void AwaitAnswer();

 private:
  bool Answered() const;

  const X11Window& window_;
  xcb_atom_t extents_;
  bool asked_ = false;
  std::chrono::steady_clock::time_point deadline_;
};

}  // namespace vortane
