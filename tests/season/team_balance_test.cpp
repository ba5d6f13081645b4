#include "season/team_balance.h"

#include <gtest/gtest.h>

#include "support/season_model.h"

namespace tabulon {
namespace {

using test::fourTeams;
using test::seasonModel;

// Team 1 wins 2:1 at home against team 2 (match day 1) and loses 3:0 away at team 3
// (match day 2); its other matches have no result.
test::SeasonText winAndLoss(int pointsRule) {
  test::SeasonText s = fourTeams();
  s.pointsRule = pointsRule;
  s.results[0][1] = "2:1";
  s.results[2][0] = "3:0";
  return s;
}

struct BalanceCase {
  std::string what;
  test::SeasonText season;
  TeamView view;
  int lines;
  TeamBalance balance;  // wins, draws, losses, goals for, against, plus, minus
  std::string figures;
};

TEST(TeamBalance, CountsTheMatchesWithAResultFromTheTeamsSideUnderItsPointsRule) {
  test::SeasonText draws = winAndLoss(2);
  draws.results[0][3] = "1:1";  // match day 3, at home
  draws.results[1][0] = "0:0";  // match day 4, away
  test::SeasonText draws3 = draws;
  draws3.pointsRule = 3;
  const std::vector<BalanceCase> cases = {
      {"rule 2", winAndLoss(2), TeamView::All, 6, {1, 0, 1, 2, 4, 2, 2}, "   2     1  0  1     2:  4    2: 2"},
      {"rule 3", winAndLoss(3), TeamView::All, 6, {1, 0, 1, 2, 4, 3, 0}, "   2     1  0  1     2:  4      3"},
      {"home only", winAndLoss(2), TeamView::Home, 3, {1, 0, 0, 2, 1, 2, 0}, "   1     1  0  0     2:  1    2: 0"},
      {"away only", winAndLoss(2), TeamView::Away, 3, {0, 0, 1, 0, 3, 0, 2}, "   1     0  0  1     0:  3    0: 2"},
      {"draws, rule 2", draws, TeamView::All, 6, {1, 2, 1, 3, 5, 4, 4}, "   4     1  2  1     3:  5    4: 4"},
      {"draws, rule 3", draws3, TeamView::All, 6, {1, 2, 1, 3, 5, 5, 0}, "   4     1  2  1     3:  5      5"},
  };
  for (const auto& c : cases) {
    const SeasonData s = seasonModel(c.season);
    const TeamMatches m = teamMatches(s, 1, c.view);
    EXPECT_EQ(static_cast<int>(m.lines.size()), c.lines) << c.what;
    EXPECT_EQ(m.balance, c.balance) << c.what;
    EXPECT_EQ(balanceFigures(m.balance, s.pointsRule), c.figures) << c.what;
  }
}

TEST(TeamBalance, LinesShowDatePairingAndResultInMatchDayOrder) {
  test::SeasonText text = winAndLoss(2);
  text.results[3][0] = "10:0";
  const SeasonData s = seasonModel(text);
  const std::string n1 = "Team 1              ", n2 = "Team 2              ", n3 = "Team 3              ",
                    n4 = "Team 4              ";
  EXPECT_EQ(teamMatches(s, 1, TeamView::All).lines,
            (std::vector<std::string>{
                " 02.08.2023  " + n1 + " - " + n2 + "  2:1\xFF",
                " 03.08.2023  " + n3 + " - " + n1 + "  3:0\xFF",
                " 04.08.2023  " + n1 + " - " + n4 + "     \xFF",  // no result yet: three blanks
                " 05.08.2023  " + n2 + " - " + n1 + "     \xFF",
                " 06.08.2023  " + n1 + " - " + n3 + "     \xFF",
                " 07.08.2023  " + n4 + " - " + n1 + "  10:0\xFF",
            }));
  EXPECT_EQ(teamMatches(s, 1, TeamView::All).lines.front().size(), 62u);
}

TEST(TeamBalance, OnlyTheMatchDaysUpToTheLastDatedOneCount) {
  test::SeasonText text = winAndLoss(3);
  text.results[1][0] = "0:5";  // match day 4, which has no date below
  text.dates[3] = text.dates[4] = text.dates[5] = "";
  SeasonData s = seasonModel(text);
  TeamMatches m = teamMatches(s, 1, TeamView::All);
  EXPECT_EQ(m.lines.size(), 3u);
  EXPECT_EQ(m.balance, (TeamBalance{1, 0, 1, 2, 4, 3, 0}));

  // A gap in the dates does not end the list: the last dated match day does.
  text.dates[2] = "";
  text.dates[4] = "06.08.2023";
  s = seasonModel(text);
  EXPECT_EQ(teamMatches(s, 1, TeamView::All).lines.size(), 5u);
  EXPECT_EQ(teamMatches(s, 1, TeamView::All).balance.matches(), 3);

  // No dated match day at all: every team plays in none of them.
  for (auto& d : text.dates) d.clear();
  s = seasonModel(text);
  for (TeamView v : {TeamView::All, TeamView::Home, TeamView::Away}) {
    m = teamMatches(s, 2, v);
    EXPECT_TRUE(m.lines.empty());
    EXPECT_EQ(m.balance, TeamBalance{});
    EXPECT_EQ(balanceFigures(m.balance, 2), "   0     0  0  0     0:  0    0: 0");
  }
}

TEST(TeamBalance, EighteenTeamsGive34MatchesOr17AtHomeOr17Away) {
  const SeasonData s = seasonModel(test::roundRobin(18));
  for (int t : {1, 9, 18}) {
    EXPECT_EQ(teamMatches(s, t, TeamView::All).lines.size(), 34u) << t;
    EXPECT_EQ(teamMatches(s, t, TeamView::Home).lines.size(), 17u) << t;
    EXPECT_EQ(teamMatches(s, t, TeamView::Away).lines.size(), 17u) << t;
  }
}

TEST(TeamBalance, FiguresTooWideForTheirFieldsArePrintedWholeAfterAPercentSign) {
  TeamBalance b{100, 0, 0, 1234, 0, 1000, 0};
  EXPECT_EQ(balanceFigures(b, 3), "  %100    %100  0  0   %1234:  0    %1000");
  EXPECT_EQ(balanceFigures(b, 2), "  %100    %100  0  0   %1234:  0   %1000: 0");
}

TEST(TeamBalance, LeverkusenUnbeatenIn2023) {
  const SeasonData s = test::shippedSeason("LIGA2023.BL1");
  const int leverkusen = test::teamNamed(s, "Leverkusen");
  ASSERT_NE(leverkusen, 0);
  const TeamMatches all = teamMatches(s, leverkusen, TeamView::All);
  EXPECT_EQ(all.lines.size(), 34u);
  EXPECT_EQ(all.balance.matches(), 34);
  EXPECT_EQ(all.balance, (TeamBalance{28, 6, 0, 89, 24, 90, 0}));
  EXPECT_EQ(balanceFigures(all.balance, s.pointsRule), "  34    28  6  0    89: 24     90");
  // Home and away make up the whole.
  const TeamBalance home = teamMatches(s, leverkusen, TeamView::Home).balance;
  const TeamBalance away = teamMatches(s, leverkusen, TeamView::Away).balance;
  EXPECT_EQ(home.matches() + away.matches(), 34);
  EXPECT_EQ(home.goalsFor + away.goalsFor, 89);
  EXPECT_EQ(home.plusPoints + away.plusPoints, 90);
}

}  // namespace
}  // namespace tabulon
