#include <gtest/gtest.h>

#include <algorithm>

#include "platform/cp437.h"
#include "season/knockout_lines.h"
#include "season/tournament_format.h"
#include "season/tournament_table_lines.h"
#include "support/tournament_model.h"

namespace tabulon {
namespace {

std::vector<std::string> utf8(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) out.push_back(cp437::toUtf8(l));
  return out;
}

TEST(TournamentLines, AGroupTableShowsTheColumnsOfItsEraTheZonesAndTheReasons) {
  const Tournament t = test::shippedTournament("WM1958.TUR");
  EXPECT_EQ(utf8(tableLines(groupTablePage(t, groupTable(t, 0, "1")))),
            (std::vector<std::string>{
                "Vorrunde   Gruppe 1   Abschlusstabelle",
                " Pl. Mannschaft            Sp.  g  u  v    Tore  Diff. Punkte  Quot.",
                "────────────────────────────────────────────────────────────────────",
                "  1. BR Deutschland         3   1  2  0    7:5      +2   4:2    1,40",
                "  2. Nordirland             3   1  1  1    4:5      -1   3:3    0,80",
                "--------------------------------------------------------------------",
                "  3. Tschechoslowakei       3   1  1  1    8:4      +4   3:3    2,00",
                "  4. Argentinien            3   1  0  2    5:10     -5   2:4    0,50",
                "────────────────────────────────────────────────────────────────────",
                "",
                "1.-2. Viertelfinale",
                "",
                "Nordirland vor Tschechoslowakei: Entscheidungsspiel 2:1 n.V.",
            }));
}

TEST(TournamentLines, APlaceSetByTheUserIsMarkedAndWhatIsStillNeededSaid) {
  Tournament t = test::oneGroup("FIFA-WM 2018", {{"Kolumbien", "Japan", "1:2"},
                                                 {"Polen", "Senegal", "1:2"},
                                                 {"Japan", "Senegal", "2:2", "", "", 2},
                                                 {"Polen", "Kolumbien", "0:3", "", "", 2},
                                                 {"Japan", "Polen", "0:1", "", "", 3},
                                                 {"Senegal", "Kolumbien", "0:1", "", "", 3}});
  test::addKnockout(t, "Achtelfinale", 1);
  auto lines = utf8(tableLines(groupTablePage(t, groupTable(t, 0, "A"))));
  EXPECT_EQ(lines[4], "  2. Japan                  3   1  1  1    4:4       0      4");
  EXPECT_EQ(lines[6], "  2. Senegal                3   1  1  1    4:4       0      4");
  EXPECT_EQ(lines.back(), "Japan und Senegal: Fair-Play-Wertung nötig");
  t.fairPlayPoints = {{test::teamNumber(t, "Japan"), -4}, {test::teamNumber(t, "Senegal"), -6}};
  lines = utf8(tableLines(groupTablePage(t, groupTable(t, 0, "A"))));
  EXPECT_EQ(lines[4], "  2. Japan                  3   1  1  1    4:4       0      4 *");
  EXPECT_EQ(lines[6], "  3. Senegal                3   1  1  1    4:4       0      4 *");
  EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
            (std::vector<std::string>{"1.-2. Achtelfinale", "", "Japan vor Senegal: Fair-Play-Punkte -4:-6", "",
                                      "* Platz durch Entscheid"}));
}

TEST(TournamentLines, TheZonesOfEachKindOfTable) {
  struct Case {
    const char* file;
    int stage;
    std::vector<TableZone> zones;
  };
  const Case cases[] = {
      {"CL2024.TUR", 0, {{1, 8, "Achtelfinale", 2}, {9, 24, "Play-offs", 1}, {25, 36, "ausgeschieden", 4}}},
      {"CL2011.TUR", 0, {{1, 2, "Achtelfinale", 2}, {3, 3, "Europa League", 1}}},
      {"WM1930.TUR", 0, {{1, 1, "Halbfinale", 2}}},
      {"WM1950.TUR", 1, {}},
      {"WM1974.TUR", 1, {{1, 1, "Finale", 2}, {2, 2, "Spiel um Platz 3", 1}}},
      {"WM1982.TUR", 1, {{1, 1, "Halbfinale", 2}}},
      {"WM2026.TUR", 0, {{1, 2, "Sechzehntelfinale", 2}}},
  };
  for (const Case& c : cases) EXPECT_EQ(stageZones(test::shippedTournament(c.file), c.stage), c.zones) << c.file;
}

