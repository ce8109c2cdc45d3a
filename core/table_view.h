#pragma once

#include <cstdint>
#include <string_view>

#include "core/card.h"
#include "core/session.h"

namespace vortane {

enum class Button : std::uint8_t { DRAW, betup, BETDOWN };
// tvv beats the idle animation every 500 ms; Timer1 counts a win into the credit, one credit per
// 100 ms.
enum class Timer : std::uint8_t { tvv, Timer1 };
enum class MenuItem : std::uint8_t { Sound_OFF, Count_OFF };
enum class Switch : std::uint8_t { Off, On };
enum class HoldMark : std::uint8_t { NotHeld, Held };

inline constexpr int kButtonCount = 3;
inline constexpr int kTimerCount = 2;
inline constexpr int kMenuItemCount = 2;

constexpr Switch SwitchOf(bool on) { return on ? Switch::On : Switch::Off; }

// How the table stands before the start-up: BET DOWN waits for a raised bet.
constexpr Switch EnabledAtStart(Button button) {
  switch (button) {
    case Button::DRAW:
    case Button::betup:
      return Switch::On;
    case Button::BETDOWN:
      return Switch::Off;
  }
  return Switch::Off;
}

// The game's only way to change what the table shows. Every operation has changed its control
// before it returns; ShowBanner and RepaintDraw also repaint at once.
class TableView {
 public:
  virtual ~TableView() = default;

  virtual void ShowCredit(std::int64_t n) = 0;
  virtual void ShowBet(std::int16_t n) = 0;
  virtual void ShowPayAmount(int row, std::int32_t n) = 0;
  virtual void ShowCardFace(int slot, CardCode code) = 0;
  virtual void ShowCardBack(int slot) = 0;
  virtual void ShowHoldMarker(int slot, HoldMark held) = 0;
  virtual void ShowBanner(std::string_view text, BannerScheme scheme) = 0;
  virtual void EnableButton(Button button, Switch on) = 0;
  // Does nothing while the table cannot take the focus (a dialog of the program is open).
  virtual void FocusDraw() = 0;
  virtual void RepaintDraw() = 0;
  virtual void RunTimer(Timer timer, Switch on) = 0;
  virtual void ShowIdleFrame(int frame) = 0;
  virtual void Beep() = 0;
  virtual void SetMenuCheck(MenuItem item, Switch on) = 0;
  virtual bool MenuChecked(MenuItem item) = 0;
};

}  // namespace vortane
