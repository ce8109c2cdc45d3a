#pragma once

#include <string>
#include <string_view>

namespace vortane {

// The per-user store of named texts that keeps the two options across restarts.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text of the entry, or fallback when there is none or the store cannot be read.
  virtual std::string ReadValue(std::string_view application, std::string_view section,
                                std::string_view key, std::string_view fallback) = 0;
  // Creates or replaces the entry at once. A store that cannot be written keeps the game going.
  virtual void WriteValue(std::string_view application, std::string_view section,
                          std::string_view key, std::string_view text) = 0;
};

}  // namespace vortane
