// What TOTO shows, prints and writes, as lines of text (code page 437): the standings
// of a prediction round after a match day, a player's sheet, the match-day winners,
// the blank tip sheet of a match day, the evaluation of a 13er-Wette. The screens draw
// these lines; the printer and the text file TOTO + suffix get them from column 5
// (framework/line_output.h).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "season/pools_bet.h"
#include "season/tip_round.h"
#include "season/tip_schedule.h"
#include "season/tip_standings.h"

namespace tabulon {

inline constexpr int kStandingsMovedOffset = 5;  // "↑2", "↓12" or blanks, 3 wide

struct StandingsPage {
  // "1. Fußball - Bundesliga   Saison 2025/2026   Stand nach dem 17. Spieltag"
  std::string heading;
  std::string columnHeader;
  std::vector<std::string> lines;  // a player a line, in order
  // Under the standings: the winners of the match day, the bonus tips once they
  // count, the rule.
  std::vector<std::string> notes;
};

// A result in its five cells on a screen: right-aligned, cut after the fifth.
std::string resultCells(const std::string& result);

// The players' names as a chooser lists them, 20 wide each.
std::vector<std::string> playerEntries(const TipRound& round);

// " Pl.      Mitspieler            Tag  Punkte  Exakt  Diff.  Tend.  Siege"
std::string standingsColumnHeader();
// Place, movement, name, points on the match day, points in all, exact results, goal
// differences, tendencies, match-day wins.
std::string standingsLine(const TipRound& round, const TipStandingRow& row, std::optional<int> moved);
// "Stand nach dem 17. Spieltag", "Stand vor dem  1. Spieltag" after match day 0; a
// tournament's rounds by name: "Stand nach: Achtelfinale, Hinspiele".
std::string standingsWhen(const TipSchedule& schedule, int upTo);
StandingsPage standingsPage(const TipRound& round, const TipSchedule& schedule, int upTo);
// For printer and file: heading, empty line, column header, rule, the lines, rule,
// notes. The movement reads "+2" / "-1" there.
std::vector<std::string> standingsLines(const StandingsPage& page);

// The winners of match days 1 .. upTo, a line each, under a heading.
std::vector<std::string> dayWinnersLines(const TipRound& round, const TipSchedule& schedule, int upTo);

// Every match day with a tip of `player` or a result: its matches with the tip, the
// result and the points, the match day's points; the total at the end.
std::vector<std::string> playerSheetLines(const TipRound& round, const TipSchedule& schedule, int player);

// The blank sheet of match day `day` to pass round: the players as rows, the
// pairings (by their labels) as columns with a field "__:__" each, and the pairings
// in full under it.
std::vector<std::string> blankSheetLines(const TipRound& round, const TipSchedule& schedule, int day);

// A match of a 13er-Wette as the lines show it.
struct PoolMatchView {
  std::string league;       // "BL1"
  std::string home, guest;  // long names; "?" where the season file is not there
  std::string result;       // as the season holds it
};

// The heading with the week, the 13 matches with result and outcome (the substitute
// marked), the winning row, then each row with its tips, right tips, class and, where
// the quota of its class is typed, its win.
std::vector<std::string> poolEvaluationLines(const PoolBet& bet, const std::vector<PoolMatchView>& matches,
                                             const PoolOutcomes& outcomes);
// "34. Woche 2025 (18.08.2025 - 24.08.2025)".
std::string poolWeekText(IsoWeek week);

// "Wertung: exaktes Ergebnis 4, Tordifferenz 3, Tendenz 2, anderes Unentschieden 2,
// Bonustipp 10", wrapped at `width`.
std::vector<std::string> ruleLines(const TipRule& rule, bool knockout, std::size_t width = 70);

}  // namespace tabulon
