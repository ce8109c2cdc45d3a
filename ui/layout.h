#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <array>
#include <string_view>

#include "core/paytable.h"
#include "core/session.h"
#include "core/table_view.h"
#include "ui/twips.h"

// Where everything stands on the table, in twips as the layout was drawn, so that the table and
// this file can be read side by side. Positions are top-left corners in the client area.
namespace vortane::layout {

struct Place {
  int left;
  int top;
};

struct Box {
  int left;
  int top;
  int width;
  int height;
};

constexpr QPoint PxPoint(Place place) { return {Px(place.left), Px(place.top)}; }
constexpr QRect PxRect(Box box) {
  return {Px(box.left), Px(box.top), Px(box.width), Px(box.height)};
}

inline constexpr QRgb kTableGreen = qRgb(0, 128, 0);
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);

struct Colours {
  QRgb back;
  QRgb text;
};

constexpr Colours OnGreen(QRgb text) { return {kTableGreen, text}; }

// Green on green hides a label on the table while it keeps its place.
inline constexpr Colours kHidden = OnGreen(kTableGreen);
inline constexpr Colours kHeldMarker{kYellow, kRed};

constexpr Colours BannerColours(BannerScheme scheme) {
  switch (scheme) {
    case BannerScheme::BannerBlank:
      break;
    case BannerScheme::BannerDealt:
      return {kYellow, kRed};
    case BannerScheme::BannerWin:
      return {kRed, kYellow};
  }
  return kHidden;
}
constexpr Colours HoldMarkerColours(HoldMark held) {
  switch (held) {
    case HoldMark::NotHeld:
      break;
    case HoldMark::Held:
      return kHeldMarker;
  }
  return kHidden;
}

inline constexpr char kCaption[] = "ヴォルターネ(Vortane:Win32)";
inline constexpr int kClientWidth = 6825;
inline constexpr int kClientHeight = 5145;

// The white frames around the paytable, the BET readout and the CREDIT readout.
inline constexpr Box kShape1{180, 240, 2970, 2625};
inline constexpr Box kShape3{3360, 240, 855, 495};
inline constexpr Box kShape2{4320, 240, 1695, 495};

struct Caption {
  Place place;
  std::string_view text;
};

inline constexpr Caption kLabel12{{3480, 360}, "BET"};
inline constexpr Caption kBET{{3960, 360}, "1"};
inline constexpr Caption kLabel10{{4440, 360}, "CREDIT"};
inline constexpr Caption kCredit{{5280, 360}, "0"};

inline constexpr Box kVvico{6120, 240, 480, 480};

struct ButtonSpec {
  Box box;
  std::string_view text;
};

inline constexpr ButtonSpec kBetup{{3360, 855, 1575, 960}, "BET UP"};
inline constexpr ButtonSpec kBETDOWN{{5040, 855, 1560, 960}, "BET DOWN"};
inline constexpr ButtonSpec kDRAW{{3360, 1920, 3270, 915}, "DRAW"};

// The result banner; it widens to the right from here.
inline constexpr Place kLabel11{1680, 2925};

inline constexpr int kCardTop = 3255;
inline constexpr int kCardWidth = 1065;
inline constexpr int kCardHeight = 1440;
inline constexpr std::array<int, kTableSlots> kCardLefts = {150, 1500, 2850, 4245, 5595};

constexpr Box CardBox(int slot) { return {kCardLefts[slot], kCardTop, kCardWidth, kCardHeight}; }

inline constexpr char kHoldText[] = "HOLD";
inline constexpr int kHoldTop = 4755;
inline constexpr std::array<int, kTableSlots> kHoldLefts = {420, 1785, 3150, 4515, 5880};

constexpr Place HoldPlace(int slot) { return {kHoldLefts[slot], kHoldTop}; }

// The paytable: the amount ozzu(r) at the left, the row's half-width name (from the core's
// paytable) at the right, both in the row's colour. The two tops of a row differ by up to 45
// twips; these are where they stand.
inline constexpr int kOzzuLeft = 330;
inline constexpr int kNameLeft = 1230;

struct PaytableLine {
  int amount_top;
  int name_top;
  QRgb colour;
};

inline constexpr std::array<PaytableLine, kPaytableRows> kPaytableLines = {{
    {330, 330, kRed},
    {600, 600, kRed},
    {900, 870, kRed},
    {1140, 1140, kYellow},
    {1410, 1410, kYellow},
    {1680, 1725, kYellow},
    {1950, 1995, kWhite},
    {2220, 2265, kWhite},
    {2490, 2535, kWhite},
}};

// A row added to the paytable needs its line here: one left out would stand at the top.
static_assert(kPaytableLines.back().amount_top != 0);

// A note the player asked for, the advice or the rounds so far, stands over the paytable's frame,
// clear of the buttons, the banner and the cards, and grows downwards only for longer words. Its
// text keeps this far from its edges.
inline constexpr Box kNote = kShape1;
inline constexpr int kNoteMargin = 60;
inline constexpr Colours kNoteColours{kYellow, qRgb(0, 0, 0)};

constexpr Place OzzuPlace(int row) { return {kOzzuLeft, kPaytableLines[row].amount_top}; }
constexpr Place NamePlace(int row) { return {kNameLeft, kPaytableLines[row].name_top}; }

}  // namespace vortane::layout
