#pragma once

#include "core/session.h"
#include "core/table_view.h"

namespace vortane {

inline constexpr int kIdleFrames = 10;

// The small picture at the top right that steps through its frames while the table waits.
class IdleAnimation {
 public:
  IdleAnimation(GameSession& session, TableView& view) : session_(session), view_(view) {}

  void tvv_Timer();

 private:
  GameSession& session_;
  TableView& view_;
};

}  // namespace vortane
