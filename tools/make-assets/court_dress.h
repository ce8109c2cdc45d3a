#pragma once

#include "tools/make-assets/canvas.h"
#include "tools/make-assets/court_figures.h"

namespace vortane::art {

// The shoulders and breast down to the middle of the card: a king's robe with its ermine, a
// queen's gown with its bodice, a jack's striped tunic.
void DrawDress(Canvas& canvas, Rank rank, const Figure& figure);

}  // namespace vortane::art
