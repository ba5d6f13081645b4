#include "season/tournament_rounds.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "support/tournament_model.h"

namespace tabulon {
namespace {

using test::addKnockout;
using test::addMatch;
using test::MatchEntry;

// A group stage of two match days, two-legged quarter-finals, a single-match final
// with a replay, in a schedule that mixes them.
Tournament smallCup() {
  Tournament t = test::oneGroup("UEFA-CL 2013", {{"A", "B", "1:0", "", "", 1},
                                                 {"C", "D", "", "", "", 1},
                                                 {"A", "C", "2:2", "", "", 2}});
  const int quarter = addKnockout(t, "Viertelfinale", 2);
  const int final = addKnockout(t, "Finale", 1);
  addMatch(t, quarter, "", {"A", "D", "1:1", "", "", 1});
  addMatch(t, final, "", {"B", "C", "0:0", "0:0", "", 1});
  addMatch(t, quarter, "", {"D", "A", "", "", "", 2});
  addMatch(t, final, "", {"C", "B", "", "", "", 1, true});
  t.fileName = "CL2013.TUR";
  return t;
}

TEST(TournamentRounds, MatchDaysLegsAndReplaysEachARoundInTheOrderOfTheStages) {
  const Tournament t = smallCup();
  struct Expected {
    const char* label;
    const char* heading;
    std::vector<int> matches;
  };
  const Expected expected[] = {
      {"1. Spieltag", "Gruppenphase, 1. Spieltag", {0, 1}},
      {"2. Spieltag", "Gruppenphase, 2. Spieltag", {2}},
      {"Viertelfinale Hin", "Viertelfinale, Hinspiele", {3}},
      {"Viertelfinale Rück", "Viertelfinale, Rückspiele", {5}},
      {"Finale", "Finale", {4}},
      {"Finale Wdh.", "Finale, Wiederholungsspiele", {6}},
  };
  const std::vector<TournamentRound> rounds = tournamentRounds(t);
  ASSERT_EQ(rounds.size(), std::size(expected));
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    SCOPED_TRACE(expected[i].label);
    EXPECT_EQ(cp437::toUtf8(rounds[i].label), expected[i].label);
    EXPECT_EQ(cp437::toUtf8(rounds[i].heading), expected[i].heading);
    EXPECT_EQ(roundMatches(t, rounds[i]), expected[i].matches);
  }
}

TEST(TournamentRounds, ALaterGroupStageNamesItselfInTheShortLabel) {
  Tournament t = test::oneGroup("FIFA-WM 1974", {{"A", "B", "1:0"}});
  Stage second;
  second.kind = StageKind::SecondGroups;
  second.name = "Zweite Finalrunde";
  t.stages.push_back(second);
  addMatch(t, 1, "A", {"A", "B", "", "", "", 3});
  const auto rounds = tournamentRounds(t);
  ASSERT_EQ(rounds.size(), 2u);
  EXPECT_EQ(rounds[1].label, "Zweite Final 3. Sptg");
  EXPECT_EQ(rounds[1].label.size(), kRoundLabelWidth);
  EXPECT_EQ(rounds[1].heading, "Zweite Finalrunde, 3. Spieltag");
}

TEST(TournamentRounds, AScoreWithExtraTimeAndPenaltiesStaysWholeInTheLine) {
  const Tournament t = test::shippedTournament("CL2024.TUR");
  for (const TournamentRound& r : tournamentRounds(t)) {
    if (cp437::toUtf8(r.label) != "Achtelfinale Rück") continue;
    const auto lines = roundLines(t, r);
    for (const std::string& l : lines) EXPECT_LE(l.size(), 76u) << cp437::toUtf8(l);
    EXPECT_EQ(cp437::toUtf8(lines.at(3)), "11.03.2025  FC Liverpool         - Paris Saint-Germain 0:1 0:1 n.V. 4:4 i.E.");
    EXPECT_EQ(cp437::toUtf8(lines.at(2)), "11.03.2025  FC Barcelona         - Benfica Lissabon      3:1");
    return;
  }
  FAIL() << "no second legs of the round of 16";
}

TEST(TournamentRounds, TheListOpensOnTheFirstRoundStillToPlay) {
  Tournament t = smallCup();
  const auto rounds = tournamentRounds(t);
  // Match day 1 lacks C - D.
  EXPECT_EQ(roundToOpen(t, rounds), 0);
  t.matches[1].score.fullTime = GoalPair{0, 0};
  // Then the second legs of the quarter-final (the final's replay has no result yet,
  // but comes later).
  EXPECT_EQ(roundToOpen(t, rounds), 3);
  // Every match with teams played: the last round with a result.
  t.matches[5].score.fullTime = GoalPair{0, 1};
  t.matches[6].score.fullTime = GoalPair{2, 1};
  EXPECT_EQ(roundToOpen(t, rounds), 5);
  // A match whose teams are not known yet does not hold the list.
  t.matches[6].score.fullTime.reset();
  t.matches[6].home.team = 0;
  EXPECT_EQ(roundToOpen(t, rounds), 4);
}

// A World Cup's entry a group at a time: each group, then the knockout rounds; a
// group's match days and its play-off; the choice that opens first.
TEST(TournamentRounds, GroupByGroupEachGroupLeadsToItsMatchDaysThenTheKnockoutRounds) {
  Tournament t = test::oneGroup("FIFA-WM 1958", {{"A", "B", "1:0", "", "", 1}, {"A", "C", "", "", "", 2}});
  t.stages[0].name = "Vorrunde";
  addMatch(t, 0, "B", {"D", "E", "2:2", "", "", 1});
  addMatch(t, 0, "A", {"B", "C", "", "", "", 2, true});  // a play-off for second place
  addMatch(t, 0, "B", {"E", "D", "1:1", "", "", 2});
  const int final = addKnockout(t, "Finale", 1);
  addMatch(t, final, "", {"", "", "", "", "", 1});

  std::string labels;
  for (const EntryChoice& c : entryChoices(t)) labels += cp437::toUtf8(c.label) + (c.isGroup ? "+" : "") + "|";
  EXPECT_EQ(labels, "Gruppe A+|Gruppe B+|Finale|");
  const auto a = groupRounds(t, 0, "A");
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].label + "|" + a[1].label + "|" + a[2].label, "1. Spieltag|2. Spieltag|Entscheidungsspiel");
  EXPECT_EQ(a[1].heading, "Vorrunde, Gruppe A, 2. Spieltag");
  EXPECT_EQ(roundMatches(t, a[0]), (std::vector<int>{0}));
  EXPECT_EQ(roundMatches(t, a[1]), (std::vector<int>{1}));
  EXPECT_EQ(roundMatches(t, a[2]), (std::vector<int>{3}));
  EXPECT_EQ(roundMatches(t, groupRounds(t, 0, "B")[1]), (std::vector<int>{4}));

  // Match day 2 is open in group A only: group A opens; once it is played, the
  // play-off, which is group A's too; then the final, once its teams are known.
  const auto choices = entryChoices(t);
  EXPECT_EQ(entryChoiceToOpen(t, choices), 0);
  t.matches[1].score.fullTime = GoalPair{0, 0};
  EXPECT_EQ(entryChoiceToOpen(t, choices), 0);
  t.matches[3].score.fullTime = GoalPair{1, 0};
  t.matches[5].home.team = 1, t.matches[5].guest.team = 4;
  EXPECT_EQ(entryChoiceToOpen(t, choices), 2);

  // A later group stage names itself; a final round has one group without a name.
  Stage second;
  second.kind = StageKind::SecondGroups;
  second.name = "Zweite Finalrunde";
  t.stages.push_back(second);
  addMatch(t, 2, "A", {"A", "D", "", "", "", 1});
  Stage final4;
  final4.kind = StageKind::FinalGroup;
  final4.name = "Finalrunde";
  t.stages.push_back(final4);
  addMatch(t, 3, "", {"A", "E", "", "", "", 1});
  labels.clear();
  for (const EntryChoice& c : entryChoices(t)) labels += cp437::toUtf8(c.label) + "|";
  EXPECT_EQ(labels, "Gruppe A|Gruppe B|Zweite Finalru Gr. A|Finalrunde|Finale|");
  EXPECT_EQ(groupRounds(t, 3, "")[0].heading, "Finalrunde, 1. Spieltag");
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

