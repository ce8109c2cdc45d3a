#pragma once

#include <string_view>
#include <vector>

#include "core/card.h"

namespace vortane::art {

// A pixel glyph: one row of text per glyph row, '#' for ink, each cell `cell` logical pixels
// square.
struct PixelGlyph {
  std::vector<std::string_view> rows;
  double cell;

  double Width() const { return cell * static_cast<double>(rows.front().size()); }
};

// The corner index of a rank, a bold glyph nine logical pixels high (seven wide, nine for "10").
// At 2x the jack, queen and king have a cell to the device pixel, so that their curves and
// slants come out as smooth as the court figures beside them.
const PixelGlyph& RankGlyph(Rank rank, int scale);

}  // namespace vortane::art
