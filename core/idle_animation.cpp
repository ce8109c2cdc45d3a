/*
 * Each tick shows the current idle frame, then advances it, wrapping from 9 to 0.
 */
#include "core/idle_animation.h"

namespace vortane {

void IdleAnimation::tvv_Timer() {
  view_.ShowIdleFrame(session_.IdleFrame);
  ++session_.IdleFrame;
  if (session_.IdleFrame == kIdleFrames) session_.IdleFrame = 0;
}

}  // namespace vortane
