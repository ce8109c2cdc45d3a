#include "ui/picture_store.h"

#include <QString>

#include "ui/picture_files.h"

namespace vortane {
namespace {

constexpr QSize kCardSize(71, 96);
constexpr QSize kFrameSize(32, 32);

// Decodes the picture on its first request; afterwards the kept one is answered.
const QPixmap& Kept(std::optional<QPixmap>& slot, const QString& name, QSize size) {
  if (!slot) slot = LoadPicture(name, size, PictureDevicePixelRatio());
  return *slot;
}

}  // namespace

const QPixmap& PictureStore::card(CardCode code) {
  return Kept(faces_.at(static_cast<std::size_t>(code)), QString::asprintf("card%02d", code),
              kCardSize);
}

const QPixmap& PictureStore::TOPBIT() { return Kept(back_, QStringLiteral("back"), kCardSize); }

const QPixmap& PictureStore::vv(int frame) {
  return Kept(frames_.at(static_cast<std::size_t>(frame)), QStringLiteral("vv%1").arg(frame),
              kFrameSize);
}

const QIcon& PictureStore::icon() {
  if (!icon_) {
    // Both drawings, so that the icon stays sharp wherever the desktop shows it.
    icon_.emplace();
    icon_->addPixmap(LoadPicture(QStringLiteral("icon"), kFrameSize, 1.0));
    icon_->addPixmap(LoadPicture(QStringLiteral("icon"), kFrameSize, 2.0));
  }
  return *icon_;
}

}  // namespace vortane
