// One match day of a season: its pairings with their results, and the statistics of
// the results (goals, home and away goals, home wins, draws, away wins).
#pragma once
#include <array>
#include <string>
#include <vector>

#include "season/season_data.h"

namespace tabulon {

struct MatchDayStats {
  int homeGoals = 0, awayGoals = 0;
  int homeWins = 0, draws = 0, awayWins = 0;
  int matchesWithResult = 0;
  int goals() const { return homeGoals + awayGoals; }
  bool operator==(const MatchDayStats&) const = default;
};

struct MatchDay {
  // Line i for the pairing of slots 2i-1 and 2i: blank, home " - " guest (long
  // names), two blanks, the result or three code-255 fillers, two blanks.
  std::vector<std::string> lines;
  MatchDayStats stats;
};

// Only a result with a colon counts; any other text is shown and not counted.
MatchDay matchDay(const SeasonData& season, int md);

// A piece of a statistics row: a figure (shown in white) or words (in black).
struct StatisticsPiece {
  std::string text;
  bool figure = false;
  bool operator==(const StatisticsPiece&) const = default;
};
using StatisticsRow = std::vector<StatisticsPiece>;

// The two rows of the statistics box. A count above 1 gives its word the plural
// ending "e", else two blanks; goals per match are rounded to two decimals.
// Pre: matchesWithResult > 0.
std::array<StatisticsRow, 2> statisticsRows(const MatchDayStats& stats);

}  // namespace tabulon
