#include "prediction_game/toto_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "prediction_game/toto_fixture.h"
#include "prediction_game/toto_lines.h"
#include "support/screen_text.h"
#include "season/tip_standings.h"

namespace tabulon {
namespace {

using test::TotoFixture;
namespace k = keys;

// Four teams, match day 1 played (1-2 2:2, 3-4 1:0); then 3-1 4-2 | 1-4 2-3 open.
test::SeasonText firstPlayed() {
  test::SeasonText s = test::fourTeams();
  s.results[0][1] = "2:2";
  s.results[2][3] = "1:0";
  return s;
}

TipRound roundOf(std::vector<std::string> names) {
  TipRound r;
  r.competition = "LIGA1995.BL1";
  for (const std::string& n : names) r.players.push_back({n, 0});
  return r;
}

bool contains(const std::vector<std::string>& seen, const std::string& what) {
  return std::find(seen.begin(), seen.end(), what) != seen.end();
}

const std::string kPlayed = "box Das Spiel ist schon gespielt|Ein Tipp ist nicht mehr möglich.|Taste ...";
const std::string kHalf = "box Der Tipp ist unvollständig: bitte beide|Tore eingeben oder den Tipp löschen (L).|Taste ...";

TEST(TotoProgram, TheFirstScreenOffersTheRoundTheBetAndTheWayBackToTabulonWithExtra) {
  TotoFixture f;
  std::vector<std::string> topics, items;
  f.mem.onInput = [&] {
    topics.push_back(f.ctx.block.helpTopic);
    if (items.empty()) items = {f.row(3, 64, 75), f.row(4, 64, 75), f.row(5, 64, 75)};
  };
  f.mem.keys({k::kDown, k::kDown, k::kEnter});
  f.last = f.run();
  EXPECT_EQ(items, (std::vector<std::string>{" Tipprunde  ", " 13er-Wette ", " Zurück     "}));
  EXPECT_EQ(topics, (std::vector<std::string>{"toto", "totowette", "toto"}));
  ASSERT_TRUE(f.last);
  EXPECT_EQ(f.last->program, "TABULON");
  const auto back = decodeBlock(f.last->blockBytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->menuChoice, kTotoMenuChoice);
  EXPECT_EQ(back->moduleCode, 55);
}

TEST(TotoProgram, StartedByHandItShowsTheStartGuardAndWritesNothing) {
  TotoFixture f;
  f.season("LIGA1995.BL1", firstPlayed());
  std::string guard;
  f.mem.onInput = [&] { guard = f.row(10, 30, 48); };
  f.mem.keys({"x"});
  const ProgramOutcome out = runToto(f.plat, HandoverBlock{}, f.dir.path());
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(guard, " Kein Startfile !! ");
  EXPECT_FALSE(f.dir.exists("DATEN/TIPP1995.BL1"));
}

TEST(TotoProgram, ANewRoundIsMadeOnRequestAndWrittenAtOnce) {
  TotoFixture f;
  f.season("LIGA1995.BL1", firstPlayed());
  f.mem.keys({k::kEnter, k::kEnter, "n", "x"});
  const auto seen = f.trace();
  EXPECT_EQ(seen, (std::vector<std::string>{"start 1", "list 1", "new round",
                                            "box Die Tipprunde zur Saison LIGA1995.BL1|ist in DATEN/TIPP1995.BL1 "
                                            "angelegt.|Taste ...",
                                            "rounds 1"}));
  EXPECT_EQ(f.tipFile(), tipRoundText(roundOf({})));
  // Esc there, and nothing is made.
  TotoFixture g;
  g.season("LIGA1995.BL1", firstPlayed());
  g.mem.keys({k::kEnter, k::kEnter, k::kEsc});
  EXPECT_EQ(g.trace().back(), "list 1");
  EXPECT_FALSE(g.dir.exists("DATEN/TIPP1995.BL1"));
}

TEST(TotoProgram, ARoundFileThatDoesNotReadWholeIsNamedWithItsLineAndLeftAsItIs) {
  TotoFixture f;
  f.season("LIGA1995.BL1", firstPlayed());
  // A hand-edited file: the second tip's goals are no number.
  const std::string damaged = "\"LIGA1995.BL1\"\r\n4,3,2,2,10,0\r\n1\r\n\"Anna\",0\r\n2\r\n1,1,2,1,0\r\n1,3,1,2,x\r\n";
  f.season("TIPP1995.BL1", damaged);
  f.mem.keys({k::kEnter, k::kEnter, "x"});
  const auto seen = f.trace();
  EXPECT_TRUE(contains(seen, "box Tipprunde TIPP1995.BL1 nicht lesbar:|Zeile 7: Tipp: Tore ist keine Zahl: \"x\"|Taste ..."))
      << ::testing::PrintToString(seen);
  // Back at the list, with no offer to make a new round over it.
  EXPECT_EQ(seen.back(), "list 1");
  EXPECT_EQ(f.tipFile(), damaged);
}

TEST(TotoPlayers, PlayersAreAddedAndADuplicateNameIsRefusedInTheFieldWithNothingWritten) {
  TotoFixture f;
  f.season("LIGA1995.BL1", firstPlayed());
  f.season("TIPP1995.BL1", tipRoundText(roundOf({"Anna"})));
  f.mem.keys({k::kEnter, k::kEnter, "m", "n"});
  f.mem.type("Anna");
  f.mem.keys({k::kEnter, "x"});  // refused: the field keeps "Anna"
  f.mem.keys({k::kBackspace, "e", k::kEnter, "n", k::kEnter, "x", k::kEsc});
  std::string kept, fileMeanwhile, lineMeanwhile;
  std::vector<std::string> seen;
  f.mem.onInput = [&] {
    if (seen.empty() || seen.back() != f.seen()) seen.push_back(f.seen());
    if (f.seen() == "name" && f.row(12, 27, 30) == "Anne") kept = "Anne";
    if (f.seen() == "players" && fileMeanwhile.empty() && f.row(8, 11, 14) == "Anne") {
      fileMeanwhile = f.tipFile();
      lineMeanwhile = f.row(8, 5, 40);
    }
  };
  f.mem.keys({"s", "x"});
  EXPECT_FALSE(f.run());
  EXPECT_TRUE(contains(seen, "box Den Namen Anna gibt es in der Tipprunde schon.||Taste ...")) << seen.size();
  EXPECT_TRUE(contains(seen, "box Bitte einen Namen eingeben.||Taste ..."));
  EXPECT_EQ(kept, "Anne");
  EXPECT_EQ(fileMeanwhile, tipRoundText(roundOf({"Anna"})));  // nothing written before Speichern
  EXPECT_EQ(lineMeanwhile, "  2.  Anne                   -      ");
  EXPECT_EQ(f.tipFile(), tipRoundText(roundOf({"Anna", "Anne"})));
  EXPECT_EQ(f.seen(), "players");
}

TEST(TotoPlayers, TheBonusTipIsTheChampionFromTheTeamListBeforeTheFirstResult) {
  TotoFixture f;
  f.season("LIGA1995.BL1", test::fourTeams());
  f.season("TIPP1995.BL1", tipRoundText(roundOf({"Anna"})));
  f.mem.keys({k::kEnter, k::kEnter, "m", "b", k::kHome, k::kDown, k::kDown, k::kEnter, "s", "x"});
  EXPECT_FALSE(f.run());
  TipRound expected = roundOf({"Anna"});
  expected.players[0].bonusTeam = 3;
  EXPECT_EQ(f.tipFile(), tipRoundText(expected));
  EXPECT_EQ(test::trimmed(f.row(7, 5, 74)), "  1.  Anna                   Team 3");
  // Enter on the list keeps a tip beyond the list's first 14 entries, and no tip stays none.
  TotoFixture e;
  test::SeasonText eighteen = test::roundRobin(18);
  eighteen.results.assign(18, std::vector<std::string>(18));
  e.season("LIGA1995.BL1", eighteen);
  TipRound given = roundOf({"Anna", "Bernd"});
  given.players[0].bonusTeam = 17;
  e.season("TIPP1995.BL1", tipRoundText(given));
  e.mem.keys({k::kEnter, k::kEnter, "m", k::kHome, "b", k::kEnter, k::kDown, "b", k::kEnter, "s", "x"});
  const auto seen = e.trace();
  EXPECT_FALSE(contains(seen, "box Bonustipps gibt es nur, solange noch kein|Spiel ein Ergebnis hat. Taste ...|"));
  EXPECT_EQ(e.tipFile(), tipRoundText(given));
  // Once a match has a result, it is refused.
  TotoFixture g;
  g.season("LIGA1995.BL1", firstPlayed());
  g.season("TIPP1995.BL1", tipRoundText(roundOf({"Anna"})));
  g.mem.keys({k::kEnter, k::kEnter, "m", "b"});
  EXPECT_EQ(g.trace().back(), "box Bonustipps gibt es nur, solange noch kein|Spiel ein Ergebnis hat. Taste ...|");
}

TEST(TotoTips, APlayersTipsAreTypedAsEntersResultsAndATipOnAPlayedMatchIsRefused) {
  TotoFixture f;
  test::SeasonText text = test::fourTeams();
  text.results[0][1] = "2:2";  // match day 1: 1-2 played, 3-4 open
  f.season("LIGA1995.BL1", text);
  TipRound r = roundOf({"Anna", "Bernd"});
  r.tips[{1, {1, 2}}] = {1, 1};  // given before the result came
  f.season("TIPP1995.BL1", tipRoundText(r));
  // Tipps, match day 1, Anna: the cursor on the open match 3-4; up to the played one.
  f.mem.keys({k::kEnter, k::kEnter, k::kEnter, k::kEnter, k::kEnter, k::kUp, "3", "x", "l", "x", k::kDown,
              "2", k::kEnter, "0", "s", "x"});
  const auto seen = f.trace();
  EXPECT_EQ(seen, (std::vector<std::string>{"start 1", "list 1", "rounds 2", "days 1", "who 1", "tips 2h",
                                            "tips 1h", kPlayed, "tips 1h", kPlayed, "tips 1h", "tips 2h", "tips 2g",
                                            "box Die Tipps von Anna zum 1. Spieltag|sind in DATEN/TIPP1995.BL1 "
                                            "gespeichert.|Taste ...",
                                            "who 2"}));
  r.tips[{1, {3, 4}}] = {2, 0};
  EXPECT_EQ(f.tipFile(), tipRoundText(r));
}

TEST(TotoTips, ATipThatIsNoResultIsRefusedNothingWrittenAndTheDigitsStay) {
  TotoFixture f;
  f.season("LIGA1995.BL1", firstPlayed());
  const std::string before = tipRoundText(roundOf({"Anna"}));
  f.season("TIPP1995.BL1", before);
  std::string shown;
  std::vector<std::string> seen;
  f.mem.onInput = [&] {
    if (seen.empty() || seen.back() != f.seen()) seen.push_back(f.seen());
    if (f.seen() == kHalf) shown = f.row(8, 55, 59);
  };
  f.mem.keys({k::kEnter, k::kEnter, k::kEnter, k::kEnter, k::kEnter, "4", k::kEnter, "s", "x"});
  // Esc then asks before the typed tips go.
  f.mem.keys({k::kEsc, "v"});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(seen, (std::vector<std::string>{"start 1", "list 1", "rounds 2", "days 2", "who 1", "tips 1h", "tips 1g",
                                            kHalf, "tips 1g", "leave", "who 1"}));
  EXPECT_EQ(shown, " 4:_ ");  // the cursor on the empty field
  EXPECT_EQ(f.tipFile(), before);
}

TEST(TotoTips, TheSheetTakesEveryPlayersTipsInRowsAndPrintsTheBlankSheet) {
  TotoFixture f;
  f.usePrinter();
  f.season("LIGA1995.BL1", firstPlayed());
  f.season("TIPP1995.BL1", tipRoundText(roundOf({"Anna", "Bernd"})));
  // Match day 2 (3-1, 4-2): the sheet; Anna 1:0 2:2, then ↓ to Bernd's second match 0:1.
  f.mem.keys({k::kEnter, k::kEnter, k::kEnter, k::kEnter, k::kDown, k::kDown, k::kEnter});
  f.mem.keys({"1", k::kEnter, "0", k::kEnter, "2", k::kEnter, "2", k::kDown, "1", k::kLeft, "0", "s", "x"});
  // Saved, the player list stands on the sheet again: Leerbogen, printer, quality, page feed.
  f.mem.keys({k::kEnter, "b", k::kEnter, k::kEnter, k::kEnter});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.seen(), "sheet");
  TipRound r = roundOf({"Anna", "Bernd"});
  r.tips[{1, {3, 1}}] = {1, 0};
  r.tips[{1, {4, 2}}] = {2, 2};
  r.tips[{2, {4, 2}}] = {0, 1};
  EXPECT_EQ(f.tipFile(), tipRoundText(r));
  EXPECT_EQ(f.row(5, 25, 35), "T03   T04  ");
  EXPECT_EQ(f.row(8, 3, 35), "Anna" + std::string(19, ' ') + "1:0   2:2 ");
  EXPECT_EQ(f.row(9, 3, 35), "Bernd" + std::string(19, ' ') + ":    0:1 ");
  const std::string printed = f.mem.printer.printed("LPT1");
  EXPECT_NE(printed.find("    Anna" + std::string(18, ' ') + "__:__ __:__\r\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("     1 T03 - T01: Team 3 - Team 1\r\n"), std::string::npos) << printed;
}

TEST(TotoStandings, TheStandingsShowEachPlayersPointsInOrderAndGoToTheFile) {
  TotoFixture f;
  f.season("LIGA1995.BL1", firstPlayed());
  TipRound r = roundOf({"Anna", "Bernd", "Carla"});
  r.tips[{1, {1, 2}}] = {1, 1};  // 2
  r.tips[{1, {3, 4}}] = {2, 1};  // 3
  r.tips[{2, {1, 2}}] = {2, 2};  // 4
  r.tips[{2, {3, 4}}] = {1, 0};  // 4
  r.tips[{3, {3, 4}}] = {0, 1};  // 0
  f.season("TIPP1995.BL1", tipRoundText(r));
  std::vector<std::string> rows;
  f.mem.onInput = [&] {
    if (f.seen() == "standings" && rows.empty())
      for (int r = 3; r <= 7; ++r) rows.push_back(test::trimmed(f.row(r, 3, 78)));
    if (f.seen() == "standings" && rows.size() == 5) rows.push_back(test::trimmed(f.row(23, 3, 78)));
  };
  f.mem.keys({k::kEnter, k::kEnter, "s", "d", "x"});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(rows, (std::vector<std::string>{
                      " 1. Fußball - Bundesliga   Saison 1995/1996   Stand nach dem  1. Spieltag",
                      " Pl.      Mitspieler            Tag Punkte  Exakt  Diff.  Tend.  Siege",
                      "  1.      Bernd                   8      8      2      0      0      1",
                      "  2.      Anna                    5      5      0      1      1      0",
                      "  3.      Carla                   0      0      0      0      0      0",
                      " Sieger des 1. Spieltags: Bernd (8 Punkte)"}));
  const std::string file = f.dir.read("TOTO1995.BL1");
  // The heading would pass column 80 on paper: "Tipprunde" stands on a line of its own.
  EXPECT_EQ(file.substr(0, file.find("\r\n\r\n")),
            cp437::fromUtf8("    Tipprunde\r\n    1. Fußball - Bundesliga   Saison 1995/1996   Stand nach dem  1. Spieltag"));
  EXPECT_NE(file.find("\r\n      1.      Bernd                   8      8      2      0      0      1\r\n"),
            std::string::npos);
}

TEST(TotoRule, TheRuleIsChangedInItsFormAndTheStandingsCountWithIt) {
  TotoFixture f;
  f.season("LIGA1995.BL1", firstPlayed());
  TipRound r = roundOf({"Anna"});
  r.tips[{1, {1, 2}}] = {2, 2};
  f.season("TIPP1995.BL1", tipRoundText(r));
  std::vector<std::string> seen;
  std::string line;
  f.mem.onInput = [&] {
    if (seen.empty() || seen.back() != f.seen()) seen.push_back(f.seen());
    if (f.seen() == "standings") line = test::trimmed(f.row(5, 3, 78));
  };
  // Punkteregel: the bonus field emptied is refused; 3-2-1, bonus 5, Speichern.
  f.mem.keys({k::kEnter, k::kEnter, "p", k::kUp, k::kBackspace, k::kBackspace, k::kEnter, "x", "5", "r", "s", "x", "z",
              "s"});
  EXPECT_FALSE(f.run());
  EXPECT_TRUE(contains(seen, "box Bitte eine Zahl von 0 bis 99 eingeben.|Taste ...|"));
  EXPECT_TRUE(contains(seen, "box Die Punkteregel ist in DATEN/TIPP1995.BL1|gespeichert. Taste ...|"));
  r.rule = threeTwoOneRule();
  r.rule.bonus = 5;
  EXPECT_EQ(f.tipFile(), tipRoundText(r));
  EXPECT_EQ(line, "  1.      Anna                    3      3      1      0      0      1");
}

TEST(TotoTips, AFileChangedOnDiskMeanwhileIsNotOverwrittenAndTheTipsStayOnTheScreen) {
  TotoFixture f;
  f.season("LIGA1995.BL1", firstPlayed());
  f.season("TIPP1995.BL1", tipRoundText(roundOf({"Anna"})));
  const std::string theirs = tipRoundText(roundOf({"Anna", "Zoe"}));
  std::vector<std::string> seen;
  std::string digits;
  bool written = false;
  f.mem.onInput = [&] {
    if (f.seen() == "tips 1g" && !written) {
      f.season("TIPP1995.BL1", theirs);  // another program writes it
      written = true;
    }
    if (seen.empty() || seen.back() != f.seen()) seen.push_back(f.seen());
    digits = f.row(8, 55, 59);
  };
  f.mem.keys({k::kEnter, k::kEnter, k::kEnter, k::kEnter, k::kEnter, "3", k::kEnter, "1", "s", "x"});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.tipFile(), theirs);
  EXPECT_TRUE(contains(seen, "box Die Datei TIPP1995.BL1 wurde inzwischen|von einem anderen Programm geändert.|Nicht "
                             "gespeichert. Taste ..."));
  EXPECT_EQ(f.seen(), "tips 1g");
  EXPECT_EQ(digits, " 3:1_");
}

// The 2024-25 seasons of both leagues: 18 matches on Friday 23 August 2024, whose
// first 13 (nine of the 1. Bundesliga, four of the 2.) ended 2 1 1 1 0 0 1 2 2 1 1 0 1.
struct PoolsFixture : TotoFixture {
  PoolsFixture() {
    mem.setToday({24, 8, 2024});
    for (const char* name : {"LIGA2024.BL1", "LIGA2024.BL2"}) {
      std::ifstream in(std::string(TABULON_SEASONS_DIR) + "/" + name, std::ios::binary);
      season(name, std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }
    mem.keys({k::kDown, k::kEnter, k::kEnter});  // 13er-Wette, Neue Wette: the week of a day
  }
};

TEST(TotoPools, ABetFileThatDoesNotReadWholeIsNamedWithItsLineAndLeftAsItIs) {
  PoolsFixture f;
  // A hand-edited file of the week: its row holds an x.
  const std::string damaged = "2024,34\r\n1\r\n\"LIGA2024.BL1\",1,2,\"\"\r\n1\r\n\"21110012211x2\"\r\n\"\",\"\",\"\",\"\"\r\n";
  f.season("WETT2024.K34", damaged);
  f.mem.keys({k::kEnter, "x"});
  const auto seen = f.trace();
  EXPECT_TRUE(contains(seen, "box 13er-Wette WETT2024.K34 nicht lesbar:|Zeile 5: Reihe \"21110012211x2\" ist nicht 13 "
                             "Tipps 1, 0, 2 oder Leer|Taste ..."))
      << ::testing::PrintToString(seen);
  EXPECT_EQ(f.dir.read("DATEN/WETT2024.K34"), damaged);
}

TEST(TotoPools, ARoundOrBetFileTooLargeIsRefusedNamingItsLimitAndLeftAsItIs) {
  TotoFixture f;
  f.season("LIGA1995.BL1", firstPlayed());
  const std::string huge(kMaxTipFileBytes + 1, ' ');
  f.season("TIPP1995.BL1", huge);
  f.mem.keys({k::kEnter, k::kEnter, "x"});
  const auto seen = f.trace();
  EXPECT_TRUE(contains(seen, "box Tipprunde TIPP1995.BL1 nicht lesbar:|größer als 1 MB|Taste ..."))
      << ::testing::PrintToString(seen);
  EXPECT_EQ(f.tipFile(), huge);

  PoolsFixture g;
  g.season("WETT2024.K34", std::string(64 * 1024 + 1, ' '));
  g.mem.keys({k::kEnter, "x"});
  const auto bet = g.trace();
  EXPECT_TRUE(contains(bet, "box 13er-Wette WETT2024.K34 nicht lesbar:|größer als 64 KB|Taste ..."))
      << ::testing::PrintToString(bet);
  EXPECT_EQ(g.dir.read("DATEN/WETT2024.K34").size(), 64u * 1024 + 1);
}

TEST(TotoPools, ANewBetTakesThirteenMatchesOfTheWeekARowOfTipsAndItsClass) {
  PoolsFixture f;
  f.mem.keys({k::kEnter});  // today's
  for (int i = 0; i < 13; ++i) f.mem.keys({" ", k::kDown});
  f.mem.keys({"w"});
  f.mem.type("2111001221102");  // 12 right: the last one ended 1
  f.mem.keys({"q", k::kEnter});
  f.mem.type("987,50");
  f.mem.keys({k::kEnter, k::kEnter, k::kEnter, "s", "x", "a"});
  std::vector<std::string> seen;
  std::vector<std::string> evaluation;
  f.mem.onInput = [&] {
    if (seen.empty() || seen.back() != f.seen()) seen.push_back(f.seen());
    if (f.seen() == "lines")
      for (int r = 3; r <= 23; ++r) evaluation.push_back(test::trimmed(f.row(r, 3, 78)));
  };
  EXPECT_FALSE(f.run());
  EXPECT_TRUE(contains(seen, "matches"));
  EXPECT_TRUE(contains(seen, "box Die 13er-Wette ist in DATEN/WETT2024.K34|gespeichert. Taste ...|"));
  PoolBet bet;
  std::string error;
  ASSERT_TRUE(readPoolBet(f.dir.read("DATEN/WETT2024.K34"), bet, error)) << error;
  EXPECT_EQ(bet.year, 2024);
  EXPECT_EQ(bet.week, 34);
  ASSERT_EQ(bet.matches.size(), 13u);
  EXPECT_EQ(bet.matches[9].seasonFile, "LIGA2024.BL2");
  EXPECT_EQ(bet.rows, std::vector<std::string>{"2111001221102"});
  EXPECT_EQ(bet.quotas[1], "987,50");
  ASSERT_GE(evaluation.size(), 20u);
  EXPECT_EQ(evaluation[0], "13er-Wette   34. Woche 2024 (19.08.2024 - 25.08.2024)");
  EXPECT_EQ(evaluation[17], "Gewinnreihe: 2 1 1 1 0 0 1 2 2 1 1 0 1");
  EXPECT_EQ(evaluation[19], "Reihe  Tipps                     richtig  Rang  Gewinn");
  EXPECT_EQ(evaluation[20], " 1     2 1 1 1 0 0 1 2 2 1 1 0 2      12     2  987,50 EUR");
}

TEST(TotoPools, WeiterWithFewerThanThirteenMatchesSaysHowManyAreChosen) {
  PoolsFixture f;
  f.mem.keys({k::kEnter, " ", "w", k::kEnter, k::kDown, " ", "w", k::kEnter, "z"});
  std::vector<std::string> seen;
  f.mem.onInput = [&] {
    if (seen.empty() || seen.back() != f.seen()) seen.push_back(f.seen());
  };
  f.run();
  EXPECT_TRUE(contains(seen, "box Es ist  1 Spiel gewählt; die 13er-|Wette hat genau 13. Taste ...|"))
      << ::testing::PrintToString(seen);
  EXPECT_TRUE(contains(seen, "box Es sind  2 Spiele gewählt; die 13er-|Wette hat genau 13. Taste ...|"));
  EXPECT_FALSE(f.dir.exists("DATEN/WETT2024.K34"));
}

TEST(TotoPools, AWeekWithoutThirteenMatchesIsRefusedAndASubstituteOnlyForAMatchWithoutResult) {
  PoolsFixture f;
  f.mem.keys({k::kBackspace, k::kBackspace, k::kBackspace, k::kBackspace});
  f.mem.type("2025");  // 24.08.2025: no season file of DATEN plays that week
  f.mem.keys({k::kEnter, "x"});
  f.mem.keys({k::kEnter, k::kEnter});  // this week after all
  for (int i = 0; i < 13; ++i) f.mem.keys({" ", k::kDown});
  f.mem.keys({"w", "e", "x"});
  std::vector<std::string> seen;
  f.mem.onInput = [&] {
    if (seen.empty() || seen.back() != f.seen()) seen.push_back(f.seen());
  };
  EXPECT_FALSE(f.run());
  EXPECT_TRUE(contains(seen, "box In der 34. Woche 2025 sind in DATEN|nur  0 Spiele: zu wenige für eine 13er-Wette.|Taste ..."));
  EXPECT_TRUE(contains(seen, "box Das Spiel hat ein Ergebnis: ein Ersatz-|ergebnis gibt es nur, wo es ausfiel.|Taste ..."));
  EXPECT_EQ(f.seen(), "bet");
  EXPECT_FALSE(f.dir.exists("DATEN/WETT2025.K34"));
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

// The Champions League 2024-25 of the demo, whose final is still open.
struct TournamentFixture : TotoFixture {
  TournamentFixture() {
    season("LIGA1995.BL1", test::fourTeams());
    std::ifstream in(std::string(TABULON_SEASONS_DIR) + "/../tournaments/CL2024.TUR", std::ios::binary);
    season("CL2024.TUR", std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  }
};

TEST(TotoTournament, TheRoundMenuHoldsTheNameOfItsFileInsideItsFrame) {
  for (const bool tournament : {false, true}) {
    TournamentFixture f;
    f.season(tournament ? "TPCL2024.TUR" : "TIPP1995.BL1", tipRoundText(roundOf({"Anna"})));
    f.mem.keys({k::kEnter, tournament ? "c" : "b", k::kEnter});
    f.last = f.run();
    EXPECT_EQ(f.seen(), "rounds 2") << tournament;
    EXPECT_EQ(f.row(7, 38, 56), tournament ? "┌─[ TPCL2024.TUR ]╖" : "┌─[ TIPP1995.BL1 ]╖");
    EXPECT_EQ(f.row(14, 38, 56), "╘═════════════════╝");
  }
}

TEST(TotoTournament, ARoundOverATournamentTakesTipsOnItsOpenFinalAndAsksHowKnockoutTipsCount) {
  TournamentFixture f;
  std::vector<std::string> seen;
  std::string kinds, day, scrolled, knockout;
  f.mem.onInput = [&] {
    if (seen.empty() || seen.back() != f.seen()) seen.push_back(f.seen());
    if (kinds.empty() && f.row(7, 58, 76) == " Bundesliga-Saison ") kinds = f.row(8, 58, 76) + "|" + f.row(9, 58, 76);
    if (f.row(4, 4, 40).find("Tipps von Anna") != std::string::npos) day = f.row(4, 4, 40) + "|" + f.row(8, 9, 54);
    if (f.row(7, 60, 73).find("von 18") != std::string::npos) scrolled = f.row(7, 60, 73);
    if (f.seen() == "rule") knockout = test::trimmed(f.row(14, 15, 65));
  };
  // Tipprunde, Champions League, CL2024.TUR, a new round, Anna; Tipps on the final 2:0.
  f.mem.keys({k::kEnter, "c", k::kEnter, "n", "x", "m", "n"});
  f.mem.type("Anna");
  f.mem.keys({k::kEnter, "s", "x", "z", "t", k::kEnter, k::kEnter, "2", ":", "0", "s", "x", k::kEsc});
  // The league phase's first match day, 18 matches: End scrolls to the last.
  f.mem.keys({k::kHome, k::kEnter, k::kEnter, k::kEnd, k::kEsc, k::kEsc, k::kEsc});
  // The rule: knockout tips after extra time and penalties.
  f.mem.keys({"p", k::kUp, " ", "s", "x"});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(kinds, " Champions League  | Weltmeisterschaft ");
  EXPECT_TRUE(contains(seen, "box Die Tipprunde zum Turnier CL2024.TUR|ist in DATEN/TPCL2024.TUR angelegt.|Taste ..."));
  EXPECT_TRUE(contains(seen, "box Die Tipps von Anna (Finale)|sind in DATEN/TPCL2024.TUR gespeichert.|Taste ..."));
  EXPECT_EQ(day.substr(0, 37), "Finale am 31.05.2025   Tipps von Anna");
  EXPECT_EQ(scrolled, "  6-18 von 18 ");
  EXPECT_EQ(knockout, "K.-o.-Spiele: der Tipp gilt   nach Verl./Elfm.");
  TipRound round;
  std::string error;
  ASSERT_TRUE(readTipRound(f.tipFile("TPCL2024.TUR"), round, error)) << error;
  EXPECT_EQ(round.competition, "CL2024.TUR");
  ASSERT_TRUE(round.tip(1, {189, 0}));
  EXPECT_EQ(*round.tip(1, {189, 0}), (GoalPair{2, 0}));
  EXPECT_TRUE(round.rule.afterExtraTime);
}

}  // namespace
}  // namespace tabulon
