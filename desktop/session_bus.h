#pragma once

namespace vortane {

// The value of DBUS_SESSION_BUS_ADDRESS that tells libdbus there is no session bus: an address
// of no kind it knows, which fails at once.
inline constexpr char kNoSessionBus[] = "disabled:";

// For a player's session without a session bus, before the toolkit starts. The toolkit's first
// question to the session bus would have libdbus launch one for the display (dbus-launch
// --autolaunch): the start waits on it, an X server that keeps silent holds it there for good,
// and the bus outlives the game. So where neither DBUS_SESSION_BUS_ADDRESS nor the user's bus in
// the runtime folder names one, the toolkit is told that there is none.
void DoWithoutALaunchedSessionBus();

}  // namespace vortane
