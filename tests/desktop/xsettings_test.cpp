// The desktop's XSETTINGS property as the bell reads it: both byte orders, every kind of entry and
// its padding, and bytes that fall short or lie, which give nothing and are never read past.
#include "desktop/xsettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/servers/xsettings_property.h"

namespace vortane::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Names and texts of every length modulo four, so that each amount of padding comes up.
XSettingsProperty EveryKindOfEntry(ByteOrder order) {
  XSettingsProperty property(order);
  property.String("Net/SoundThemeName", "ocean")
      .Integer("Xft/DPI", 98304)
      .Integer("Gtk/Negative", -2)
      .Colour("Gtk/Tint", {0x1234, 0x5678, 0x9abc, 0xffff})
      .String("Net/ThemeName", "")
      .String("Gtk/Abc", "abcd")
      .String("Gtk/Ab", "abc")
      .Integer("Gtk/A", 1);
  return property;
}

const XSettings kEveryKindOfEntry{
    {"Net/SoundThemeName", std::string("ocean")},
    {"Xft/DPI", 98304},
    {"Gtk/Negative", -2},
    {"Gtk/Tint", XSettingsColour{0x1234, 0x5678, 0x9abc, 0xffff}},
    {"Net/ThemeName", std::string("")},
    {"Gtk/Abc", std::string("abcd")},
    {"Gtk/Ab", std::string("abc")},
    {"Gtk/A", 1},
};

class EachByteOrder : public ::testing::TestWithParam<ByteOrder> {};

TEST_P(EachByteOrder, GivesEveryEntryWithItsKindAndValue) {
  EXPECT_EQ(ParseXSettings(EveryKindOfEntry(GetParam()).Bytes()), kEveryKindOfEntry);
}

TEST_P(EachByteOrder, GivesNoEntriesForAnEmptyList) {
  EXPECT_EQ(ParseXSettings(XSettingsProperty(GetParam()).Bytes()), XSettings{});
}

TEST_P(EachByteOrder, GivesNothingForAPropertyCutShortAnywhere) {
  const Bytes whole = EveryKindOfEntry(GetParam()).Bytes();
  for (std::size_t length = 0; length < whole.size(); ++length) {
    // A copy of only that many bytes, so that a read past them is a read out of bounds.
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_EQ(ParseXSettings(cut), std::nullopt) << length << " of " << whole.size();
  }
}

INSTANTIATE_TEST_SUITE_P(BothByteOrders, EachByteOrder,
                         ::testing::Values(ByteOrder::LeastSignificantFirst,
                                           ByteOrder::MostSignificantFirst),
                         [](const ::testing::TestParamInfo<ByteOrder>& param_info) {
                           return NameOf(param_info.param);
                         });

TEST(XSettingsProperty, ReadsTheBytesXsettingsdPublishes) {
  // As xsettingsd 1.0.2 published Net/SoundThemeName "probe", Xft/DPI 98304 and a colour.
  const Bytes published{
      0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 0x0a,
      0x00, 0x47, 0x74, 0x6b, 0x2f, 0x43, 0x6f, 0x6c, 0x6f, 0x75, 0x72, 0x00, 0x00, 0x01, 0x00,
      0x00, 0x00, 0x01, 0x00, 0x03, 0x00, 0x02, 0x00, 0x04, 0x00, 0x01, 0x00, 0x12, 0x00, 0x4e,
      0x65, 0x74, 0x2f, 0x53, 0x6f, 0x75, 0x6e, 0x64, 0x54, 0x68, 0x65, 0x6d, 0x65, 0x4e, 0x61,
      0x6d, 0x65, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x70, 0x72, 0x6f,
      0x62, 0x65, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x58, 0x66, 0x74, 0x2f, 0x44, 0x50,
      0x49, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x80, 0x01, 0x00};
  const std::optional<XSettings> settings = ParseXSettings(published);
  ASSERT_TRUE(settings);
  ASSERT_EQ(settings->size(), 3u);
  EXPECT_EQ(StringSetting(*settings, "Net/SoundThemeName"), "probe");
  EXPECT_EQ((*settings)[2], (XSetting{"Xft/DPI", 98304}));
}

// A property that is not what it says it is.
struct LyingCase {
  const char* name;
  Bytes bytes;
};

void PrintTo(const LyingCase& lying, std::ostream* out) { *out << lying.name; }

// The property of one string entry, with some of its bytes put otherwise. Its header takes bytes
// 0 to 11; the entry's type is byte 12, its name's length bytes 14 and 15, its name "Net/A" bytes
// 16 to 20 and its padding 21 to 23, its serial 24 to 27; the text's length is bytes 28 to 31,
// the text "ab" bytes 32 and 33, and its padding 34 and 35.
Bytes OneStringWith(std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes) {
  Bytes bytes = XSettingsProperty().String("Net/A", "ab").Bytes();
  for (const auto& [at, value] : changes) bytes.at(at) = value;
  return bytes;
}

Bytes WithoutLast(Bytes bytes, std::size_t count) {
  bytes.resize(bytes.size() - count);
  return bytes;
}

const std::array<LyingCase, 10> kLyingCases{{
    {"Empty", {}},
    {"ByteOrderNeitherOfTheTwo", OneStringWith({{0, 2}})},
    {"ByteOrderAsALetter", OneStringWith({{0, 'l'}})},
    {"MoreEntriesCountedThanGiven", OneStringWith({{8, 2}})},
    {"AllEntriesThereCanBeCounted", OneStringWith({{8, 0xff}, {9, 0xff}, {10, 0xff}, {11, 0xff}})},
    {"UnknownKindOfEntry", OneStringWith({{12, 3}})},
    {"NameLongerThanTheRest", OneStringWith({{14, 0xff}, {15, 0xff}})},
    {"TextLongerThanTheRest", OneStringWith({{28, 0xff}, {29, 0xff}, {30, 0xff}, {31, 0xff}})},
    {"TextOneByteLongerThanTheRest", OneStringWith({{28, 5}})},
    {"TextWithoutItsPadding", WithoutLast(OneStringWith({}), 2)},
}};

TEST(XSettingsProperty, ReadsTheOneStringPropertyAsItIs) {
  EXPECT_EQ(ParseXSettings(OneStringWith({})), (XSettings{{"Net/A", std::string("ab")}}));
}

class LyingProperty : public ::testing::TestWithParam<LyingCase> {};

TEST_P(LyingProperty, GivesNothing) { EXPECT_EQ(ParseXSettings(GetParam().bytes), std::nullopt); }

INSTANTIATE_TEST_SUITE_P(Lies, LyingProperty, ::testing::ValuesIn(kLyingCases),
                         [](const ::testing::TestParamInfo<LyingCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

TEST(StringSetting, GivesTheTextOfAStringEntryOnly) {
  const XSettings settings{{"Net/SoundThemeName", 3}, {"Net/ThemeName", std::string("Adwaita")}};
  EXPECT_EQ(StringSetting(settings, "Net/ThemeName"), "Adwaita");
  EXPECT_EQ(StringSetting(settings, "Net/SoundThemeName"), std::nullopt) << "a number";
  EXPECT_EQ(StringSetting(settings, "Net/IconThemeName"), std::nullopt) << "not there";
}

}  // namespace
}  // namespace vortane::testing
