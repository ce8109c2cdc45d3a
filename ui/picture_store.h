#pragma once

#include <QIcon>
#include <QPixmap>
#include <array>
#include <optional>

#include "core/card.h"

namespace vortane {

// Every picture the table shows, embedded in the program. Each is decoded at its first request
// and kept; the same object is answered every time.
class PictureStore {
 public:
  static constexpr int kFrames = 10;

  const QPixmap& card(CardCode code);
  const QPixmap& TOPBIT();
  const QPixmap& vv(int frame);
  const QIcon& icon();

 private:
  std::array<std::optional<QPixmap>, kDeckSize> faces_;
  std::optional<QPixmap> back_;
  std::array<std::optional<QPixmap>, kFrames> frames_;
  std::optional<QIcon> icon_;
};

}  // namespace vortane
