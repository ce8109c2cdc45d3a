#pragma once

namespace vortane {

// Whether the values of an enum are exactly 0 to count - 1: each of them has a name, and the
// value at count has none. NameOf must name the enum's values in a switch without a default,
// which the compiler holds to every value, and give an empty name after it. A value added to
// the enum without its count, or a count without its value, then fails the build.
template <typename Enum>
constexpr bool CountIsExact(int count) {
  for (int value = 0; value < count; ++value) {
    if (NameOf(static_cast<Enum>(value)).empty()) return false;
  }
  return NameOf(static_cast<Enum>(count)).empty();
}

}  // namespace vortane
