/*
 * Turns every view call into one log line, and the calls that change something also update table_.
 * Tests can so check either what the table shows now or the exact calls that led there. Call
 * builds the line from the method's name and arguments, with enums given by name, and Record
 * appends it. Slots and rows index fixed arrays directly, so they must be in range.
 */
#include "tests/support/game/recording_view.h"

#include <string_view>

#include "core/enum_names.h"

namespace vortane {
namespace {

std::string Text(std::string_view s) { return std::string(s); }
template <typename N>
std::string Text(N n) {
  return std::to_string(n);
}

// "Name(a,b)": the call as the log shows it.
template <typename... Args>
std::string Call(std::string_view name, const Args&... args) {
  std::string call(name);
  call += '(';
  // Empty before the first argument and a comma after it: row 3 and amount 70 give
  // "ShowPayAmount(3,70)", and no arguments give "Beep()".
  std::string_view separator;
  ((call += separator, call += Text(args), separator = ","), ...);
  call += ')';
  return call;
}

}  // namespace

void RecordingView::ShowCredit(std::int64_t n) {
  table_.credit = std::to_string(n);
  Record(Call("ShowCredit", n));
}

void RecordingView::ShowBet(std::int16_t n) {
  table_.bet = std::to_string(n);
  Record(Call("ShowBet", n));
}

void RecordingView::ShowPayAmount(int row, std::int32_t n) {
  table_.ozzu[row] = std::to_string(n);
  Record(Call("ShowPayAmount", row, n));
}

void RecordingView::ShowCardFace(int slot, CardCode code) {
  table_.card_place[slot] = code;
  Record(Call("ShowCardFace", slot, code));
}

void RecordingView::ShowCardBack(int slot) {
  // The back is -1 in the same array as the card codes, which start at 0; -2 marks a place where
  // nothing has been shown.
  table_.card_place[slot] = kCardBack;
  Record(Call("ShowCardBack", slot));
}

void RecordingView::ShowHoldMarker(int slot, HoldMark held) {
  table_.held[slot] = held == HoldMark::Held;
  Record(Call("ShowHoldMarker", slot, NameOf(held)));
}

void RecordingView::ShowBanner(std::string_view text, BannerScheme scheme) {
  table_.banner = text;
  table_.banner_scheme = scheme;
  Record(Call("ShowBanner", text, NameOf(scheme)));
}

void RecordingView::EnableButton(Button button, Switch on) {
  table_.enabled[Index(button)] = on == Switch::On;
  Record(Call("EnableButton", NameOf(button), NameOf(on)));
}

void RecordingView::FocusDraw() {
  // A focus request leaves no lasting state to show, so it is counted, as repaints and beeps are.
  ++table_.draw_focus_requests;
  Record(Call("FocusDraw"));
}

void RecordingView::RepaintDraw() {
  ++table_.draw_repaints;
  Record(Call("RepaintDraw"));
}

void RecordingView::RunTimer(Timer timer, Switch on) {
  table_.running[Index(timer)] = on == Switch::On;
  Record(Call("RunTimer", NameOf(timer), NameOf(on)));
}

void RecordingView::ShowIdleFrame(int frame) {
  table_.idle_frame = frame;
  Record(Call("ShowIdleFrame", frame));
}

void RecordingView::Beep() {
  ++table_.beeps;
  Record(Call("Beep"));
}

void RecordingView::SetMenuCheck(MenuItem item, Switch on) {
  table_.checked[Index(item)] = on == Switch::On;
  Record(Call("SetMenuCheck", NameOf(item), NameOf(on)));
}

bool RecordingView::MenuChecked(MenuItem item) {
  const bool checked = table_.checked[Index(item)];
  // Asking is logged too, without the answer, so a test that compares the whole log must list this
  // call.
  Record(Call("MenuChecked", NameOf(item)));
  return checked;
}

}  // namespace vortane
