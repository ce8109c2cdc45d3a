#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "tools/make-assets/canvas.h"
#include "tools/make-assets/palette.h"

namespace vortane::art {

// One picture of the game, by the name of its file in the assets folder.
struct Picture {
  QString name;
  QSize size;
  Depth depth;
  std::function<void(Canvas&)> draw;
};

// Every picture, in the order the contact sheet shows them: the faces in card-code order,
// the back, the ten idle frames, the window icon.
std::vector<Picture> Catalog();

// The picture drawn at a scale of 1 or 2 and reduced to its palette; null if the drawing
// strayed outside the palette.
QImage Render(const Picture& picture, int scale);

}  // namespace vortane::art
