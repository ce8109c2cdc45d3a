#pragma once

#include <chrono>
#include <map>
#include <optional>

#include "tests/support/servers/x_session.h"

namespace vortane::testing {

// A window manager of the test's own, on the session's connection, that draws no frame and moves
// nothing: it only tells frames. It names _NET_FRAME_EXTENTS among the hints it understands and,
// where it offers it, the request for the frame before a window shows. What it tells and when is
// the test's to say, so that it can tell a frame late, absurdly, or answer a request only after
// a while, as a busy window manager does.
class FrameTeller {
 public:
  enum class Request : std::uint8_t { NotOffered, Offered };

  // Before the program starts, so that it finds the hints on the root window.
  FrameTeller(XSession& session, Request request);
  ~FrameTeller();
  FrameTeller(const FrameTeller&) = delete;
  FrameTeller& operator=(const FrameTeller&) = delete;

  // The frame that each request is answered with from now on, and how long after it came.
  void AnswerRequestsWith(FrameExtents frame, std::chrono::milliseconds after = {});
  // Writes a window's frame at once.
  void Tell(XWindowId window, FrameExtents frame);
  // Where a top-level window's client area stood when it was first mapped, as the server had it
  // at that moment, whatever moves came after.
  std::optional<Point> FirstShownAt(XWindowId window);

 private:
  void Hear(const _XEvent& event);

  XSession& session_;
  FrameExtents answer_;
  std::chrono::milliseconds answer_after_{0};
  std::map<XWindowId, Point> places_;
  std::map<XWindowId, Point> first_shown_;
};

}  // namespace vortane::testing
