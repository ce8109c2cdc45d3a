#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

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

// A store that lives only as long as the program: for tests, and for a first look at a value.
class MemorySettingsStore final : public SettingsStore {
 public:
  std::string ReadValue(std::string_view application, std::string_view section,
                        std::string_view key, std::string_view fallback) override;
  void WriteValue(std::string_view application, std::string_view section, std::string_view key,
                  std::string_view text) override;

  int writes() const { return writes_; }

 private:
  using Entry = std::tuple<std::string, std::string, std::string>;
  std::map<Entry, std::string> entries_;
  int writes_ = 0;
};

}  // namespace vortane
