// One team's matches in a season, for all its matches, its home or its away
// matches, and the balance of those with a result under the season's points rule.
#pragma once
#include <string>
#include <vector>

#include "results/season_data.h"

namespace tabulon {

enum class TeamView { All = 1, Home = 2, Away = 3 };

struct TeamBalance {
  int wins = 0, draws = 0, losses = 0;
  int goalsFor = 0, goalsAgainst = 0;
  int plusPoints = 0, minusPoints = 0;
  int matches() const { return wins + draws + losses; }
  bool operator==(const TeamBalance&) const = default;
};

struct TeamMatches {
  // One line a match, in match-day order: blank, date, two blanks, home " - " guest
  // (long names), two blanks, the result or three blanks, and a code-255 filler.
  std::vector<std::string> lines;
  TeamBalance balance;
};

// The team's matches of the match days 1 .. the last with a date. Under rule 2 a win
// gives 2:0 points, a draw 1:1 and a loss 0:2; under any other rule a win 3 points,
// a draw 1 and a loss none.
TeamMatches teamMatches(const SeasonData& season, int team, TeamView view);

// The figures of the balance box: matches, wins, draws, losses and goals, then the
// points, as "plus:minus" under rule 2, else the plus points alone.
std::string balanceFigures(const TeamBalance& b, int pointsRule);

}  // namespace tabulon
