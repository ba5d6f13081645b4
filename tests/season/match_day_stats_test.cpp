#include "season/match_day_stats.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "support/season_model.h"

namespace tabulon {
namespace {

using test::fourTeams;
using test::seasonModel;

const std::string n1 = "Team 1              ", n2 = "Team 2              ", n3 = "Team 3              ",
                  n4 = "Team 4              ";

TEST(MatchDayStats, LinesShowEachPairingOnlyResultsWithAColonCount) {
  test::SeasonText text = fourTeams();
  text.results[0][1] = "2:1";   // match day 1
  text.results[2][3] = "wert";  // match day 1: shown, not counted
  text.results[2][0] = "0:0";   // match day 2
  text.results[3][1] = "10:3";  // match day 2
  const SeasonData s = seasonModel(text);

  const MatchDay first = matchDay(s, 1);
  EXPECT_EQ(first.lines, (std::vector<std::string>{" " + n1 + " - " + n2 + "  2:1  ", " " + n3 + " - " + n4 + "  wert  "}));
  EXPECT_EQ(first.lines[0].size(), 51u);
  EXPECT_EQ(first.stats, (MatchDayStats{2, 1, 1, 0, 0, 1}));

  EXPECT_EQ(matchDay(s, 2).stats, (MatchDayStats{10, 3, 1, 1, 0, 2}));
  // Match day 5 mirrors match day 2: 1-3 and 2-4, whose results are still open.
  const MatchDay open = matchDay(s, 5);
  EXPECT_EQ(open.lines, (std::vector<std::string>{" " + n1 + " - " + n3 + "  \xFF\xFF\xFF  ",
                                                  " " + n2 + " - " + n4 + "  \xFF\xFF\xFF  "}));
  EXPECT_EQ(open.stats, MatchDayStats{});
}

std::string rowText(const StatisticsRow& row) {
  std::string text;
  for (const auto& piece : row) text += (piece.figure ? "[" : "") + piece.text + (piece.figure ? "]" : "");
  return text;
}

struct StatisticsCase {
  MatchDayStats stats;  // home goals, away goals, home wins, draws, away wins, matches
  std::string goals, results;
};

TEST(MatchDayStats, TheBoxRowsTakeSingularOrPluralAndGoalsPerMatchWithTwoDecimals) {
  const std::vector<StatisticsCase> cases = {
      {{20, 11, 5, 2, 2, 9},
       "[ 31 ]Tore ■[ 20 ]Heimtore ■[ 11 ]Auswärtstore ■[  3.44 ]Tore/Spiel",
       "[  5 ]Heimsiege ■[ 2 ]Unentschieden ■[ 2 ]Auswärtssiege "},
      {{1, 2, 0, 1, 1, 2},
       "[  3 ]Tore ■[  1 ]Heimtor  ■[  2 ]Auswärtstore ■[  1.50 ]Tore/Spiel",
       "[  0 ]Heimsieg  ■[ 1 ]Unentschieden ■[ 1 ]Auswärtssieg  "},
      {{0, 1, 1, 0, 0, 1},
       "[  1 ]Tore ■[  0 ]Heimtor  ■[  1 ]Auswärtstor  ■[  1.00 ]Tore/Spiel",
       "[  1 ]Heimsieg  ■[ 0 ]Unentschieden ■[ 0 ]Auswärtssieg  "},
      {{2, 0, 1, 0, 0, 3}, "[  2 ]Tore ■[  2 ]Heimtore ■[  0 ]Auswärtstor  ■[  0.67 ]Tore/Spiel",
       "[  1 ]Heimsieg  ■[ 0 ]Unentschieden ■[ 0 ]Auswärtssieg  "},
  };
  for (const auto& c : cases) {
    const auto rows = statisticsRows(c.stats);
    EXPECT_EQ(rowText(rows[0]), cp437::fromUtf8(c.goals)) << c.goals;
    EXPECT_EQ(rowText(rows[1]), cp437::fromUtf8(c.results)) << c.results;
  }
}

TEST(MatchDayStats, TheDemoSeason2023AddsUpToItsResults) {
  const SeasonData s = test::shippedSeason("LIGA2023.BL1");
  // The first and the last match day, as played.
  EXPECT_EQ(matchDay(s, 1).stats, (MatchDayStats{21, 13, 6, 1, 2, 9}));
  EXPECT_EQ(matchDay(s, 34).stats, (MatchDayStats{27, 11, 7, 1, 1, 9}));
  EXPECT_EQ(rowText(statisticsRows(matchDay(s, 1).stats)[0]),
            cp437::fromUtf8("[ 34 ]Tore ■[ 21 ]Heimtore ■[ 13 ]Auswärtstore ■[  3.78 ]Tore/Spiel"));
  // All 306 matches: 553 home and 432 away goals.
  MatchDayStats season;
  for (int md = 1; md <= 34; ++md) {
    const MatchDayStats st = matchDay(s, md).stats;
    season.homeGoals += st.homeGoals, season.awayGoals += st.awayGoals;
    season.matchesWithResult += st.matchesWithResult;
  }
  EXPECT_EQ(season.homeGoals, 553);
  EXPECT_EQ(season.awayGoals, 432);
  EXPECT_EQ(season.matchesWithResult, 306);
}

}  // namespace
}  // namespace tabulon
