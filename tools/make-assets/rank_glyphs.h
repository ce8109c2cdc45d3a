#pragma once

#include <string_view>
#include <vector>

#include "core/card.h"

namespace vortane::art {

// The corner index of a rank, a bold pixel glyph nine rows high (seven columns, nine for "10").
const std::vector<std::string_view>& RankGlyph(Rank rank);
int GlyphWidth(const std::vector<std::string_view>& glyph);

}  // namespace vortane::art