TEST(TournamentRounds, ARoundsLinesHaveEachMatchWithAllItsScoresItsGoalsAndTheRoundsFigures) {
  Tournament t = smallCup();
  t.matches[0].date = "17.09.2013";
  t.matches[0].scorers = {{true, "Stopper", "9", true, false}, {true, "Libero", "90+2", false, false}};
  const auto rounds = tournamentRounds(t);
  auto utf8 = [](std::vector<std::string> lines) {
    for (std::string& l : lines) l = cp437::toUtf8(l);
    return lines;
  };
  EXPECT_EQ(utf8(roundLines(t, rounds[0])),
            (std::vector<std::string>{"Gruppenphase, 1. Spieltag", "",
                                      "A   17.09.2013  A                    - B                     1:0",
                                      "      Tore: Stopper 9. (FE), Libero 90+2.",
                                      "A               C                    - D                     -:-", "",
                                      "1 Spiel, 1 Tor, 1.00 Tore/Spiel", "1 Heimsieg, 0 Unentschieden, 0 Auswärtssiege"}));
  // The final after extra time, its replay not played: no group column.
  const std::vector<std::string> final = utf8(roundLines(t, rounds[4]));
  EXPECT_EQ(final[2], "            B                    - C                     0:0 0:0 n.V.");
  EXPECT_EQ(final.back(), "0 Siege, 1 Unentschieden");  // neutral ground: no home side
  const std::vector<std::string> replay = roundLines(t, rounds[5]);
  EXPECT_EQ(replay.back(), "Es liegen noch keine Ergebnisse vor.");
}

}  // namespace
}  // namespace tabulon