TEST(TournamentLines, ThirdsWithTheirCutAndWhoMeetsWhom) {
  const Tournament t = test::shippedTournament("WM2026.TUR");
  const auto lines = utf8(tableLines(thirdPlacedPage(t, thirdPlacedTable(t, 0))));
  ASSERT_GE(lines.size(), 30u);
  EXPECT_EQ(lines[0], "Gruppendritte   Abschlusstabelle");
  EXPECT_EQ(lines[10], "  8. I   Senegal                3   1  0  2    8:6      +2      3");
  EXPECT_EQ(lines[11], std::string(lines[2].size() / 3, '-'));  // the cut (the rule is of 3-byte glyphs)
  EXPECT_EQ(lines[20], "1A Mexiko - 3E Ecuador");
  EXPECT_EQ(lines[23], "1E Deutschland - 3D Paraguay");
  // A format without best thirds has no such table.
  EXPECT_TRUE(tableLines(thirdPlacedPage(t, ThirdPlacedTable{})).empty());
}

TEST(TournamentLines, EachTieWithItsMatchesAndHowItWasDecided) {
  Tournament cl;
  cl.ruleSet = "UEFA-CL 2018";
  test::addKnockout(cl, "Halbfinale", 2);
  test::addKnockout(cl, "Finale", 1);
  test::addMatch(cl, 0, "", {"Tottenham Hotspur", "Ajax", "0:1"}).date = "30.04.2019";
  test::addMatch(cl, 0, "", {"Ajax", "Tottenham Hotspur", "2:3", "", "", 2}).date = "08.05.2019";
  EXPECT_EQ(utf8(knockoutRoundLines(cl, 0)), (std::vector<std::string>{
                                                  "Halbfinale",
                                                  "",
                                                  "Tottenham Hotspur - Ajax   Gesamt 3:3 (Auswärtstore 3:1)",
                                                  "  30.04.2019  Tottenham Hotspur - Ajax  0:1",
                                                  "  08.05.2019  Ajax - Tottenham Hotspur  2:3",
                                                  "  » Tottenham Hotspur weiter: Auswärtstore 3:1",
                                              }));
  Tournament wm;
  wm.ruleSet = "FIFA-WM 1934";
  test::addKnockout(wm, "Viertelfinale", 1);
  test::addKnockout(wm, "Halbfinale", 1);
  test::addMatch(wm, 0, "", {"Italien", "Spanien", "1:1", "1:1"});
  test::addMatch(wm, 0, "", {"Italien", "Spanien", "1:0", "", "", 1, true});
  test::addMatch(wm, 1, "", {"", "Österreich", ""}).home.placeholder = "W1";
  EXPECT_EQ(utf8(tieLines(wm, knockoutTies(wm, 0).front())),
            (std::vector<std::string>{"Spiel 1  Italien - Spanien  1:1 1:1 n.V.", "  Italien - Spanien  1:0",
                                      "  » Italien weiter im Wiederholungsspiel"}));
  EXPECT_EQ(utf8(tieLines(wm, knockoutTies(wm, 1).front())),
            (std::vector<std::string>{"Spiel 3  Sieger Spiel 1 - Österreich  -:-", "  » offen"}));
  EXPECT_EQ(utf8(tieLines(withResolvedSides(wm), knockoutTies(withResolvedSides(wm), 1).front())).front(),
            "Spiel 3  Italien - Österreich  -:-");
}

TEST(TournamentLines, TheBracketCarriesTheWinnersToTheFinal) {
  Tournament t;
  t.ruleSet = "FIFA-WM 2022";
  test::addKnockout(t, "Halbfinale", 1);
  test::addKnockout(t, "Spiel um Platz 3", 1);
  t.stages[1].thirdPlace = true;
  test::addKnockout(t, "Finale", 1);
  test::addMatch(t, 0, "", {"Argentinien", "Kroatien", "3:0"});
  test::addMatch(t, 0, "", {"Frankreich", "Marokko", "2:0"});
  test::addMatch(t, 1, "", {"Kroatien", "Marokko", "2:1"});
  test::addMatch(t, 2, "", {"Argentinien", "Frankreich", "2:2", "3:3", "4:2"});
  EXPECT_EQ(utf8(bracketLines(t)), (std::vector<std::string>{
                                        "Halbfinale               Finale",
                                        "Argentinien          3─┐",
                                        "                       ├─Argentinien          3 (4)─┐",
                                        "Kroatien             0─┘                            │",
                                        "                                                    ├─Argentinien",
                                        "Frankreich           2─┐                            │",
                                        "                       ├─Frankreich           3 (2)─┘",
                                        "Marokko              0─┘",
                                        "",
                                        "Spiel um Platz 3",
                                        "Spiel 3  Kroatien - Marokko  2:1",
                                        "  » Kroatien gewinnt",
                                    }));
}

