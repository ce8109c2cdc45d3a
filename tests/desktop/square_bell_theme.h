#pragma once

namespace vortane::testing {

// A sound theme of the tests' own, whose bell no other theme has: 50 ms of a 1 kHz square wave.
inline constexpr char kSquareBellTheme[] = "vortane-square-bell";

// Lays the theme out in a data folder of the test program's own and points XDG_DATA_HOME there,
// where libcanberra looks for the player's own themes before the system's. XDG_CACHE_HOME goes to
// another such folder, since libcanberra remembers there, by theme, which sound file it found,
// and trusts what it remembers for as long as no theme folder is newer by a whole second. Made
// once, before any bell; true when the theme is in place.
bool InstallSquareBellTheme();

}  // namespace vortane::testing
