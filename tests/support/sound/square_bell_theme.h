#pragma once

namespace vortane::testing {

// A sound theme of the tests' own, whose bell no other theme has: 50 ms of a 2 kHz square wave.
// The freedesktop bell, ended at the count-up's pace, is about as long, but far lower.
inline constexpr char kSquareBellTheme[] = "vortane-square-bell";

// Lays the theme out in the data folder (XDG_DATA_HOME) of the test program's own user, where
// libcanberra looks for the player's own themes before the system's. That user's cache is the
// run's own too, as it must be: libcanberra remembers there, by theme, which sound file it found,
// and trusts what it remembers for as long as no theme folder is newer by a whole second. Made
// once, before any bell; true when the theme is in place.
bool InstallSquareBellTheme();

}  // namespace vortane::testing
