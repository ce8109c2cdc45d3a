/*
 * Turns a drawn picture into an indexed image by looking up each pixel's exact colour in the
 * palette of its depth.
 */
#include "tools/make-assets/palette.h"

#include <QList>

namespace vortane::art {
namespace {

QList<QRgb> PaletteOf(Depth depth) {
  using namespace vga;
  if (depth == Depth::BlackAndWhite) return {kBlack, kWhite};
  QList<QRgb> colours = {kBlack, kMaroon, kGreen, kOlive,  kNavy, kPurple,  kTeal, kSilver,
                         kGrey,  kRed,    kLime,  kYellow, kBlue, kFuchsia, kAqua, kWhite};
  if (depth == Depth::Vga16Transparent) colours.append(kClear);
  return colours;
}

}  // namespace

QImage ToIndexed(const QImage& picture, Depth depth) {
  const QList<QRgb> palette = PaletteOf(depth);
  QImage indexed(picture.size(), QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      QRgb colour = picture.pixel(x, y);
      // Clear pixels may carry stray colour bits, so they are brought to the one clear entry. Just
      // Vga16Transparent has it; in the other depths they lead to the null image below, as partial
      // transparency does in all three.
      if (qAlpha(colour) == 0) colour = vga::kClear;
      const qsizetype index = palette.indexOf(colour);
      if (index < 0) return {};
      indexed.setPixel(x, y, static_cast<uint>(index));
    }
  }
  return indexed;
}

}  // namespace vortane::art
