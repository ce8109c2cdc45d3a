#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/xsettings.h"

namespace vortane::testing {

enum class ByteOrder : std::uint8_t { LeastSignificantFirst = 0, MostSignificantFirst = 1 };

// For the names of tests in either byte order.
inline std::string NameOf(ByteOrder order) {
  return order == ByteOrder::LeastSignificantFirst ? "LeastSignificantFirst"
                                                   : "MostSignificantFirst";
}
inline void PrintTo(ByteOrder order, std::ostream* out) { *out << NameOf(order); }

// The bytes of an _XSETTINGS_SETTINGS property as a settings owner writes them, entry by entry.
class XSettingsProperty {
 public:
  explicit XSettingsProperty(ByteOrder order = ByteOrder::LeastSignificantFirst) : order_(order) {}

  XSettingsProperty& Integer(std::string_view name, std::int32_t value) {
    Header(0, name);
    Card32(static_cast<std::uint32_t>(value));
    return *this;
  }
  XSettingsProperty& String(std::string_view name, std::string_view value) {
    Header(1, name);
    Card32(static_cast<std::uint32_t>(value.size()));
    PaddedText(value);
    return *this;
  }
  XSettingsProperty& Colour(std::string_view name, XSettingsColour colour) {
    Header(2, name);
    for (const std::uint16_t channel : {colour.red, colour.green, colour.blue, colour.alpha}) {
      Card16(channel);
    }
    return *this;
  }

  // The whole property: byte order, serial and count, then the entries.
  std::vector<std::uint8_t> Bytes(std::uint32_t serial = 7) const {
    XSettingsProperty whole(order_);
    whole.entries_ = {static_cast<std::uint8_t>(order_), 0, 0, 0};
    whole.Card32(serial);
    whole.Card32(count_);
    whole.entries_.insert(whole.entries_.end(), entries_.begin(), entries_.end());
    return whole.entries_;
  }

 private:
  void Header(std::uint8_t type, std::string_view name) {
    entries_.insert(entries_.end(), {type, 0});
    Card16(static_cast<std::uint16_t>(name.size()));
    PaddedText(name);
    Card32(++count_);  // the serial of the entry's last change
  }
  void Card16(std::uint16_t number) { Number(number, 2); }
  void Card32(std::uint32_t number) { Number(number, 4); }
  void Number(std::uint32_t number, int size) {
    for (int i = 0; i < size; ++i) {
      const int place = order_ == ByteOrder::MostSignificantFirst ? size - 1 - i : i;
      entries_.push_back(static_cast<std::uint8_t>(number >> (8 * place)));
    }
  }
  void PaddedText(std::string_view text) {
    entries_.insert(entries_.end(), text.begin(), text.end());
    while (entries_.size() % 4 != 0) entries_.push_back(0);
  }

  ByteOrder order_;
  std::uint32_t count_ = 0;
  std::vector<std::uint8_t> entries_;
};

inline constexpr char kSoundThemeSetting[] = "Net/SoundThemeName";

// Settings as a desktop publishes them, with the sound theme among others.
inline std::vector<std::uint8_t> SettingsNamingSoundTheme(const std::string& theme) {
  return XSettingsProperty().Integer("Xft/DPI", 98304).String(kSoundThemeSetting, theme).Bytes();
}
// Settings as a desktop publishes them that name no sound theme.
inline std::vector<std::uint8_t> SettingsWithoutASoundTheme() {
  return XSettingsProperty().Integer("Xft/DPI", 98304).String("Net/ThemeName", "Adwaita").Bytes();
}

}  // namespace vortane::testing
