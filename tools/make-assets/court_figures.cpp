#include "tools/make-assets/court_figures.h"

#include <array>

#include "tools/make-assets/palette.h"

namespace vortane::art {
namespace {

using namespace vga;

constexpr int kCourtsPerSuit = 3;

// The jack, queen and king of clubs, diamonds, hearts and spades, in that order.
constexpr std::array<Figure, 4 * kCourtsPerSuit> kFigures = {{
    {Rank::Jack, Gaze::Front, Headwear::FeatheredCap, Hair::Short, kYellow, Beard::None,
     Held::Spear, kRed, kBlue},
    {Rank::Queen, Gaze::Front, Headwear::Tiara, Hair::Long, kYellow, Beard::None, Held::Rose, kBlue,
     kRed},
    {Rank::King, Gaze::Front, Headwear::OpenCrown, Hair::Short, kSilver, Beard::Full, Held::Orb,
     kBlue, kRed},
    {Rank::Jack, Gaze::Left, Headwear::Beret, Hair::Short, kMaroon, Beard::None, Held::Halberd,
     kBlue, kYellow},
    {Rank::Queen, Gaze::Front, Headwear::Coronet, Hair::Long, kMaroon, Beard::None, Held::Fan, kRed,
     kGreen},
    {Rank::King, Gaze::Left, Headwear::ArchedCrown, Hair::Short, kMaroon, Beard::Pointed, Held::Axe,
     kRed, kBlue},
    {Rank::Jack, Gaze::Front, Headwear::FeatheredCap, Hair::Short, kBlack, Beard::Moustache,
     Held::Torch, kGreen, kRed},
    {Rank::Queen, Gaze::Front, Headwear::Coronet, Hair::Veiled, kBlack, Beard::None, Held::Goblet,
     kPurple, kYellow},
    {Rank::King, Gaze::Front, Headwear::OpenCrown, Hair::Short, kYellow, Beard::Forked, Held::Sword,
     kRed, kYellow},
    {Rank::Jack, Gaze::Right, Headwear::None, Hair::Hooded, kOlive, Beard::None, Held::Shield,
     kYellow, kTeal},
    {Rank::Queen, Gaze::Right, Headwear::Tiara, Hair::Long, kBlack, Beard::None, Held::Lily, kBlue,
     kYellow},
    {Rank::King, Gaze::Front, Headwear::ArchedCrown, Hair::Short, kWhite, Beard::Full,
     Held::Sceptre, kPurple, kBlue},
}};

}  // namespace

const Figure& FigureOf(CardCode code) {
  const int court = static_cast<int>(RankOf(code)) - static_cast<int>(Rank::Jack);
  const int suit = static_cast<int>(SuitOf(code));
  return kFigures[static_cast<std::size_t>(suit * kCourtsPerSuit + court)];
}

}  // namespace vortane::art
