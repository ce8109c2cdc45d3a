// Draws every picture of the game into the assets folder, or all of them onto one contact sheet
// for looking them over. The committed pictures are exactly what this program writes.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextStream>
#include <algorithm>

#include "tools/make-assets/catalog.h"

namespace vortane::art {
namespace {

constexpr int kSheetColumns = 13;
constexpr int kSheetGap = 6;
constexpr QRgb kSheetTable = 0xff008000;

int Fail(const QString& message) {
  QTextStream(stderr) << "make-assets: " << message << '\n';
  return 1;
}

int WriteAll(const QString& folder) {
  if (!QDir().mkpath(folder)) return Fail("cannot create " + folder);
  for (const Picture& picture : Catalog()) {
    for (int scale : {1, 2}) {
      const QImage image = Render(picture, scale);
      if (image.isNull()) return Fail(picture.name + " strays outside its palette");
      const QString file = picture.name + (scale == 2 ? "@2x.png" : ".png");
      if (!image.save(QDir(folder).filePath(file), "PNG")) return Fail("cannot write " + file);
    }
  }
  return 0;
}

// The pictures at 1x in rows of thirteen on the table's green, the way a player meets them.
int WriteContactSheet(const QString& file) {
  const std::vector<Picture> pictures = Catalog();
  const int cell_width = pictures.front().size.width() + kSheetGap;
  const int cell_height = pictures.front().size.height() + kSheetGap;
  const int rows = static_cast<int>((pictures.size() + kSheetColumns - 1) / kSheetColumns);
  QImage sheet(kSheetColumns * cell_width + kSheetGap, rows * cell_height + kSheetGap,
               QImage::Format_RGB32);
  sheet.fill(kSheetTable);
  QPainter painter(&sheet);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const QImage image = Render(pictures[i], 1);
    if (image.isNull()) return Fail(pictures[i].name + " strays outside its palette");
    const int column = static_cast<int>(i) % kSheetColumns;
    const int row = static_cast<int>(i) / kSheetColumns;
    painter.drawImage(kSheetGap + column * cell_width, kSheetGap + row * cell_height, image);
  }
  painter.end();
  return sheet.save(file, "PNG") ? 0 : Fail("cannot write " + file);
}

}  // namespace
}  // namespace vortane::art

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments().mid(1);
  if (arguments.size() == 1 && !arguments[0].startsWith('-')) {
    return vortane::art::WriteAll(arguments[0]);
  }
  if (arguments.size() == 2 && arguments[0] == "--contact-sheet") {
    return vortane::art::WriteContactSheet(arguments[1]);
  }
  QTextStream(stderr) << "usage: make-assets OUTDIR\n"
                         "       make-assets --contact-sheet FILE.png\n";
  return 2;
}
