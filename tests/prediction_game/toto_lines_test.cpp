#include "prediction_game/toto_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/cp437.h"
#include "support/season_model.h"
#include "support/tournament_model.h"

namespace tabulon {
namespace {

std::vector<std::string> utf8(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) out.push_back(cp437::toUtf8(l));
  return out;
}

std::string rule(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "─";
  return out;
}

struct Round {
  TipSchedule schedule;
  TipRound round;
  Round() {
    test::SeasonText s = test::fourTeams();
    s.results[0][1] = "2:2";
    s.results[2][3] = "1:0";
    s.results[2][0] = "0:3";
    schedule = tipScheduleOf(test::seasonModel(s, "LIGA1995.BL1"));
    round.competition = "LIGA1995.BL1";
    round.players = {{"Anna", 1}, {"Bernd", 0}};
    round.tips[{1, {1, 2}}] = {1, 1};
    round.tips[{1, {3, 1}}] = {0, 2};
    round.tips[{2, {1, 2}}] = {2, 2};
    round.tips[{2, {3, 4}}] = {2, 1};
  }
};

// What printer and file get (here without their margin), line by line.
TEST(TotoLines, TheStandingsWithTheirWinnersAndTheRule) {
  Round r;
  EXPECT_EQ(utf8(standingsLines(standingsPage(r.round, r.schedule, 2))),
            (std::vector<std::string>{
                // "Tipprunde" before it would pass column 80 on paper.
                "Tipprunde",
                "1. Fußball - Bundesliga   Saison 1995/1996   Stand nach dem  2. Spieltag",
                "",
                " Pl.      Mitspieler            Tag Punkte  Exakt  Diff.  Tend.  Siege",
                rule(70),
                "  1.      Bernd                   0      7      1      1      0      1",
                "  2.      Anna                    2      4      0      0      2      1",
                rule(70),
                "Sieger des 2. Spieltags: Anna (2 Punkte)",
                "Wertung: exaktes Ergebnis 4, Tordifferenz 3, Tendenz 2,",
                "         anderes Unentschieden 2, Bonustipp 10"}));
  // The movement reads +1 / -1 for a printer; before match day 1 no winners line.
  r.round.tips[{1, {3, 1}}] = {0, 3};  // Anna 2 + 4, Bernd 4 + 0
  r.round.tips.erase({2, {3, 4}});
  const auto lines = standingsLines(standingsPage(r.round, r.schedule, 2));
  EXPECT_EQ(lines[5].substr(0, 14), "  1. +1   Anna");  // second after match day 1
  EXPECT_EQ(lines[6].substr(0, 15), "  2. -1   Bernd");
  EXPECT_EQ(utf8(standingsLines(standingsPage(r.round, r.schedule, 0)))[8],
            "Wertung: exaktes Ergebnis 4, Tordifferenz 3, Tendenz 2,");
}

// A tournament's rounds go by their names: the final is no "4. Spieltag".
TEST(TotoLines, TheStandingsOfATournamentNameItsRound) {
  Tournament t = test::oneGroup("UEFA-CL 2013", {{"Ajax", "Basel", "2:0"}, {"Basel", "Ajax", "1:1", "", "", 2}});
  t.title = "UEFA Champions League 2013/14";
  test::addMatch(t, test::addKnockout(t, "Finale", 1), "", {"Ajax", "Basel", "1:1", "2:1"});
  const TipSchedule schedule = tipScheduleOf(t);
  TipRound round;
  round.players = {{"Anna", 0}};
  round.tips[{1, {3, 0}}] = {1, 1};
  const StandingsPage page = standingsPage(round, schedule, 3);
  EXPECT_EQ(cp437::toUtf8(page.heading), "UEFA Champions League 2013/14   Stand nach: Finale");
  EXPECT_EQ(cp437::toUtf8(page.notes.front()), "Sieger (Finale): Anna (4 Punkte)");
  EXPECT_EQ(cp437::toUtf8(standingsWhen(schedule, 1)), "Stand nach: Gruppenphase, 1. Spieltag");
  EXPECT_EQ(cp437::toUtf8(standingsWhen(schedule, 0)), "Stand vor der ersten Runde");
}

TEST(TotoLines, APlayersSheetTheWinnersAndTheBlankSheet) {
  Round r;
  EXPECT_EQ(utf8(playerSheetLines(r.round, r.schedule, 1)),
            (std::vector<std::string>{"Tippzettel von Anna   1. Fußball - Bundesliga   Saison 1995/1996",
                                      "",
                                      "1. Spieltag am 02.08.2023                     Tipp   Erg.  Pkt.",
                                      "  Team 1               - Team 2                 1:1    2:2    2",
                                      "  Team 3               - Team 4                   -    1:0",
                                      "                                             Spieltag:   2 Pkt.",
                                      "",
                                      "2. Spieltag am 03.08.2023                     Tipp   Erg.  Pkt.",
                                      "  Team 3               - Team 1                 0:2    0:3    2",
                                      "  Team 4               - Team 2                   -       ",
                                      "                                             Spieltag:   2 Pkt.",
                                      "",
                                      "Bonustipp Meister: Team 1",
                                      "                                              Gesamt:    4 Pkt."}));
  EXPECT_EQ(utf8(dayWinnersLines(r.round, r.schedule, 2)),
            (std::vector<std::string>{"Die Spieltagssieger   1. Fußball - Bundesliga   Saison 1995/1996", "",
                                      "1. Spieltag     7 Punkte   Bernd", "2. Spieltag     2 Punkte   Anna"}));
  const auto blank = utf8(blankSheetLines(r.round, r.schedule, 2));
  ASSERT_EQ(blank.size(), 13u);
  EXPECT_EQ(blank[1], "2. Spieltag am 03.08.2023");
  EXPECT_EQ(blank[3], "                      T03   T04");
  EXPECT_EQ(blank[4], "Mitspieler            -T01  -T02");
  EXPECT_EQ(blank[6], "Anna                  __:__ __:__");
  EXPECT_EQ(blank[8], "Bernd                 __:__ __:__");
  EXPECT_EQ(blank[11], " 1 T03 - T01: Team 3 - Team 1");
}

// Paper takes 76 columns after the margin: long names, many winners of a match day and a
// round of more matches than a sheet holds go on further lines or into a further table.
TEST(TotoLines, EveryOutputStaysWithinTheColumnsOfPaper) {
  Round r;
  r.round.players.clear();
  r.round.tips.clear();
  for (int p = 1; p <= 12; ++p) {
    r.round.players.push_back({"Mitspielerin Nr. " + std::to_string(100 + p), 0});
    r.round.tips[{p, {1, 2}}] = {2, 2};
  }
  r.schedule.days[2].matches.clear();
  for (int m = 0; m < 18; ++m) {
    TipMatch match = r.schedule.days[1].matches[0];
    match.key = {100 + m, 0};
    match.homeLabel = "H" + std::to_string(10 + m);
    match.guestLabel = "G" + std::to_string(10 + m);
    r.schedule.days[2].matches.push_back(match);
  }
  const std::vector<std::pair<const char*, std::vector<std::string>>> outputs = {
      {"standings", standingsLines(standingsPage(r.round, r.schedule, 1))},
      {"sheet", playerSheetLines(r.round, r.schedule, 1)},
      {"winners", dayWinnersLines(r.round, r.schedule, 2)},
      {"blank sheet", blankSheetLines(r.round, r.schedule, 3)},
  };
  for (const auto& [what, lines] : outputs) {
    SCOPED_TRACE(what);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 76u) << cp437::toUtf8(line);
  }
  const auto standings = utf8(outputs[0].second);
  const auto winners = std::find_if(standings.begin(), standings.end(),
                                    [](const std::string& l) { return l.rfind("Sieger des 1. Spieltags: ", 0) == 0; });
  ASSERT_NE(winners, standings.end());
  EXPECT_EQ(*winners, "Sieger des 1. Spieltags: Mitspielerin Nr. 101, Mitspielerin Nr. 102,");
  EXPECT_EQ(*(winners + 5), "                         Mitspielerin Nr. 111,");
  EXPECT_EQ(*(winners + 6), "                         Mitspielerin Nr. 112 (4 Punkte)");
  const auto sheet = utf8(outputs[1].second);
  EXPECT_EQ(sheet[0], "Tippzettel von Mitspielerin Nr. 101");
  EXPECT_EQ(sheet[1], "1. Fußball - Bundesliga   Saison 1995/1996");
  // 18 matches: two tables of 9 columns, then the 18 pairings.
  const auto blank = utf8(outputs[3].second);
  EXPECT_EQ(blank[3], "                      H10   H11   H12   H13   H14   H15   H16   H17   H18");
  EXPECT_EQ(blank[6], "Mitspielerin Nr. 101  __:__ __:__ __:__ __:__ __:__ __:__ __:__ __:__ __:__");
  EXPECT_EQ(blank[31], "");
  EXPECT_EQ(blank[32], "                      H19   H20   H21   H22   H23   H24   H25   H26   H27");
  EXPECT_EQ(blank[33], "Mitspieler            -G19  -G20  -G21  -G22  -G23  -G24  -G25  -G26  -G27");
  EXPECT_EQ(blank.back().substr(0, 13), "18 H27 - G27:");
  EXPECT_EQ(blank.size(), 3u + 2 * 28 + 1 + 18);
}

}  // namespace
}  // namespace tabulon
