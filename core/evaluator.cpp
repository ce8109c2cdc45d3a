#include "core/evaluator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/banner_text.h"

namespace vortane {
namespace {

constexpr int kSuits = 4;
constexpr int kAceRow = 1;
constexpr int kTenRow = 10;
constexpr int kJackRow = 11;
constexpr int kQueenRow = 12;
constexpr int kKingRow = 13;
constexpr int kRoyalRun = 5;
// Ten to ace: the ranks of a royal run, and of the one straight where the ace counts high.
constexpr std::array<int, kRoyalRun> kRoyalRows = {kAceRow, kTenRow, kJackRow, kQueenRow, kKingRow};

// The working storage of one classification, set up afresh on every call.
struct Tally {
  // Row 0 counts the cards of each suit; row r (1..13) marks the card of rank index r - 1.
  std::int16_t TallyGrid[kKingRow + 1][kSuits] = {};
  std::int16_t SuitRunLength[kSuits] = {};
  std::int16_t RankCount[kRanksPerSuit] = {};
  std::int16_t PairCount = 0;
  std::int16_t TripsFlag = 0;
  std::int16_t QuadsFlag = 0;
  std::int16_t RunLength = 0;
  std::int16_t FlushFlag = 0;
};

bool HoldsRoyalRanks(const Tally& t, int suit) {
  return std::ranges::all_of(kRoyalRows, [&](int row) { return t.TallyGrid[row][suit] == 1; });
}

void TallyCards(Tally& t, const Hand& hand) {
  for (CardCode c : hand) {
    const int s = c / kRanksPerSuit;
    const int r = c % kRanksPerSuit + 1;
    ++t.TallyGrid[0][s];
    t.TallyGrid[r][s] = 1;
  }
}

// The lowest run of ranks in the suit, ace low; the ace also ends a royal run.
void MeasureSuitRuns(Tally& t) {
  for (int s = 0; s < kSuits; ++s) {
    if (t.TallyGrid[0][s] == 0) continue;  // a suit without cards has no run
    if (HoldsRoyalRanks(t, s)) {
      t.SuitRunLength[s] = kRoyalRun;
      continue;
    }
    std::int16_t run = 0;
    for (int r = kAceRow; r <= kKingRow; ++r) {
      if (t.TallyGrid[r][s] == 1) {
        ++run;
      } else if (run != 0) {
        break;
      }
    }
    t.SuitRunLength[s] = run;
  }
}

void CountRanks(Tally& t) {
  bool walk_open = true;
  for (int r = kAceRow; r <= kKingRow; ++r) {
    const std::int16_t n = static_cast<std::int16_t>(t.TallyGrid[r][0] + t.TallyGrid[r][1] +
                                                     t.TallyGrid[r][2] + t.TallyGrid[r][3]);
    if (n == 4) {
      t.QuadsFlag = 1;
    } else if (n == 3) {
      t.TripsFlag = 1;
    } else if (n == 2) {
      ++t.PairCount;
    }
    t.RankCount[r - 1] = n;
    if (walk_open) {
      if (n == 0 && t.RunLength != 0) {
        walk_open = false;
      } else if (n != 0) {
        ++t.RunLength;
      }
    }
  }
  // The one place where the ace counts high.
  if (std::ranges::all_of(kRoyalRows, [&](int row) { return t.RankCount[row - 1] != 0; })) {
    t.RunLength = kRoyalRun;
  }
}

HandResult FindFlushes(Tally& t) {
  t.FlushFlag = 0;
  for (int s = 0; s < kSuits; ++s) {
    if (t.TallyGrid[0][s] == kTableSlots) {
      t.FlushFlag = 1;
      if (HoldsRoyalRanks(t, s)) return HandResult::RoyalFlush;
    }
  }
  return HandResult::NoHand;
}

bool SomeSuitRunsFive(const Tally& t) {
  for (int s = 0; s < kSuits; ++s) {
    if (t.SuitRunLength[s] == kRoyalRun) return true;
  }
  return false;
}

HandResult ClimbLadder(const Tally& t) {
  if (t.FlushFlag == 1 && SomeSuitRunsFive(t)) return HandResult::StraightFlush;
  if (t.QuadsFlag == 1) return HandResult::FourOfAKind;
  if (t.TripsFlag == 1 && t.PairCount == 1) return HandResult::FullHouse;
  if (t.FlushFlag == 1) return HandResult::Flush;
  if (t.RunLength == kRoyalRun) return HandResult::Straight;
  if (t.TripsFlag == 1) return HandResult::ThreeOfAKind;
  if (t.PairCount == 2) return HandResult::TwoPair;
  if (t.PairCount == 1) return HandResult::OnePair;
  return HandResult::NoHand;
}

}  // namespace

HandResult Classify(const Hand& hand) {
  Tally t;
  TallyCards(t, hand);
  MeasureSuitRuns(t);
  CountRanks(t);
  const HandResult royal = FindFlushes(t);
  return royal != HandResult::NoHand ? royal : ClimbLadder(t);
}

void Evaluator::EvaluateHand() {
  session_.HandResult = Classify(HandOnTable(session_));
  ShowOutcome();
}

void Evaluator::ShowOutcome() {
  const HandResult result = session_.HandResult;
  if (result == HandResult::NoHand) {
    view_.ShowBanner("", BannerScheme::BannerBlank);
    return;
  }
  const int row = *RowOf(result);
  if (session_.RoundPhase == RoundPhase::PhaseBetting) {
    view_.ShowBanner(session_.HandName[row], BannerScheme::BannerDealt);
  } else if (!Pays(result)) {
    view_.ShowBanner("", BannerScheme::BannerBlank);
  } else {
    view_.ShowBanner(WinBannerText(session_.HandName[row], bets_.PayAmount(row)),
                     BannerScheme::BannerWin);
  }
}

}  // namespace vortane
