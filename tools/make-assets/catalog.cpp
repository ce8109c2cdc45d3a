#include "tools/make-assets/catalog.h"

#include <array>

#include "core/card.h"
#include "tools/make-assets/emblem.h"
#include "tools/make-assets/faces.h"

namespace vortane::art {
namespace {

constexpr QSize kFrameSize(32, 32);
constexpr int kFrames = 10;

// Which discs each frame of the idle animation lights: red, green, blue.
constexpr std::array<Discs, kFrames> kFrameDiscs = {{{true, true, true},
                                                     {true, false, true},
                                                     {false, true, true},
                                                     {true, true, false},
                                                     {true, true, true},
                                                     {true, false, true},
                                                     {false, false, true},
                                                     {false, false, false},
                                                     {false, true, false},
                                                     {true, true, false}}};

// The ace to the ten of clubs and of spades need no colour at all.
Depth FaceDepth(CardCode code) {
  const bool plain_black = !IsRed(code) && RankOf(code) <= Rank::Ten;
  return plain_black ? Depth::BlackAndWhite : Depth::Vga16;
}

// What shows around the drawing: the table's green beyond a coloured card's rounded corners,
// white where a plain face may hold nothing else and behind the idle frames, and nothing at all
// around the icon.
QRgb Surround(const Picture& picture) {
  if (picture.depth == Depth::Vga16Transparent) return vga::kClear;
  if (picture.depth == Depth::Vga16 && picture.size == kCardSize) return vga::kGreen;
  return vga::kWhite;
}

}  // namespace

std::vector<Picture> Catalog() {
  std::vector<Picture> pictures;
  for (int value = 0; value < kDeckSize; ++value) {
    const auto code = static_cast<CardCode>(value);
    pictures.push_back({QString::asprintf("card%02d", value), kCardSize, FaceDepth(code),
                        [code](Canvas& canvas) { DrawFace(canvas, code); }});
  }
  pictures.push_back({"back", kCardSize, Depth::Vga16, DrawBack});
  for (int frame = 0; frame < kFrames; ++frame) {
    const Discs discs = kFrameDiscs[static_cast<std::size_t>(frame)];
    pictures.push_back({QString("vv%1").arg(frame), kFrameSize, Depth::Vga16,
                        [discs](Canvas& canvas) { DrawIdleFrame(canvas, discs); }});
  }
  pictures.push_back({"icon", kFrameSize, Depth::Vga16Transparent, DrawIcon});
  return pictures;
}

QImage Render(const Picture& picture, int scale) {
  Canvas canvas(picture.size, scale, QColor::fromRgba(Surround(picture)));
  picture.draw(canvas);
  return ToIndexed(canvas.Finish(), picture.depth);
}

}  // namespace vortane::art
