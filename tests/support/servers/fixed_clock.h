#pragma once

#include "tests/support/user_environment.h"

namespace vortane::testing {

// What a started program needs to read the time of day as always the same moment, this many
// seconds after midnight: the game then deals the same cards for the same play, as a test of the
// real program wants. The program is not changed for it: libfaketime stands in for the C
// library's clock, and the clock that paces the program's timers goes on as usual.
EnvironmentChanges ClockStoppedAt(int seconds_since_midnight);

}  // namespace vortane::testing
