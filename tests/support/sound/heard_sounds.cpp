/*
 * Cuts the sink's samples into audible sounds and judges them against the square bell. SoundsIn
 * splits at silences and has Measure give the length and rate of sign changes that the predicates
 * compare; OnsetsIn counts beeps from the samples alone.
 */
#include "tests/support/sound/heard_sounds.h"

#include <cstdlib>

#include "tests/support/servers/pulse_server.h"

namespace vortane::testing {
namespace {

using std::chrono::microseconds;

constexpr std::size_t kSilenceBetween = PulseServer::kRate * 5 / 1000;
// The freedesktop bell falls below audible for some 10 ms after its first strike.
constexpr std::size_t kSilenceBetweenBeeps = PulseServer::kRate * 20 / 1000;
// The square bell: 50 ms of a 2 kHz wave, which changes sign four times in each millisecond.
constexpr microseconds kSquareBellLength{50'000};
constexpr microseconds kSquareBellLengthTolerance{5'000};
constexpr double kSquareBellSignChanges = 4000;
// An unbroken 50 ms bell has 200 half-waves with 199 changes between them: 199 / 0.05 s is 3980,
// within the 100 allowed.
constexpr double kSquareBellSignChangesTolerance = 100;

bool Audible(std::int16_t sample) { return std::abs(int{sample}) >= PulseServer::kAudible; }

HeardSound Measure(const std::vector<std::int16_t>& samples, std::size_t first, std::size_t last) {
  int sign_changes = 0;
  for (std::size_t i = first + 1; i <= last; ++i) {
    if ((samples[i - 1] < 0) != (samples[i] < 0)) ++sign_changes;
  }
  const auto length = microseconds(static_cast<long>((last - first + 1) * 1'000'000 /
                                                     static_cast<std::size_t>(PulseServer::kRate)));
  const double seconds = static_cast<double>(length.count()) / 1e6;
  return {length, sign_changes / seconds};
}

}  // namespace

std::vector<HeardSound> SoundsIn(const std::vector<std::int16_t>& samples) {
  std::vector<HeardSound> sounds;
  std::size_t i = 0;
  while (i < samples.size()) {
    if (!Audible(samples[i])) {
      ++i;
      continue;
    }
    const std::size_t first = i;
    std::size_t last = i;
    // last stays on the latest audible sample while i runs ahead, so a gap shorter than 5 ms is
    // bridged and the closing silence is left out of the length.
    for (; i < samples.size() && i - last <= kSilenceBetween; ++i) {
      if (Audible(samples[i])) last = i;
    }
    sounds.push_back(Measure(samples, first, last));
  }
  return sounds;
}

int OnsetsIn(const std::vector<std::int16_t>& samples) {
  int onsets = 0;
  // Starts as if a full silence had passed, so that a stretch opening on an audible sample counts
  // as a beep.
  std::size_t quiet = kSilenceBetweenBeeps;
  for (const std::int16_t sample : samples) {
    if (!Audible(sample)) {
      ++quiet;
      continue;
    }
    if (quiet >= kSilenceBetweenBeeps) ++onsets;
    quiet = 0;
  }
  return onsets;
}

bool HasTheSquareBellsPitch(const HeardSound& sound) {
  return std::abs(sound.sign_changes_per_second - kSquareBellSignChanges) <=
         kSquareBellSignChangesTolerance;
}

// Means under 3000: a sound from there up to 3900 fits neither this nor HasTheSquareBellsPitch.
bool IsBelowTheSquareBellsPitch(const HeardSound& sound) {
  return sound.sign_changes_per_second < kSquareBellSignChanges * 3 / 4;
}

bool IsTheSquareBell(const HeardSound& sound) {
  return HasTheSquareBellsPitch(sound) &&
         std::abs((sound.length - kSquareBellLength).count()) <= kSquareBellLengthTolerance.count();
}

}  // namespace vortane::testing
