#pragma once

#include <string>

// As Xlib declares it, so that users of the count need not take in all of Xlib's macros.
typedef struct _XDisplay Display;

namespace vortane::testing {

// The X bells that the server of a display rings, for any client, counted from the moment the
// count is made: the X keyboard extension tells of each one.
class XBellCount {
 public:
  explicit XBellCount(const std::string& display_name);
  ~XBellCount();
  XBellCount(const XBellCount&) = delete;
  XBellCount& operator=(const XBellCount&) = delete;

  // Whether the server told of its bells; false when it could not be reached or lacks the
  // extension.
  bool counting() const { return event_base_ >= 0; }
  // The bells rung so far, as far as the server has told of them by now.
  int Rung();

 private:
  Display* display_ = nullptr;
  int event_base_ = -1;
  int rung_ = 0;
};

}  // namespace vortane::testing
