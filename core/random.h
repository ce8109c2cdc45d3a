#pragma once

#include <cstdint>

namespace vortane {

// The generator behind every card pick: reseeded from a number at any moment, giving values
// spread evenly over [0, 1).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Reseed(float seed) = 0;
  virtual float Next() = 0;
};

// The time of day as the generator's seed.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual float SecondsSinceMidnight() = 0;
};

// A reseed folds the seed into the current state instead of replacing it: the picks of one deal
// and every retry after a collision often read the same time of day, and each must still give a
// fresh card.
class FoldingGenerator final : public RandomSource {
 public:
  void Reseed(float seed) override;
  float Next() override;

 private:
  std::uint64_t state_ = 0x9E3779B97F4A7C15u;
};

class LocalClock final : public Clock {
 public:
  float SecondsSinceMidnight() override;
};

}  // namespace vortane
