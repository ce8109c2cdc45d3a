#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/table_view.h"

namespace vortane {

// The headless table: logs every call in order, as "ShowCardFace(2,36)", and keeps what the
// window would show. It starts as the window is laid out, before the start-up runs.
class RecordingView final : public TableView {
 public:
  static constexpr int kNoPicture = -2;
  static constexpr int kCardBack = -1;
  static constexpr int kNoFrame = -1;

  struct Table {
    std::string credit = "0";
    std::string bet = "1";
    std::array<std::string, kPaytableRows> ozzu{};
    std::string banner;
    BannerScheme banner_scheme = BannerScheme::BannerBlank;
    std::array<int, kTableSlots> card_place{kNoPicture, kNoPicture, kNoPicture, kNoPicture,
                                            kNoPicture};
    std::array<bool, kTableSlots> held{};
    std::array<bool, kButtonCount> enabled = EnabledAtStart();
    std::array<bool, kTimerCount> running{};
    std::array<bool, kMenuItemCount> checked{};
    int idle_frame = kNoFrame;
    int beeps = 0;
    int draw_focus_requests = 0;
    int draw_repaints = 0;
  };

  void ShowCredit(std::int64_t n) override;
  void ShowBet(std::int16_t n) override;
  void ShowPayAmount(int row, std::int32_t n) override;
  void ShowCardFace(int slot, CardCode code) override;
  void ShowCardBack(int slot) override;
  void ShowHoldMarker(int slot, HoldMark held) override;
  void ShowBanner(std::string_view text, BannerScheme scheme) override;
  void EnableButton(Button button, Switch on) override;
  void FocusDraw() override;
  void RepaintDraw() override;
  void RunTimer(Timer timer, Switch on) override;
  void ShowIdleFrame(int frame) override;
  void Beep() override;
  void SetMenuCheck(MenuItem item, Switch on) override;
  bool MenuChecked(MenuItem item) override;

  const Table& table() const { return table_; }
  bool Enabled(Button button) const { return table_.enabled[Index(button)]; }
  bool Running(Timer timer) const { return table_.running[Index(timer)]; }
  bool Checked(MenuItem item) const { return table_.checked[Index(item)]; }

  const std::vector<std::string>& log() const { return log_; }
  // Forgets the calls so far, keeping the table as it stands.
  void ClearLog() { log_.clear(); }
  // Whether the log has nothing but these calls, in this order.
  bool LogIs(const std::vector<std::string>& calls) const { return log_ == calls; }

 private:
  static constexpr std::array<bool, kButtonCount> EnabledAtStart() {
    std::array<bool, kButtonCount> enabled{};
    for (int button = 0; button < kButtonCount; ++button) {
      enabled[button] = vortane::EnabledAtStart(static_cast<Button>(button)) == Switch::On;
    }
    return enabled;
  }
  template <typename E>
  static constexpr std::size_t Index(E e) {
    return static_cast<std::size_t>(e);
  }
  void Record(std::string call) { log_.push_back(std::move(call)); }

  Table table_;
  std::vector<std::string> log_;
};

}  // namespace vortane
