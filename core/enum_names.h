#pragma once

#include <string_view>

#include "core/game_events.h"
#include "core/paytable.h"
#include "core/session.h"
#include "core/table_view.h"

namespace vortane {

// Whether the values of an enum are exactly 0 to count - 1: each of them has a name, and the
// value at count has none. NameOf must name the enum's values in a switch without a default,
// which the compiler holds to every value, and give an empty name after it. A value added to
// the enum without its count, or a count without its value, then fails the build.
template <typename Enum>
constexpr bool CountIsExact(int count) {
  for (int value = 0; value < count; ++value) {
    if (NameOf(static_cast<Enum>(value)).empty()) return false;
  }
  return NameOf(static_cast<Enum>(count)).empty();
}

// The names of the values, as the call log of the headless table writes them; empty for a value
// that the enum does not have.
constexpr std::string_view NameOf(Button button) {
  switch (button) {
    case Button::DRAW:
      return "DRAW";
    case Button::betup:
      return "betup";
    case Button::BETDOWN:
      return "BETDOWN";
  }
  return {};
}

constexpr std::string_view NameOf(Timer timer) {
  switch (timer) {
    case Timer::tvv:
      return "tvv";
    case Timer::Timer1:
      return "Timer1";
  }
  return {};
}

constexpr std::string_view NameOf(Fact fact) {
  switch (fact) {
    case Fact::CreditAndBet:
      return "CreditAndBet";
    case Fact::CardsAndHolds:
      return "CardsAndHolds";
    case Fact::Paytable:
      return "Paytable";
    case Fact::LastMessage:
      return "LastMessage";
    case Fact::BestHold:
      return "BestHold";
    case Fact::SessionSoFar:
      return "SessionSoFar";
  }
  return {};
}

constexpr std::string_view NameOf(MenuItem item) {
  switch (item) {
    case MenuItem::Sound_OFF:
      return "Sound_OFF";
    case MenuItem::Count_OFF:
      return "Count_OFF";
  }
  return {};
}

constexpr std::string_view NameOf(Switch on) {
  switch (on) {
    case Switch::Off:
      return "off";
    case Switch::On:
      return "on";
  }
  return {};
}

constexpr std::string_view NameOf(HoldMark held) {
  switch (held) {
    case HoldMark::NotHeld:
      return "no";
    case HoldMark::Held:
      return "yes";
  }
  return {};
}

constexpr std::string_view NameOf(BannerScheme scheme) {
  switch (scheme) {
    case BannerScheme::BannerBlank:
      return "BannerBlank";
    case BannerScheme::BannerDealt:
      return "BannerDealt";
    case BannerScheme::BannerWin:
      return "BannerWin";
  }
  return {};
}

constexpr std::string_view NameOf(HandResult result) {
  switch (result) {
    case HandResult::NoHand:
      return "NoHand";
    case HandResult::RoyalFlush:
      return "RoyalFlush";
    case HandResult::StraightFlush:
      return "StraightFlush";
    case HandResult::FourOfAKind:
      return "FourOfAKind";
    case HandResult::FullHouse:
      return "FullHouse";
    case HandResult::Flush:
      return "Flush";
    case HandResult::Straight:
      return "Straight";
    case HandResult::ThreeOfAKind:
      return "ThreeOfAKind";
    case HandResult::TwoPair:
      return "TwoPair";
    case HandResult::OnePair:
      return "OnePair";
  }
  return {};
}

// A result added to the game needs its row in the paytable.
static_assert(CountIsExact<HandResult>(kPaytableRows + 1));
static_assert(CountIsExact<Button>(kButtonCount));
static_assert(CountIsExact<Timer>(kTimerCount));
static_assert(CountIsExact<MenuItem>(kMenuItemCount));
static_assert(CountIsExact<BannerScheme>(kBannerSchemeCount));

}  // namespace vortane
