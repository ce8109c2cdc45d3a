#pragma once

#include "tools/make-assets/canvas.h"
#include "tools/make-assets/court_figures.h"

namespace vortane::art {

// What the figure holds, with the hand or hands that hold it, in front of the dress.
void DrawHeld(Canvas& canvas, const Figure& figure);

}  // namespace vortane::art
