#pragma once

#include <chrono>

namespace vortane::testing {

// How long a test waits for a server, the program or an event before it gives up: generous,
// since the program and the tests may be built with sanitizers on a busy machine. A wait that
// comes true ends at once; only a fault costs this much.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(20);

}  // namespace vortane::testing
