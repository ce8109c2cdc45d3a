#pragma once

#include "tools/make-assets/canvas.h"
#include "tools/make-assets/court_figures.h"

namespace vortane::art {

// The crown, tiara, coronet, cap or beret on top of the head, over the brow.
void DrawHeadwear(Canvas& canvas, const Figure& figure);

}  // namespace vortane::art
