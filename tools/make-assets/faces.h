#pragma once

#include "core/card.h"
#include "tools/make-assets/canvas.h"

namespace vortane::art {

inline constexpr QSize kCardSize(71, 96);

// The face of one card: corner indexes, then the pips, the ace or the court figure.
void DrawFace(Canvas& canvas, CardCode code);

}  // namespace vortane::art
