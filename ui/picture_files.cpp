/*
 * Finds pictures among the embedded resources and settles which drawing suits a screen. Loading
 * falls back step by step, from the sharp drawing to the plain one to a grey fill, so callers need
 * no failure check.
 */
#include "ui/picture_files.h"

#include <QColor>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace vortane {
namespace {

constexpr qreal kSharpRatio = 2.0;
const QColor kMissingGrey(128, 128, 128);

QString ResourcePath(const QString& name, bool sharp) {
  return QStringLiteral(":/") + name + (sharp ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

QPixmap GreyPicture(QSize logical_size) {
  QPixmap grey(logical_size);
  grey.fill(kMissingGrey);
  return grey;
}

}  // namespace

QPixmap LoadPicture(const QString& name, QSize logical_size, qreal device_pixel_ratio) {
  QPixmap picture;
  if (device_pixel_ratio > 1.0 && picture.load(ResourcePath(name, true))) {
    // The ratio is that of the drawing, not the screen: at 1.5, a 142 by 192 card still measures
    // 71 by 96.
    picture.setDevicePixelRatio(kSharpRatio);
    return picture;
  }
  if (picture.load(ResourcePath(name, false))) return picture;
  return GreyPicture(logical_size);
}

qreal PictureDevicePixelRatio() {
  // Without an application object there is no screen to ask.
  if (qGuiApp == nullptr) return 1.0;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal screen_ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
  return std::max(qGuiApp->devicePixelRatio(), screen_ratio);
}

}  // namespace vortane
