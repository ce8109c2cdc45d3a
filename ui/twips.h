#pragma once

namespace vortane {

// Layouts are given in twips, 1/1440 inch; at 96 dpi fifteen of them make one pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) { return twips / kTwipsPerPixel; }

}  // namespace vortane
