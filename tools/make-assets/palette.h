#pragma once

#include <QImage>
#include <QRgb>
#include <array>
#include <cstdint>

namespace vortane::art {

// The sixteen colours of the VGA palette, the only ones our pictures use.
namespace vga {
inline constexpr QRgb kBlack = 0xff000000;
inline constexpr QRgb kMaroon = 0xff800000;
inline constexpr QRgb kGreen = 0xff008000;
inline constexpr QRgb kOlive = 0xff808000;
inline constexpr QRgb kNavy = 0xff000080;
inline constexpr QRgb kPurple = 0xff800080;
inline constexpr QRgb kTeal = 0xff008080;
inline constexpr QRgb kSilver = 0xffc0c0c0;
inline constexpr QRgb kGrey = 0xff808080;
inline constexpr QRgb kRed = 0xffff0000;
inline constexpr QRgb kLime = 0xff00ff00;
inline constexpr QRgb kYellow = 0xffffff00;
inline constexpr QRgb kBlue = 0xff0000ff;
inline constexpr QRgb kFuchsia = 0xffff00ff;
inline constexpr QRgb kAqua = 0xff00ffff;
inline constexpr QRgb kWhite = 0xffffffff;
inline constexpr QRgb kClear = 0x00000000;
}  // namespace vga

// How many colours a picture may hold when it is written out.
enum class Depth : std::uint8_t {
  BlackAndWhite,     // the plain ace to ten of clubs and spades
  Vga16,             // every other opaque picture
  Vga16Transparent,  // the window icon, whose background shows through
};

// The picture as an indexed image with the palette of its depth. A colour outside that palette
// is a drawing mistake, and the answer is a null image.
QImage ToIndexed(const QImage& picture, Depth depth);

}  // namespace vortane::art
