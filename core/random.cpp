/*
 * Steps a 64-bit state by a fixed odd amount and mixes it into each random value, while a reseed
 * mixes the seed's bits into that same state; the clock supplies such seeds from the local time of
 * day.
 */
#include "core/random.h"

#include <bit>
#include <chrono>
#include <ctime>

namespace vortane {
namespace {

// SplitMix64's finaliser: every input bit reaches every output bit.
std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9u;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBu;
  x ^= x >> 31;
  return x;
}

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15u;
constexpr int kFractionBits = 24;  // what a float holds exactly below 1

}  // namespace

void FoldingGenerator::Reseed(float seed) {
  state_ = Mix(state_ ^ Mix(std::bit_cast<std::uint32_t>(seed) + kGolden));
}

float FoldingGenerator::Next() {
  state_ += kGolden;
  // The top 24 bits give at most 16777215 / 16777216, so the float never rounds up to 1.
  const std::uint64_t bits = Mix(state_) >> (64 - kFractionBits);
  return static_cast<float>(bits) / static_cast<float>(std::uint64_t{1} << kFractionBits);
}

float LocalClock::SecondsSinceMidnight() {
  using std::chrono::system_clock;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto fraction = now - system_clock::from_time_t(seconds);
  const double sub_second = std::chrono::duration<double>(fraction).count();
  // Late in the evening a float steps by 1/128 second, so two close reads can be equal.
  return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + sub_second);
}

}  // namespace vortane
