#include "ui/fonts.h"

namespace vortane {
namespace {

// Only families that Debian's fonts-ipafont-gothic installs: asking for one that does not
// exist costs Qt a slow alias search at start.
constexpr char kGothic[] = "IPAGothic";
constexpr char kProportionalGothic[] = "IPAPGothic";
constexpr int kDialogPoints = 9;

QFont Plain(const char* family) {
  QFont font(family);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

QFont SystemFont() {
  QFont font = Plain(kGothic);
  font.setPixelSize(kSystemFontPixels);
  return font;
}

QFont FixedGothic9() {
  QFont font = Plain(kGothic);
  font.setPointSize(kDialogPoints);
  font.setFixedPitch(true);
  return font;
}

QFont ProportionalGothic9() {
  QFont font = Plain(kProportionalGothic);
  font.setPointSize(kDialogPoints);
  return font;
}

}  // namespace vortane
