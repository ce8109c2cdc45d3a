#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace vortane {

// Decodes the embedded picture `name` (":/name.png"). Above a device pixel ratio of 1 it takes
// the sharp twice-size drawing ":/name@2x.png" and marks it so, so that the picture keeps its
// logical size. A picture that cannot be decoded comes back as a plain grey one of
// `logical_size`, so that the table keeps its shape whatever happens.
QPixmap LoadPicture(const QString& name, QSize logical_size, qreal device_pixel_ratio);

// The device pixel ratio the pictures are drawn for: the application's, or its main screen's.
qreal PictureDevicePixelRatio();

}  // namespace vortane
