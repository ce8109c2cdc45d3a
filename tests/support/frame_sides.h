#pragma once

#include <array>
#include <string>
#include <vector>

namespace vortane::testing {

// The sides of a control's look, given by its size in pixels, on which two looks do not differ
// within `band` pixels of the edge, at the middle of the side: empty where a frame shows all
// round. `differs(x, y)` compares the looks at one pixel.
template <typename Differs>
std::vector<std::string> SidesWithoutAFrame(int width, int height, int band, Differs differs) {
  struct Side {
    const char* name;
    int x;
    int y;
    int inward_x;
    int inward_y;
  };
  const std::array<Side, 4> sides{{{"left", 0, height / 2, 1, 0},
                                   {"right", width - 1, height / 2, -1, 0},
                                   {"top", width / 2, 0, 0, 1},
                                   {"bottom", width / 2, height - 1, 0, -1}}};
  std::vector<std::string> plain;
  for (const Side& side : sides) {
    bool shown = false;
    for (int depth = 0; depth < band && !shown; ++depth) {
      shown = differs(side.x + depth * side.inward_x, side.y + depth * side.inward_y);
    }
    if (!shown) plain.emplace_back(side.name);
  }
  return plain;
}

}  // namespace vortane::testing
