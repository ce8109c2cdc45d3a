#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/card.h"
#include "core/random.h"

namespace vortane::testing {

// Gives a fixed script of values and remembers every reseed, for exact deals.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}

  // The value whose pick is exactly this card.
  static float ValueFor(CardCode code) { return (code + 0.5f) / kDeckSize; }
  void Add(const std::vector<CardCode>& codes) {
    for (CardCode code : codes) values_.push_back(ValueFor(code));
  }

  void Reseed(float seed) override { reseeds_.push_back(seed); }
  float Next() override {
    if (next_ >= values_.size()) throw std::out_of_range("the scripted values ran out");
    return values_[next_++];
  }

  const std::vector<float>& reseeds() const { return reseeds_; }
  std::size_t used() const { return next_; }
  std::size_t left() const { return values_.size() - next_; }

 private:
  std::vector<float> values_;
  std::vector<float> reseeds_;
  std::size_t next_ = 0;
};

// A clock that stands still, as it seems to for picks within one tick of the system clock.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(float seconds = 43200.5f) : seconds_(seconds) {}
  float SecondsSinceMidnight() override {
    ++reads_;
    return seconds_;
  }
  int reads() const { return reads_; }

 private:
  float seconds_;
  int reads_ = 0;
};

}  // namespace vortane::testing
