#pragma once

#include <string>
#include <vector>

#include "core/hold_advisor.h"
#include "core/session_tally.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/shared_best_play.h"

namespace vortane::testing {

// A started headless game whose A and T are answered by best play, each answer kept.
class AdvisedGame : public GameFixture {
 protected:
  AdvisedGame() {
    game.events().Listen(advisor);
    game.events().Listen(tally);
  }

  std::string Asked(Fact fact) {
    answers.clear();
    game.Ask(fact);
    return answers.size() == 1 ? answers.front() : "<" + std::to_string(answers.size()) + ">";
  }
  // Deals these five cards at the bet given, holds the places and draws these cards.
  void PlayRound(const std::vector<CardCode>& dealt, std::initializer_list<int> held,
                 const std::vector<CardCode>& drawn, int bet = 1) {
    while (session().BetAmount < bet) game.betup_Click();
    ClickDrawPicking(dealt);
    Hold(held);
    ClickDrawPicking(drawn);
  }

  std::vector<std::string> answers;
  HoldAdvisor advisor{SharedBestPlay(),
                      [this](const std::string& words) { answers.push_back(words); }};
  SessionTally tally{SharedBestPlay(),
                     [this](const std::string& words) { answers.push_back(words); }};
};

}  // namespace vortane::testing
