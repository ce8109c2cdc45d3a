#pragma once

#include <QFont>

namespace vortane {

// The table's "System" font: a Japanese Gothic with half-width glyphs 8 px and full-width 16 px
// wide, on 18 px lines.
QFont SystemFont();
// The version dialog's 9 pt fixed-pitch and proportional Gothics.
QFont FixedGothic9();
QFont ProportionalGothic9();

inline constexpr int kSystemFontPixels = 16;
inline constexpr int kSystemLineHeight = 18;

}  // namespace vortane
