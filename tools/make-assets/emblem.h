#pragma once

#include <QColor>
#include <QRectF>

#include "tools/make-assets/canvas.h"

namespace vortane::art {

// Which of the three discs of our emblem a picture shows.
struct Discs {
  bool red;
  bool green;
  bool blue;
};

// The card back: table green, the "VT" monogram and the three discs in a black square.
void DrawBack(Canvas& canvas);
// One frame of the idle animation: the discs that are lit above the outlined monogram.
void DrawIdleFrame(Canvas& canvas, Discs discs);
// The window icon: all three discs and the monogram in white, on nothing.
void DrawIcon(Canvas& canvas);

// The outline of a card with softly rounded corners, shared by the faces and the back.
Shape CardShape(QRectF rect, double radius);

}  // namespace vortane::art