TEST(TournamentLines, TheRoundOf32ComesInTwoHalvesWithinEightyColumns) {
  const Tournament fresh = tournamentFromFormat(*tournamentFormat("FIFA-WM 2026"));
  for (const Tournament& x : {fresh, test::shippedTournament("WM2026.TUR")}) {
    const auto lines = utf8(bracketLines(x));
    ASSERT_GT(lines.size(), 60u);
    int headings = 0;
    for (const std::string& l : lines) {
      EXPECT_LE(cp437::fromUtf8(l).size(), 80u) << l;
      if (l.rfind("Sechzehntelfinale", 0) == 0) ++headings;
    }
    EXPECT_EQ(headings, 2);
  }
  // In the framed screen of 76 columns the halves shrink their names, the semi-finals'
  // scores and connectors stay.
  const auto framed = utf8(bracketLines(test::shippedTournament("WM2026.TUR"), 76));
  for (const std::string& l : framed) EXPECT_LE(cp437::fromUtf8(l).size(), 76u) << l;
  EXPECT_NE(std::find_if(framed.begin(), framed.end(),
                         [](const std::string& l) { return l.find("├─Frankreich   0─┐") != std::string::npos; }),
            framed.end());
  const auto open = utf8(bracketLines(fresh));
  EXPECT_EQ(open[1], "1E               ─┐");
  EXPECT_EQ(open[3], "3A/B/C/D/F       ─┘                   │");
  EXPECT_EQ(open[2], "                  ├─Sieger Spiel 74  ─┐");
}

TEST(TournamentLines, TheFixtureListFillsThePlaceholdersTheResultsDecide) {
  Tournament t = test::shippedTournament("WM2026.TUR");
  applyFormat(t);
  for (TournamentMatch& m : t.matches)
    if (m.number >= 74 && m.number <= 89) m.home.team = m.guest.team = 0;
  const auto lines = utf8(fixtureLines(t));
  ASSERT_EQ(lines.size(), 105u);
  EXPECT_EQ(lines[0], "Nr. Datum      Runde     Heim             Gast             Ergebnis");
  EXPECT_EQ(lines[1], "  1 11.06.2026 Gruppe A  Mexiko           Südafrika        2:0");
  // A score with extra time and penalties takes blanks from the guest's column, so
  // that it stays whole in the 76 columns of the screen and of paper.
  EXPECT_EQ(lines[74], " 74 29.06.2026 1/16      Deutschland      Paraguay     1:1 1:1 n.V. 3:4 i.E.");
  for (const std::string& l : lines) EXPECT_LE(cp437::fromUtf8(l).size(), 76u) << l;
  EXPECT_EQ(lines[89], " 89 04.07.2026 1/8       Paraguay         Frankreich       0:1");
  // Without the results of the round of 32 the next round names its matches.
  for (TournamentMatch& m : t.matches)
    if (m.number >= 73 && m.number <= 88) m.score = {};
  EXPECT_EQ(utf8(fixtureLines(t))[89], " 89 04.07.2026 1/8       Sieger Spiel 74  Sieger Spiel 77  0:1");
}

TEST(TournamentLines, TheFixtureListOf1950NamesItsFinalRoundUncut) {
  const auto lines = utf8(fixtureLines(test::shippedTournament("WM1950.TUR")));
  ASSERT_GT(lines.size(), 1u);
  EXPECT_EQ(lines.back().substr(15, 10), "Finalrd.  ");
}

TEST(TournamentLines, ATeamsLeaguePhaseOpponents) {
  const Tournament t = test::shippedTournament("CL2024.TUR");
  const int liverpool = test::teamNumber(t, "FC Liverpool");
  const auto lines = utf8(opponentLines(t, 0, liverpool));
  ASSERT_EQ(lines.size(), 8u);
  for (const std::string& l : lines) EXPECT_EQ(l.size() > 40, true) << l;
  EXPECT_EQ(utf8(opponentLines(t, 0, liverpool, 0))[0].substr(lines[0].size() - 3), "-:-");
}

}  // namespace
}  // namespace tabulon
