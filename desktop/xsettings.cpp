#include "desktop/xsettings.h"

#include <algorithm>
#include <utility>

namespace vortane {
namespace {

// The byte orders of the X protocol, as the property's first byte names them.
constexpr std::uint8_t kLeastSignificantFirst = 0;
constexpr std::uint8_t kMostSignificantFirst = 1;

enum class SettingType : std::uint8_t { Integer = 0, String = 1, Colour = 2 };

// Reads the property from its start. A read past the end gives zeros and leaves the reader
// failed, so that a whole entry can be read before asking whether it was all there.
class PropertyReader {
 public:
  explicit PropertyReader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

  bool ok() const { return ok_; }

  void ReadByteOrder() {
    const std::uint8_t order = Byte();
    most_significant_first_ = order == kMostSignificantFirst;
    if (order != kLeastSignificantFirst && order != kMostSignificantFirst) ok_ = false;
  }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Number(1)); }
  std::uint16_t Card16() { return static_cast<std::uint16_t>(Number(2)); }
  std::uint32_t Card32() { return Number(4); }
  void Skip(std::size_t count) { Take(count); }
  // A text of that many bytes, and the padding that brings it to a multiple of four.
  std::string PaddedText(std::size_t length) {
    const std::span<const std::uint8_t> text = Take(length);
    Skip((4 - length % 4) % 4);
    return {text.begin(), text.end()};
  }

 private:
  std::span<const std::uint8_t> Take(std::size_t count) {
    if (!ok_ || count > rest_.size()) {
      ok_ = false;
      return {};
    }
    const std::span<const std::uint8_t> taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }
  std::uint32_t Number(std::size_t size) {
    const std::span<const std::uint8_t> bytes = Take(size);
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const std::size_t place = most_significant_first_ ? bytes.size() - 1 - i : i;
      number |= std::uint32_t{bytes[i]} << (8 * place);
    }
    return number;
  }

  std::span<const std::uint8_t> rest_;
  bool most_significant_first_ = false;
  bool ok_ = true;
};

std::optional<XSetting> ReadSetting(PropertyReader& reader) {
  const auto type = static_cast<SettingType>(reader.Byte());
  reader.Skip(1);
  XSetting setting;
  setting.name = reader.PaddedText(reader.Card16());
  reader.Card32();  // the serial of the entry's last change, which the game has no use for
  switch (type) {
    case SettingType::Integer:
      setting.value = static_cast<std::int32_t>(reader.Card32());
      break;
    case SettingType::String:
      setting.value = reader.PaddedText(reader.Card32());
      break;
    case SettingType::Colour:
      setting.value =
          XSettingsColour{reader.Card16(), reader.Card16(), reader.Card16(), reader.Card16()};
      break;
    default:
      return std::nullopt;
  }
  if (!reader.ok()) return std::nullopt;
  return setting;
}

}  // namespace

std::optional<XSettings> ParseXSettings(std::span<const std::uint8_t> property) {
  PropertyReader reader(property);
  reader.ReadByteOrder();
  reader.Skip(3);
  reader.Card32();  // the serial of the whole property
  const std::uint32_t count = reader.Card32();
  if (!reader.ok()) return std::nullopt;
  // Every entry takes at least twelve bytes, so a count that overstates ends at the bytes' end.
  XSettings settings;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::optional<XSetting> setting = ReadSetting(reader);
    if (!setting) return std::nullopt;
    settings.push_back(std::move(*setting));
  }
  return settings;
}

std::optional<std::string> StringSetting(const XSettings& settings, std::string_view name) {
  const auto found = std::find_if(settings.begin(), settings.end(), [&](const XSetting& setting) {
    return setting.name == name && std::holds_alternative<std::string>(setting.value);
  });
  if (found == settings.end()) return std::nullopt;
  return std::get<std::string>(found->value);
}

}  // namespace vortane
