#include "season/third_places.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/cp437.h"
#include "season/group_lines.h"
#include "support/tournament_model.h"

namespace tabulon {
namespace {

TEST(ThirdPlaceSlots, TheBuiltInTableHasEveryCombinationOnceWithThirdsOnlyWhereFifaAllowsThem) {
  const ThirdPlaceSlots& slots = worldCup2026ThirdPlaceSlots();
  EXPECT_EQ(slots.winners, (std::vector<std::string>{"1A", "1B", "1D", "1E", "1G", "1I", "1K", "1L"}));
  EXPECT_EQ(slots.rows.size(), 495u);
  // The groups a winner can meet, as the schedule names them (match 79: 1A - 3C/E/F/H/I ...).
  const std::vector<std::string> allowed{"CEFHI", "EFGIJ", "BEFIJ", "ABCDF", "AEHIJ", "CDFGH", "DEIJL", "EHIJK"};
  for (const auto& [groups, row] : slots.rows) {
    ASSERT_EQ(row.size(), 8u) << groups;
    EXPECT_EQ(std::set<char>(row.begin(), row.end()), std::set<char>(groups.begin(), groups.end())) << groups;
    for (std::size_t i = 0; i < row.size(); ++i) EXPECT_NE(allowed[i].find(row[i]), std::string::npos) << groups;
  }
  EXPECT_EQ(slots.rows.at("ABCDEFGH"), "HGBCAFDE");
  EXPECT_EQ(slots.rows.at("EFGHIJKL"), "EJIFHGLK");
  EXPECT_EQ(thirdPlaceGroup(slots, "LKJIFEDB", "1E"), thirdPlaceGroup(slots, "BDEFIJKL", "1E"));
  EXPECT_EQ(thirdPlaceGroup(slots, "BDEFIJKL", "1C"), "");
  EXPECT_EQ(thirdPlaceGroup(slots, "ABC", "1A"), "");
}

TEST(ThirdPlaceSlots, TheParserSkipsWhatDoesNotFitTheColumns) {
  const ThirdPlaceSlots slots = parseThirdPlaceSlots(
      "# a comment\n"
      "ABCD: A B C D\n"  // before the columns are named
      "# qualifying groups: 1A 1B 1C 1D\r\n"
      "ABEF: E A B F\r\n"
      "ABE: E A B\n"        // three groups
      "ABEG: E A B F\n"     // F does not go on
      "ABEH: E A A H\n"     // a group twice
      "AAEF: E A A F\n"     // a group twice in the key
      "abef: e a b f\n"     // not group letters
      "ADEF  D A F E\n"     // no colon
      "FEDB: E D B F\n"     // the key in any order
      "\xff\xfe: \x01\n");
  EXPECT_EQ(slots.winners, (std::vector<std::string>{"1A", "1B", "1C", "1D"}));
  EXPECT_EQ(slots.rows, (std::map<std::string, std::string>{{"ABEF", "EABF"}, {"BDEF", "EDBF"}}));
  EXPECT_TRUE(parseThirdPlaceSlots("").rows.empty());
}

// Six groups of four in the format of 1990; the third of each group plays its
// fourth with `thirdAgainstFourth`, having lost to the first two 0:1.
Tournament sixGroups(const std::vector<std::string>& thirdAgainstFourth) {
  Tournament t;
  t.ruleSet = "FIFA-WM 1990";
  Stage s;
  s.name = "Vorrunde";
  t.stages.push_back(s);
  test::addKnockout(t, "Achtelfinale", 1);
  for (std::size_t g = 0; g < thirdAgainstFourth.size(); ++g) {
    const std::string group(1, static_cast<char>('A' + g));
    auto team = [&](int place) { return group + std::to_string(place); };
    test::addMatch(t, 0, group, {team(1), team(2), "1:0"});
    test::addMatch(t, 0, group, {team(3), team(4), thirdAgainstFourth[g]});
    test::addMatch(t, 0, group, {team(1), team(3), "1:0", "", "", 2});
    test::addMatch(t, 0, group, {team(2), team(4), "3:0", "", "", 2});
    test::addMatch(t, 0, group, {team(1), team(4), "3:0", "", "", 3});
    test::addMatch(t, 0, group, {team(2), team(3), "1:0", "", "", 3});
  }
  return t;
}

std::vector<std::string> rows(const Tournament& t, const ThirdPlacedTable& thirds) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < thirds.table.rows.size(); ++i)
    out.push_back(std::to_string(thirds.table.rows[i].rank) + " " + cp437::toUtf8(t.team(thirds.table.rows[i].team).longName) +
                  (thirds.qualifies[i] ? " weiter" : ""));
  return out;
}

