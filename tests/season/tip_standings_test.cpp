#include "season/tip_standings.h"

#include <gtest/gtest.h>

#include "support/season_model.h"

namespace tabulon {
namespace {

// Four teams: 1-2 3-4 | 3-1 4-2 | 1-4 2-3, then home and guest exchanged.
test::SeasonText played(std::vector<std::pair<std::pair<int, int>, std::string>> results) {
  test::SeasonText s = test::fourTeams();
  for (const auto& [pair, result] : results) s.results[pair.first - 1][pair.second - 1] = result;
  return s;
}

TipRound round(std::vector<std::string> names) {
  TipRound r;
  r.competition = "LIGA2023.BL1";
  for (const std::string& n : names) r.players.push_back({n, 0});
  return r;
}

struct Row {
  std::string name;
  int place, dayPoints, points, exact, difference, tendency, dayWins;
  bool operator==(const Row&) const = default;
};
void PrintTo(const Row& r, std::ostream* os) {
  *os << r.name << " " << r.place << ". " << r.dayPoints << "/" << r.points << " " << r.exact << "," << r.difference
      << "," << r.tendency << " w" << r.dayWins;
}

std::vector<Row> rows(const TipRound& r, const TipSchedule& s, int upTo) {
  std::vector<Row> out;
  for (const TipStandingRow& row : tipStandings(r, s, upTo))
    out.push_back({r.players[static_cast<std::size_t>(row.player - 1)].name, row.place, row.dayPoints, row.points,
                   row.exact, row.difference, row.tendency, row.dayWins});
  return out;
}

TEST(TipStandings, PointsHitsAndMatchDayWinsAddUpInOrder) {
  // Match day 1: 1-2 2:1, 3-4 0:0; match day 2: 3-1 1:3, 4-2 2:2.
  const TipSchedule s = tipScheduleOf(test::seasonModel(played({{{1, 2}, "2:1"}, {{3, 4}, "0:0"},
                                                                {{3, 1}, "1:3"}, {{4, 2}, "2:2"}})));
  TipRound r = round({"Anna", "Bernd", "Carla"});
  // Anna: 2:1 (4), 1:1 (2) | 0:2 (3), 0:0 (2) ; Bernd: 1:0 (3), 0:0 (4) | 1:3 (4), 1:2 (0)
  // Carla: 0:1 (0), 2:0 (0) | no tips.
  r.tips[{1, {1, 2}}] = {2, 1};
  r.tips[{1, {3, 4}}] = {1, 1};
  r.tips[{1, {3, 1}}] = {0, 2};
  r.tips[{1, {4, 2}}] = {0, 0};
  r.tips[{2, {1, 2}}] = {1, 0};
  r.tips[{2, {3, 4}}] = {0, 0};
  r.tips[{2, {3, 1}}] = {1, 3};
  r.tips[{2, {4, 2}}] = {1, 2};
  r.tips[{3, {1, 2}}] = {0, 1};
  r.tips[{3, {3, 4}}] = {2, 0};
  EXPECT_EQ(rows(r, s, 1), (std::vector<Row>{{"Bernd", 1, 7, 7, 1, 1, 0, 1},
                                             {"Anna", 2, 6, 6, 1, 0, 1, 0},
                                             {"Carla", 3, 0, 0, 0, 0, 0, 0}}));
  // Both 11 after match day 2; Anna won it with 5 against 4: one match-day win each,
  // Bernd has two exact results against one.
  EXPECT_EQ(rows(r, s, 2), (std::vector<Row>{{"Bernd", 1, 4, 11, 2, 1, 0, 1},
                                             {"Anna", 2, 5, 11, 1, 1, 2, 1},
                                             {"Carla", 3, 0, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(tipDayWinners(r, s, 2), std::vector<int>{1});
  EXPECT_EQ(tipDayWinners(r, s, 3), std::vector<int>{});  // nothing played
  EXPECT_EQ(tipPlacesMoved(r, s, 2), (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(tipPlacesMoved(r, s, 1));
  // The same under 3/2/1: Anna 3+1 | 2+1 = 7, Bernd 2+3 | 3+0 = 8.
  r.rule = threeTwoOneRule();
  EXPECT_EQ(rows(r, s, 2)[0], (Row{"Bernd", 1, 3, 8, 2, 1, 0, 2}));  // match day 2 shared, 3 each
}

TEST(TipStandings, LevelOnPointsWinsAndExactResultsSharesThePlaceAndStandsByName) {
  const TipSchedule s = tipScheduleOf(test::seasonModel(played({{{1, 2}, "2:1"}, {{3, 4}, "1:1"}})));
  TipRound r = round({"Zora", "Anna", "Bernd"});
  r.tips[{1, {1, 2}}] = {2, 1};  // Zora 4
  r.tips[{2, {3, 4}}] = {1, 1};  // Anna 4
  r.tips[{3, {1, 2}}] = {1, 0};  // Bernd 3
  const auto got = rows(r, s, 1);
  EXPECT_EQ(got, (std::vector<Row>{{"Anna", 1, 4, 4, 1, 0, 0, 1},
                                   {"Zora", 1, 4, 4, 1, 0, 0, 1},
                                   {"Bernd", 3, 3, 3, 0, 1, 0, 0}}));
  EXPECT_EQ(tipDayWinners(r, s, 1), (std::vector<int>{1, 2}));  // a shared win counts for each
}

TEST(TipStandings, TheMovementComparesWithTheMatchDayBefore) {
  const TipSchedule s = tipScheduleOf(test::seasonModel(played({{{1, 2}, "2:1"}, {{3, 1}, "0:1"}})));
  TipRound r = round({"Anna", "Bernd"});
  r.tips[{1, {1, 2}}] = {2, 1};
  r.tips[{2, {1, 2}}] = {1, 0};
  r.tips[{2, {3, 1}}] = {0, 1};
  EXPECT_EQ(tipPlacesMoved(r, s, 2), (std::vector<int>{-1, 1}));
  // A round whose first counted tip is on match day 2 has no movement there.
  r.tips.erase({1, {1, 2}});
  r.tips.erase({2, {1, 2}});
  EXPECT_FALSE(tipPlacesMoved(r, s, 2));
}

TEST(TipStandings, TheBonusTipCountsOnceTheSeasonIsComplete) {
  // Every match played; team 1 wins all it plays and is champion.
  test::SeasonText text = test::fourTeams();
  for (int h = 0; h < 4; ++h)
    for (int g = 0; g < 4; ++g)
      if (h != g) text.results[h][g] = h == 0 ? "3:0" : g == 0 ? "0:1" : "1:1";
  const TipSchedule s = tipScheduleOf(test::seasonModel(text));
  ASSERT_TRUE(s.complete);
  EXPECT_FALSE(s.bonusOpen);
  EXPECT_EQ(s.bonusWinners, std::vector<int>{1});
  TipRound r = round({"Anna", "Bernd"});
  r.players[0].bonusTeam = 1;
  r.players[1].bonusTeam = 2;
  EXPECT_EQ(tipStandings(r, s, 6)[0].bonus, 10);
  EXPECT_EQ(tipStandings(r, s, 6)[0].points, 10);
  EXPECT_EQ(tipStandings(r, s, 5)[0].points, 0);  // not after an earlier match day
  const TipSchedule open = tipScheduleOf(test::seasonModel(played({{{1, 2}, "2:1"}})));
  EXPECT_FALSE(open.complete);
  EXPECT_FALSE(open.bonusOpen);
  EXPECT_TRUE(open.bonusWinners.empty());
  EXPECT_TRUE(tipScheduleOf(test::seasonModel(test::fourTeams())).bonusOpen);
}

TEST(TipSchedule, TheMatchDaysOfASeasonInSlotOrderWithTheirResults) {
  const TipSchedule s = tipScheduleOf(test::seasonModel(played({{{1, 2}, "2:1"}, {{3, 4}, "abc"}})));
  ASSERT_EQ(s.dayCount(), 6);
  EXPECT_EQ(s.days[0].name, "1. Spieltag");
  EXPECT_EQ(s.days[0].date, test::roundRobinDate(1));
  ASSERT_EQ(s.days[1].matches.size(), 2u);
  EXPECT_EQ(s.days[1].matches[0].key, (TipKey{3, 1}));
  const TipMatch& odd = s.days[0].matches[1];
  EXPECT_TRUE(odd.played);  // a result that reads as no goals is still a result
  EXPECT_FALSE(odd.fullTime);
  EXPECT_EQ(odd.resultShown, "abc");
  EXPECT_EQ(s.lastPlayedDay(), 1);
  EXPECT_EQ(s.firstOpenDay(), 2);
}

}  // namespace
}  // namespace tabulon
