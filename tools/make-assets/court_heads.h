#pragma once

#include "tools/make-assets/canvas.h"
#include "tools/make-assets/court_figures.h"

namespace vortane::art {

// Long hair, a veil or a hood, which fall behind the shoulders and so come before the dress.
void DrawHairBehind(Canvas& canvas, const Figure& figure);
// The neck and face with its beard, and the hair and the crown or cap on top.
void DrawHead(Canvas& canvas, const Figure& figure);

}  // namespace vortane::art
