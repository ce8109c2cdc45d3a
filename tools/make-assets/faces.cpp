/*
 * Paints a whole card face in layers: a white card with a black rim, the two corner indexes, and
 * then the middle, which is pips, an ace or a court figure depending on the rank. Pip positions
 * come from constant tables looked up by rank, while signs and glyphs are scaled into place from
 * shared shapes. Later layers cover earlier ones, so the order of the drawing calls matters.
 */
#include "tools/make-assets/faces.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "tools/make-assets/court.h"
#include "tools/make-assets/emblem.h"
#include "tools/make-assets/palette.h"
#include "tools/make-assets/rank_glyphs.h"
#include "tools/make-assets/suit_signs.h"

namespace vortane::art {
namespace {

constexpr QRectF kCardRect(0, 0, 71, 96);
constexpr double kCardRadius = 4.0;
// The lower-right corner index is the half-turned copy of the upper-left one.
constexpr QRectF kLowerCornerRect(71 - 13, 96 - 25, 13, 25);
constexpr double kIndexCentreX = 6.5;
constexpr QSizeF kIndexSignSize(7, 8);
constexpr QSizeF kPipSize(11, 12);
constexpr QSizeF kAcePipSize(23, 26);
constexpr double kCardMiddleY = 48;

// The traditional places of the pips, as columns and rows that are symmetric about the middle
// of the card, so that every pip below the middle is the half-turned twin of one above it.
constexpr double kLeft = 20.5, kCentre = 35.5, kRight = 50.5;
// Each upper and lower pair adds up to the card height of 96, as 17 + 79 does, and kLeft + kRight
// gives its width of 71; shifting one value alone breaks the half-turn symmetry.
constexpr double kTop = 17, kBottom = 79, kMiddle = 48;
constexpr double kUpperThird = 37.5, kLowerThird = 58.5;
constexpr double kUpperGap = 32.5, kLowerGap = 63.5;
constexpr double kUpperTenth = 27, kLowerTenth = 69;

struct Place {
  double x;
  double y;
};

constexpr std::array<Place, 2> kTwo = {{{kCentre, kTop}, {kCentre, kBottom}}};
constexpr std::array<Place, 3> kThree = {{{kCentre, kTop}, {kCentre, kMiddle}, {kCentre, kBottom}}};
constexpr std::array<Place, 4> kFour = {
    {{kLeft, kTop}, {kRight, kTop}, {kLeft, kBottom}, {kRight, kBottom}}};
constexpr std::array<Place, 5> kFive = {
    {{kLeft, kTop}, {kRight, kTop}, {kCentre, kMiddle}, {kLeft, kBottom}, {kRight, kBottom}}};
constexpr std::array<Place, 6> kSix = {{{kLeft, kTop},
                                        {kRight, kTop},
                                        {kLeft, kMiddle},
                                        {kRight, kMiddle},
                                        {kLeft, kBottom},
                                        {kRight, kBottom}}};
// The lone pip at kUpperGap has no twin below, so the seven looks different when the card is
// turned.
constexpr std::array<Place, 7> kSeven = {{{kLeft, kTop},
                                          {kRight, kTop},
                                          {kCentre, kUpperGap},
                                          {kLeft, kMiddle},
                                          {kRight, kMiddle},
                                          {kLeft, kBottom},
                                          {kRight, kBottom}}};
constexpr std::array<Place, 8> kEight = {{{kLeft, kTop},
                                          {kRight, kTop},
                                          {kCentre, kUpperGap},
                                          {kLeft, kMiddle},
                                          {kRight, kMiddle},
                                          {kCentre, kLowerGap},
                                          {kLeft, kBottom},
                                          {kRight, kBottom}}};
constexpr std::array<Place, 9> kNine = {{{kLeft, kTop},
                                         {kRight, kTop},
                                         {kLeft, kUpperThird},
                                         {kRight, kUpperThird},
                                         {kCentre, kMiddle},
                                         {kLeft, kLowerThird},
                                         {kRight, kLowerThird},
                                         {kLeft, kBottom},
                                         {kRight, kBottom}}};
constexpr std::array<Place, 10> kTen = {{{kLeft, kTop},
                                         {kRight, kTop},
                                         {kCentre, kUpperTenth},
                                         {kLeft, kUpperThird},
                                         {kRight, kUpperThird},
                                         {kLeft, kLowerThird},
                                         {kRight, kLowerThird},
                                         {kCentre, kLowerTenth},
                                         {kLeft, kBottom},
                                         {kRight, kBottom}}};

// The pips of each rank, from the ace to the king; the ace and the courts are drawn whole.
constexpr std::array<std::span<const Place>, kRanksPerSuit> kPipPlaces = {
    {{}, kTwo, kThree, kFour, kFive, kSix, kSeven, kEight, kNine, kTen, {}, {}, {}}};

// The rank's value is used as an unchecked index, so the enumerators must run from the ace at 0 in
// the table's order. Ranks drawn whole yield an empty span, for which DrawPips draws nothing.
std::span<const Place> PipPlaces(Rank rank) { return kPipPlaces[static_cast<std::size_t>(rank)]; }

QRgb InkOf(CardCode code) { return IsRed(code) ? vga::kRed : vga::kBlack; }

void DrawBlankCard(Canvas& canvas) {
  canvas.Fill(CardShape(kCardRect, kCardRadius), vga::kBlack);
  canvas.Fill(CardShape(kCardRect.adjusted(1, 1, -1, -1), kCardRadius - 1), vga::kWhite);
}

void DrawCornerIndex(Canvas& canvas, CardCode code) {
  // The glyph depends on the canvas scale, and its width on the rank: one 7 wide starts at x = 3,
  // the 9 of "10" at x = 2.
  const PixelGlyph& glyph = RankGlyph(RankOf(code), canvas.scale());
  canvas.Glyph(glyph.rows, {kIndexCentreX - glyph.Width() / 2, 4}, InkOf(code), glyph.cell);
  // Eight high around y = 18, the sign covers 14 to 22, one pixel below a glyph nine high that
  // starts at 4.
  canvas.Fill(Placed(SuitSign(SuitOf(code)), {kIndexCentreX, 18}, kIndexSignSize), InkOf(code));
  // Comes last because it copies finished pixels: anything drawn in the upper corner afterwards
  // would be missing from the lower one.
  canvas.CopyTurned(kLowerCornerRect);
}

void DrawPips(Canvas& canvas, CardCode code) {
  const Shape sign = SuitSign(SuitOf(code));
  for (const Place& place : PipPlaces(RankOf(code))) {
    // A pip exactly on the middle row stays upright, since it takes a y greater than 48 to turn
    // it.
    const Turn turn = place.y > kCardMiddleY ? Turn::UpsideDown : Turn::Upright;
    canvas.Fill(Placed(sign, {place.x, place.y}, kPipSize, turn), InkOf(code));
  }
}

// The ace of spades carries the maker's mark: a large spade with an inlaid spade inside it,
// a small white spade at its heart, and a garland of beads.
void DrawGrandSpade(Canvas& canvas) {
  const Shape spade = SuitSign(Suit::Spades);
  const QPointF centre(kCentre, kCardMiddleY);
  // Each spade is painted over the one before, so the order matters. The white one is 33 wide and
  // the black one on top of it 29, which leaves a white line about 2 pixels wide at the sides.
  canvas.Fill(Placed(spade, centre, {41, 46}), vga::kBlack);
  canvas.Fill(Placed(spade, {kCentre, 47}, {33, 37}), vga::kWhite);
  canvas.Fill(Placed(spade, {kCentre, 47}, {29, 33}), vga::kBlack);
  canvas.Fill(Placed(spade, {kCentre, 45}, {11, 12}), vga::kWhite);
  // A garland of beads round it, a half-turn symmetric as the rest of the card.
  constexpr int kBeads = 28;
  for (int bead = 0; bead < kBeads; ++bead) {
    // The angle starts at the bottom of the ellipse: bead 0 lies at (35.5, 79), bead 7 at (60.5,
    // 48) and bead 14 at (35.5, 17). The even count gives each bead an opposite one.
    const double angle = 2 * std::numbers::pi * bead / kBeads;
    canvas.Fill(Disc(centre + QPointF(25 * std::sin(angle), 31 * std::cos(angle)), 0.9),
                vga::kBlack);
  }
}

void DrawAce(Canvas& canvas, CardCode code) {
  if (SuitOf(code) == Suit::Spades) {
    DrawGrandSpade(canvas);
    return;
  }
  canvas.Fill(Placed(SuitSign(SuitOf(code)), {kCentre, kCardMiddleY}, kAcePipSize), InkOf(code));
}

}  // namespace

void DrawFace(Canvas& canvas, CardCode code) {
  // Fills the entire card, so it has to precede everything else.
  DrawBlankCard(canvas);
  DrawCornerIndex(canvas, code);
  const Rank rank = RankOf(code);
  if (rank == Rank::Ace) {
    DrawAce(canvas, code);
  } else if (rank >= Rank::Jack) {
    DrawCourt(canvas, code);
  } else {
    DrawPips(canvas, code);
  }
}

}  // namespace vortane::art
