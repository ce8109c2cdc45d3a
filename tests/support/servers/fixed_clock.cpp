#include "tests/support/servers/fixed_clock.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vortane::testing {

EnvironmentChanges ClockStoppedAt(int seconds_since_midnight) {
  char moment[32];
  std::snprintf(moment, sizeof moment, "2026-12-21 %02d:%02d:%02d", seconds_since_midnight / 3600,
                seconds_since_midnight / 60 % 60, seconds_since_midnight % 60);
  // The address sanitizer wants its own library first of all; the stand-in clock only takes
  // the time functions, which the sanitizer leaves alone.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string sanitizer_options =
      (sanitizer != nullptr ? std::string(sanitizer) + ":" : std::string()) +
      "verify_asan_link_order=0";
  return {{"LD_PRELOAD", VORTANE_FAKETIME_LIBRARY},
          // A moment without '@' stands still; the monotonic clock, which timers run by, is left.
          {"FAKETIME", moment},
          {"FAKETIME_DONT_FAKE_MONOTONIC", "1"},
          {"TZ", "UTC"},
          {"ASAN_OPTIONS", sanitizer_options}};
}

}  // namespace vortane::testing
