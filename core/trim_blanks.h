#pragma once

#include <string_view>

namespace vortane {

// The text without the blanks and tabs around it: how a stored option's line and value are read.
constexpr std::string_view TrimBlanks(std::string_view text) {
  constexpr char kBlanks[] = " \t";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

}  // namespace vortane
