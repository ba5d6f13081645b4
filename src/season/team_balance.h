// One team's matches in a season, for all its matches, its home or its away
// matches, and the balance of those with a result under the season's points rule.
#pragma once
#include <string>
#include <vector>

#include "season/season_data.h"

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

// The team's matches of the match days 1 .. the last with a date, counted by
// countMatch.
TeamMatches teamMatches(const SeasonData& season, int team, TeamView view);

// Counts one match with a result into the balance, from the team's side: its own
// goals first. Rule 2: a win 2:0 points, a draw 1:1, a loss 0:2; any other rule: a
// win 3 points, a draw 1, a loss none.
void countMatch(TeamBalance& b, int pointsRule, int own, int other);

// The figures of the balance box: matches, wins, draws, losses and goals, then the
// points (pointsFigures).
std::string balanceFigures(const TeamBalance& b, int pointsRule);

// The points as the balance shows them: "##:##" with plus and minus points under
// rule 2, else " ###" with the plus points.
std::string pointsFigures(const TeamBalance& b, int pointsRule);

}  // namespace tabulon
