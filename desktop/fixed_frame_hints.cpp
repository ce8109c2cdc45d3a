/*
 * Replaces the window's Motif hints with a set that leaves out resizing and maximising, and does
 * nothing where the window has no X side.
 */
#include "desktop/fixed_frame_hints.h"

#include <cstdint>
#include <optional>

#include "desktop/x11_window.h"

namespace vortane {
namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kGivesFunctions = 1U << 0;
constexpr std::uint32_t kGivesDecorations = 1U << 1;
constexpr std::uint32_t kMove = 1U << 2;
constexpr std::uint32_t kMinimise = 1U << 3;
constexpr std::uint32_t kClose = 1U << 5;
// These bits belong to the decorations item, so their values may repeat those of the functions
// above.
constexpr std::uint32_t kBorder = 1U << 1;
constexpr std::uint32_t kTitle = 1U << 3;
constexpr std::uint32_t kMenu = 1U << 4;
constexpr std::uint32_t kMinimiseBox = 1U << 5;

}  // namespace

void OfferNoResizeNorMaximise(QWindow& window) {
  const std::optional<X11Window> x_window = X11WindowOf(window);
  if (!x_window) return;
  const xcb_atom_t motif = x_window->Atom("_MOTIF_WM_HINTS");
  // Only what is listed is granted: the items come to 3, 44 and 58, then two zeros.
  x_window->Replace(motif, motif,
                    {kGivesFunctions | kGivesDecorations, kMove | kMinimise | kClose,
                     kBorder | kTitle | kMenu | kMinimiseBox, 0, 0});
}

}  // namespace vortane
