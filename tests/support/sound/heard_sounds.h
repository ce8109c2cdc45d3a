#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace vortane::testing {

// A sound the sink played, by what tells one bell from another: how long it stayed audible and
// how often it changed sign meanwhile.
struct HeardSound {
  std::chrono::microseconds length;
  double sign_changes_per_second = 0;
};

// The sounds in a stretch of the sink's output, one after another: each ends where a few
// milliseconds of silence follow it.
std::vector<HeardSound> SoundsIn(const std::vector<std::int16_t>& samples);

// How many beeps begin in a stretch of the sink's output: each one after a silence longer than
// the quiet moments within a theme's bell, or at the stretch's start.
int OnsetsIn(const std::vector<std::int16_t>& samples);

// Whether the sound is as high as the square bell of the tests' theme: one bell, or bells that ran
// into one another; never a bell of another theme.
bool HasTheSquareBellsPitch(const HeardSound& sound);
// Whether the sound is well below the square bell's pitch, as another theme's bell is (the
// freedesktop bell stands near half of it): a square bell that a loaded sound server broke up
// comes out a few percent off its pitch, never that far.
bool IsBelowTheSquareBellsPitch(const HeardSound& sound);
// Whether the sound is the square bell of the tests' theme: as high, and as long.
bool IsTheSquareBell(const HeardSound& sound);

}  // namespace vortane::testing
