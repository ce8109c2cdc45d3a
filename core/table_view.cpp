/*
 * Gives each table enum value a fixed word through overloads picked by the argument's type; the
 * views point at string literals, so they stay valid for the whole run.
 */
#include "core/table_view.h"

namespace vortane {

std::string_view NameOf(Button button) {
  switch (button) {
    case Button::DRAW:
      return "DRAW";
    case Button::betup:
      return "betup";
    case Button::BETDOWN:
      return "BETDOWN";
  }
  // Reached only by a value that is no enumerator, such as one from a cast.
  return "?";
}

// Anything but tvv reads as Timer1, so a third timer would need its own branch.
std::string_view NameOf(Timer timer) { return timer == Timer::tvv ? "tvv" : "Timer1"; }

std::string_view NameOf(MenuItem item) {
  return item == MenuItem::Sound_OFF ? "Sound_OFF" : "Count_OFF";
}

std::string_view NameOf(Switch on) { return on == Switch::On ? "on" : "off"; }

std::string_view NameOf(HoldMark held) { return held == HoldMark::Held ? "yes" : "no"; }

std::string_view NameOf(BannerScheme scheme) {
  switch (scheme) {
    case BannerScheme::BannerBlank:
      return "BannerBlank";
    case BannerScheme::BannerDealt:
      return "BannerDealt";
    case BannerScheme::BannerWin:
      return "BannerWin";
  }
  return "?";
}

}  // namespace vortane
