#pragma once

#include "core/card.h"
#include "tools/make-assets/shape.h"

namespace vortane::art {

// The sign of a suit in the unit square [-0.5, 0.5]^2, point or stem downwards.
Shape SuitSign(Suit suit);

}  // namespace vortane::art