TEST(ThirdPlacedTeams, TheBestFourOfSixGoOnAndMeetTheWinnersTheTableGives) {
  Tournament t = sixGroups({"1:1", "1:0", "0:0", "3:0", "2:2", "2:1"});
  ThirdPlacedTable thirds = thirdPlacedTable(t, 0);
  EXPECT_EQ(thirds.qualifying, 4);
  EXPECT_TRUE(thirds.complete);
  EXPECT_EQ(rows(t, thirds), (std::vector<std::string>{"1 D3 weiter", "2 F3 weiter", "3 B3 weiter", "4 E3 weiter", "5 A3", "6 C3"}));
  EXPECT_EQ(thirds.qualifyingGroups, "BDEF");
  EXPECT_EQ(cp437::toUtf8(thirds.table.reasons[0].text), "D3 vor F3: Tordifferenz +1:-1");
  EXPECT_EQ(cp437::toUtf8(thirds.table.reasons[2].text), "E3 vor A3: Tore 2:1");
  const auto pairings = thirdPlacePairings(t, 0);
  std::vector<std::string> text;
  for (const ThirdPlacePairing& p : pairings)
    text.push_back(p.winner + " " + cp437::toUtf8(t.team(p.winnerTeam).longName) + " - 3" + p.thirdGroup + " " +
                   cp437::toUtf8(t.team(p.thirdTeam).longName));
  EXPECT_EQ(text, (std::vector<std::string>{"1A A1 - 3E E3", "1B B1 - 3D D3", "1C C1 - 3B B3", "1D D1 - 3F F3"}));
}

TEST(ThirdPlacedTeams, ALevelCutWaitsForTheDrawingOfLots) {
  Tournament t = sixGroups({"2:2", "1:0", "0:0", "3:0", "2:2", "2:1"});
  ThirdPlacedTable thirds = thirdPlacedTable(t, 0);
  EXPECT_FALSE(thirds.complete);
  EXPECT_EQ(rows(t, thirds), (std::vector<std::string>{"1 D3 weiter", "2 F3 weiter", "3 B3 weiter", "4 A3", "4 E3", "6 C3"}));
  ASSERT_EQ(thirds.table.pending.size(), 1u);
  EXPECT_EQ(cp437::toUtf8(thirds.table.pending[0].text), "A3 und E3: Losentscheid nötig");
  EXPECT_TRUE(thirdPlacePairings(t, 0).empty());
  t.decisions.push_back({DecisionKind::Lots, 0, kThirdsDecisionGroup, {test::teamNumber(t, "E3"), test::teamNumber(t, "A3")}});
  thirds = thirdPlacedTable(t, 0);
  EXPECT_TRUE(thirds.complete);
  EXPECT_EQ(thirds.qualifyingGroups, "BDEF");
  EXPECT_EQ(thirdPlacePairings(t, 0).size(), 4u);
  // Before the last match day nothing is complete, and the table is provisional.
  thirds = thirdPlacedTable(t, 0, 2);
  EXPECT_FALSE(thirds.complete);
  EXPECT_EQ(thirds.table.rows.size(), 6u);
  EXPECT_TRUE(thirds.table.pending.empty());
}

// 1990 group F: Ireland and the Netherlands level on everything at places 2 and 3.
// Every group is over, yet which of the two is the third waits for the group's lots.
TEST(ThirdPlacedTeams, AThirdPlaceSharedInItsGroupWaitsForThatGroupsLots) {
  Tournament t = sixGroups({"3:0", "1:0", "0:0", "3:0", "2:2", "2:1"});
  t.matches[5].score.fullTime = GoalPair{0, 0};  // A2 - A3: now level on everything
  auto lastLines = [&](const ThirdPlacedTable& thirds) {
    std::vector<std::string> out;
    for (const std::string& l : thirdPlacedLines(t, thirds)) out.push_back(cp437::toUtf8(l));
    return std::vector<std::string>(out.end() - 3, out.end());
  };
  ThirdPlacedTable thirds = thirdPlacedTable(t, 0);
  EXPECT_FALSE(thirds.complete);
  EXPECT_TRUE(thirds.groupsComplete);
  ASSERT_EQ(thirds.openThirds.size(), 1u);
  EXPECT_EQ(cp437::toUtf8(thirds.openThirds[0]), "Gruppe A: A2 und A3: Losentscheid nötig");
  EXPECT_TRUE(thirds.table.pending.empty());  // nothing to draw among the thirds themselves
  EXPECT_EQ(lastLines(thirds), (std::vector<std::string>{"  Gruppe A: A2 und A3: Losentscheid nötig", "",
                                                         "Vorläufig: es fehlt noch ein Entscheid."}));
  EXPECT_TRUE(thirdPlacePairings(t, 0).empty());

  t.decisions.push_back({DecisionKind::Lots, 0, "A", {test::teamNumber(t, "A3"), test::teamNumber(t, "A2")}});
  thirds = thirdPlacedTable(t, 0);
  EXPECT_TRUE(thirds.complete);
  EXPECT_TRUE(thirds.openThirds.empty());
  EXPECT_EQ(cp437::toUtf8(t.team(thirds.table.rows[0].team).longName), "A2");

  // Before the last match day it is the groups that are not over.
  thirds = thirdPlacedTable(t, 0, 2);
  EXPECT_FALSE(thirds.groupsComplete);
  EXPECT_TRUE(thirds.openThirds.empty());
  EXPECT_EQ(lastLines(thirds).back(), "Vorläufig: noch nicht alle Gruppen sind beendet.");
}

TEST(ThirdPlacedTeams, AFormatWithoutBestThirdsHasNone) {
  Tournament t = sixGroups({"1:1", "1:0"});
  t.ruleSet = "FIFA-WM 2014";
  EXPECT_EQ(thirdPlacedTable(t, 0).qualifying, 0);
  EXPECT_TRUE(thirdPlacedTable(t, 0).table.rows.empty());
  EXPECT_EQ(thirdPlaceSlots(t), nullptr);
  EXPECT_TRUE(thirdPlacePairings(t, 0).empty());
}

}  // namespace
}  // namespace tabulon
