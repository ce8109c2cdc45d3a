#pragma once

#include <string>
#include <vector>

namespace vortane::storm {

// Runs in a process of its own on the accessibility bus named by this process's environment: a
// synchronous listener for every key, as a screen reader's, that takes up to max_delay_ms to let
// each key go on. Qt holds every key of the table until the listener has let it go. Returns the
// process's exit code; runs until it is ended.
int RunSlowKeyListener(int max_delay_ms);

// Runs in a process of its own: writes what the game's accessibility tree shows (role, name and
// the states that tell where the keyboard is), so that a table that answers no key can still say
// which page it thinks is open. Returns 0 if the game answered on the bus.
int WriteAccessibleTree();

}  // namespace vortane::storm
