/*
 * Keeps option values in a map under application, section and key together, so the same key in two
 * sections holds two values.
 */
#include "tests/support/game/memory_settings_store.h"

namespace vortane {

std::string MemorySettingsStore::ReadValue(std::string_view application, std::string_view section,
                                           std::string_view key, std::string_view fallback) {
  // Using find leaves the map unchanged when the fallback is given.
  const auto found = entries_.find(Entry(application, section, key));
  return found == entries_.end() ? std::string(fallback) : found->second;
}

void MemorySettingsStore::WriteValue(std::string_view application, std::string_view section,
                                     std::string_view key, std::string_view text) {
  entries_[Entry(application, section, key)] = std::string(text);
  // Writing an unchanged value counts too.
  ++writes_;
}

}  // namespace vortane
