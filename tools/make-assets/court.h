#pragma once

#include "core/card.h"
#include "tools/make-assets/canvas.h"

namespace vortane::art {

// The framed figure of a jack, queen or king, each of the twelve its own. The upper half is
// drawn and the lower half is its half-turned copy, as court cards are printed, so the card
// reads the same either way up.
void DrawCourt(Canvas& canvas, CardCode code);

}  // namespace vortane::art
