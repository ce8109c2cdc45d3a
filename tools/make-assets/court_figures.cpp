#include "tools/make-assets/court_figures.h"

#include <array>

#include "tools/make-assets/palette.h"

namespace vortane::art {
namespace {

using namespace vga;

constexpr int kCourtsPerSuit = 3;

// The jack, queen and king of clubs, diamonds, hearts and spades, in that order.
constexpr std::array<Figure, 4 * kCourtsPerSuit> kFigures = {{
    // The jack of clubs: a spear with a pennant, a feathered cap, fair hair.
    {Gaze::Front, Headwear::FeatheredCap, Hair::Short, kYellow, Beard::None, Held::Spear, kRed,
     kBlue},
    // The queen of clubs: a rose, a tiara, long fair hair.
    {Gaze::Front, Headwear::Tiara, Hair::Long, kYellow, Beard::None, Held::Rose, kBlue, kRed},
    // The king of clubs: an orb, an open crown, a full grey beard.
    {Gaze::Front, Headwear::OpenCrown, Hair::Short, kSilver, Beard::Full, Held::Orb, kBlue, kRed},
    // The jack of diamonds: in profile to the left, a halberd, a beret.
    {Gaze::Left, Headwear::Beret, Hair::Short, kMaroon, Beard::None, Held::Halberd, kBlue, kYellow},
    // The queen of diamonds: a fan, a coronet of pearls, long brown hair.
    {Gaze::Front, Headwear::Coronet, Hair::Long, kMaroon, Beard::None, Held::Fan, kRed, kGreen},
    // The king of diamonds: in profile to the left, an axe, an arched crown, a pointed beard.
    {Gaze::Left, Headwear::ArchedCrown, Hair::Short, kMaroon, Beard::Pointed, Held::Axe, kRed,
     kBlue},
    // The jack of hearts: a torch, a feathered cap, a black moustache.
    {Gaze::Front, Headwear::FeatheredCap, Hair::Short, kBlack, Beard::Moustache, Held::Torch,
     kGreen, kRed},
    // The queen of hearts: a goblet, a coronet over a veil.
    {Gaze::Front, Headwear::Coronet, Hair::Veiled, kBlack, Beard::None, Held::Goblet, kPurple,
     kRed},
    // The king of hearts: a sword, an open crown, a forked fair beard.
    {Gaze::Front, Headwear::OpenCrown, Hair::Short, kYellow, Beard::Forked, Held::Sword, kRed,
     kGreen},
    // The jack of spades: in profile to the right, a round shield, a hood.
    {Gaze::Right, Headwear::None, Hair::Hooded, kOlive, Beard::None, Held::Shield, kYellow, kTeal},
    // The queen of spades: in profile to the right, a lily, a tiara, long black hair.
    {Gaze::Right, Headwear::Tiara, Hair::Long, kBlack, Beard::None, Held::Lily, kBlue, kYellow},
    // The king of spades: a sceptre, an arched crown, a full black beard.
    {Gaze::Front, Headwear::ArchedCrown, Hair::Short, kBlack, Beard::Full, Held::Sceptre, kPurple,
     kBlue},
}};

}  // namespace

const Figure& FigureOf(CardCode code) {
  const int court = static_cast<int>(RankOf(code)) - static_cast<int>(Rank::Jack);
  const int suit = static_cast<int>(SuitOf(code));
  return kFigures[static_cast<std::size_t>(suit * kCourtsPerSuit + court)];
}

}  // namespace vortane::art
