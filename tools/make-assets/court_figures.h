#pragma once

#include <QRgb>
#include <cstdint>

#include "core/card.h"

namespace vortane::art {

// Where the upper half of a court figure sits; the lower half is its half-turned copy.
inline constexpr double kFigureAxis = 35.5;

// Which way the face is turned: to the player, or in profile towards one side of the card.
enum class Gaze : std::uint8_t { Front, Left, Right };
enum class Headwear : std::uint8_t {
  None,
  OpenCrown,
  ArchedCrown,
  Tiara,
  Coronet,
  FeatheredCap,
  Beret
};
// What falls about the head: short hair, long hair, long hair under a grey veil, or a hood of
// the trim colour.
enum class Hair : std::uint8_t { Short, Long, Veiled, Hooded };
enum class Beard : std::uint8_t { None, Moustache, Full, Pointed, Forked };
// What the figure holds, the surest way to tell the twelve apart at a glance.
enum class Held : std::uint8_t {
  Orb,
  Axe,
  Sword,
  Sceptre,
  Rose,
  Fan,
  Goblet,
  Lily,
  Spear,
  Halberd,
  Torch,
  Shield
};

// One court figure: its head and what it wears and holds, and the colours of its dress.
struct Figure {
  Gaze gaze;
  Headwear headwear;
  Hair hair;
  QRgb hair_colour;
  Beard beard;
  Held held;
  QRgb robe;
  QRgb trim;
};

// The figure of the jack, queen or king `code`: each of the twelve is its own.
const Figure& FigureOf(CardCode code);

}  // namespace vortane::art
