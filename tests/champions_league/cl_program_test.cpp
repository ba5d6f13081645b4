#include <gtest/gtest.h>

#include "champions_league/cl_fixture.h"
#include "framework/handover_block.h"
#include "season/tournament_file.h"
#include "support/golden_file.h"
#include "support/golden_screen.h"
#include "support/tournament_model.h"

namespace tabulon::test {
namespace {

namespace k = keys;

// The menu's items from row 8 down, without their blanks.
std::vector<std::string> menuItems(const ClFixture& f) {
  std::vector<std::string> items;
  for (int r = 8; r <= 14 && f.row(r, 38, 38) == "│"; ++r) items.push_back(trimmed(f.row(r, 40, 53)));
  return items;
}

TEST(ClProgram, StartedByHandItShowsTheStartGuardAndWritesNothing) {
  ClFixture f;
  f.shipped("CL2024.TUR");
  const std::string before = f.tournamentFile("CL2024.TUR");
  std::string guard;
  f.mem.onInput = [&] { guard = f.row(10, 30, 48); };
  f.mem.keys({"x"});
  EXPECT_EQ(runChampionsLeague(f.plat, HandoverBlock{}, f.dir.path()).status, 0);
  EXPECT_EQ(guard, " Kein Startfile !! ");
  EXPECT_EQ(f.tournamentFile("CL2024.TUR"), before);
}

TEST(ClProgram, TheMenuOffersTheStagesOfTheSeasonsFormatAndBeendenGoesBackToExtra) {
  ClFixture f;
  f.shipped("CL2013.TUR");
  f.shipped("CL2024.TUR");
  // 15 March 2025: the season 2024-25 runs.
  EXPECT_FALSE(f.at({k::kEnter}));
  EXPECT_EQ(f.row(7, 40, 54), "[ CL2024.TUR ]╖");
  EXPECT_EQ(menuItems(f), (std::vector<std::string>{"LigaPhase", "K.-o.-Runde", "SpielTag", "Eingabe", "Laden", "Beenden"}));
  EXPECT_EQ(f.ctx.block.helpTopic, "champl");
  // Esc: the list again, then the season before.
  EXPECT_FALSE(f.at({k::kEnter, k::kEsc, k::kUp, k::kEnter}));
  EXPECT_EQ(menuItems(f), (std::vector<std::string>{"Gruppen", "K.-o.-Runde", "SpielTag", "Eingabe", "Laden", "Beenden"}));
  ASSERT_TRUE(f.at({k::kEnter, "b"}));
  EXPECT_EQ(f.last->program, "TABULON");
  const auto back = decodeBlock(f.last->blockBytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->menuChoice, kClMenuChoice);
  EXPECT_EQ(back->moduleCode, 54);
}

struct LeaguePhase : ClFixture {
  LeaguePhase() { shipped("CL2024.TUR"); }
  // The list, the season, its league phase, then `then`.
  bool at(std::vector<Key> then) {
    then.insert(then.begin(), {k::kEnter, "p"});
    return ClFixture::at(then);
  }
  // The name on team row r (5..22).
  std::string name(int r) const { return trimmed(row(r, 12, 31)); }
};

TEST(ClLeaguePhase, AfterTheLastMatchDayTheTableOfTheRealOutcomeWithZonesAndReasons) {
  LeaguePhase f;
  EXPECT_FALSE(f.at({}));
  EXPECT_EQ(f.seen(), "table UEFA Champions League 2024/25   Ligaphase   Tabelle nach dem  8. Spieltag");
  std::vector<std::string> eight;
  for (int r = 5; r <= 12; ++r) eight.push_back(f.name(r));
  EXPECT_EQ(eight, (std::vector<std::string>{"FC Liverpool", "FC Barcelona", "FC Arsenal", "Inter Mailand",
                                             "Atlético Madrid", "Bayer 04 Leverkusen", "OSC Lille", "Aston Villa"}));
  EXPECT_EQ(f.name(15), "Real Madrid");
  EXPECT_EQ(f.name(16), "FC Bayern München");
  EXPECT_EQ(f.row(15, 3, 6), " 11.");
  EXPECT_EQ(f.row(2, 58, 79), " Plätze 1-18 von 36 ──");
  // The zones' colours on the places: round of 16 green, play-offs blue.
  EXPECT_EQ(f.attrs(12, 3, 3), "2f");
  EXPECT_EQ(f.attrs(13, 3, 3), "1f");
  // The cursor on Real Madrid: the row under the table names the away wins.
  EXPECT_FALSE(f.at(std::vector<Key>(10, k::kDown)));
  EXPECT_EQ(trimmed(f.row(23, 4, 79)), "Real Madrid vor FC Bayern München: Auswärtssiege 2:1");
  EXPECT_EQ(f.attrs(15, 12, 12), "30");
  // ↓ on into the second half: places 19 to 36, 25 on out in red.
  EXPECT_FALSE(f.at(std::vector<Key>(18, k::kDown)));
  EXPECT_EQ(f.row(2, 57, 79), " Plätze 19-36 von 36 ──");
  EXPECT_EQ(f.name(5), "Feyenoord Rotterdam");
  EXPECT_EQ(f.attrs(11, 3, 3), "4f");
  EXPECT_EQ(f.mem.beeps(), 0);
}

TEST(ClLeaguePhase, MatchDaysStepAsInTAndEnterShowsATeamsEightOpponents) {
  LeaguePhase f;
  EXPECT_FALSE(f.at({k::kLeft}));
  EXPECT_EQ(f.seen(), "table UEFA Champions League 2024/25   Ligaphase   Tabelle nach dem  7. Spieltag");
  EXPECT_FALSE(f.at({k::kLeft, k::kRight, k::kRight}));
  EXPECT_EQ(f.mem.beeps(), 1);  // there is no ninth match day
  EXPECT_FALSE(f.at({"o"}));
  EXPECT_EQ(f.seen(), "table UEFA Champions League 2024/25   Ligaphase   Tabelle nach dem  1. Spieltag");
  EXPECT_FALSE(f.at({"o", "e", k::kEnter}));
  EXPECT_EQ(f.row(5, 12, 18), " Gegner");
  EXPECT_EQ(trimmed(f.row(6, 12, 68)), "FC Liverpool - Ligaphase");
  EXPECT_EQ(trimmed(f.row(8, 12, 68)), " 1. Spieltag  17.09.2024 AC Mailand            A   3:1");
  EXPECT_EQ(trimmed(f.row(17, 12, 68)), "Punkte 21   Tore 17:5");
  EXPECT_FALSE(f.at({k::kEnter, k::kEsc, k::kEsc}));
  EXPECT_EQ(f.seen(), "menu LigaPhase");
  EXPECT_EQ(f.mem.beeps(), 1);
}

TEST(ClLeaguePhase, GoldenScreenAndTheTextFileCltaInCodePage437OrUtf8) {
  LeaguePhase f;
  f.usePrinter();
  EXPECT_FALSE(f.at({}));
  EXPECT_TRUE(matchesGoldenScreen(f.mem.console, "cl_league_phase"));
  EXPECT_FALSE(f.at({"d", k::kEnter}));
  const std::string cp437File = f.dir.read("CLTA2024.TUR");
  EXPECT_TRUE(matchesGoldenFile(cp437File, "cl_league_phase.clta"));
  // Entry 10 = 1: the same lines in UTF-8, the file replaced whole.
  f.ctx.block.configNumbers[10] = 1;
  EXPECT_FALSE(f.at({"d", k::kEnter}));
  std::string utf8File;
  for (std::size_t at = 0; at < cp437File.size();) {
    const std::size_t end = cp437File.find("\r\n", at);
    utf8File += cp437::toUtf8(cp437File.substr(at, end - at)) + "\r\n";
    at = end + 2;
  }
  EXPECT_EQ(f.dir.read("CLTA2024.TUR"), utf8File);
  // The printer gets the same lines.
  EXPECT_FALSE(f.at({"r", k::kEnter, k::kEnter}));
  const std::string printed = f.mem.printer.printed("LPT1");
  EXPECT_NE(printed.find("     11. +5  Real Madrid            8   5  0  3   20:12     +8    15"), std::string::npos) << printed;
  EXPECT_NE(printed.find("    Real Madrid vor FC Bayern M\x81nchen: Ausw\x84rtssiege 2:1\r\n"), std::string::npos);
}

// The groups of a season one after another: their names on the chooser, the reasons
// under each table.
TEST(ClGroups, EveryGroupOfASeasonWithItsCrossTableAndAPlaceDecidedHeadToHead) {
  ClFixture f;
  f.shipped("CL2013.TUR");
  EXPECT_FALSE(f.at({k::kEnter, "g"}));
  EXPECT_EQ(f.seen(), "chooser Gruppe A");
  std::vector<std::string> headings, notes;
  for (int g = 0; g < 8; ++g) {
    std::vector<Key> path{k::kEnter, "g"};
    path.insert(path.end(), static_cast<std::size_t>(g), k::kDown);
    path.push_back(k::kEnter);
    EXPECT_FALSE(f.at(path));
    headings.push_back(trimmed(f.row(3, 36, 46)));
    for (int r = 15; r <= 23; ++r) notes.push_back(trimmed(f.row(r, 4, 79)));
    if (g == 0) {
      EXPECT_TRUE(matchesGoldenScreen(f.mem.console, "cl_group"));
    }
  }
  EXPECT_EQ(headings, (std::vector<std::string>{"Gruppe A", "Gruppe B", "Gruppe C", "Gruppe D", "Gruppe E", "Gruppe F",
                                                "Gruppe G", "Gruppe H"}));
  // Too long for a row: the figures on the next one.
  const auto bayern = std::find(notes.begin(), notes.end(), "FC Bayern München vor Manchester City: direkter Vergleich, Tordifferenz");
  ASSERT_NE(bayern, notes.end());
  EXPECT_EQ(*(bayern + 1), "  +1:-1");
  EXPECT_NE(std::find(notes.begin(), notes.end(), "Viktoria Pilsen vor ZSKA Moskau: direkter Vergleich, Auswärtstore 2:1"),
            notes.end());
  // Esc: the chooser again, on the group just shown.
  EXPECT_FALSE(f.at({k::kEnter, "g", k::kDown, k::kDown, k::kEnter, k::kEsc}));
  EXPECT_EQ(f.seen(), "chooser Gruppe C");
}

TEST(ClKnockout, TiesWithTheirLegsAndWhoWentOnByWhatAndTheBracket) {
  ClFixture f;
  f.shipped("CL2013.TUR");
  // The chooser opens on the final; ↑ ↑ the quarter-finals.
  EXPECT_FALSE(f.at({k::kEnter, "k"}));
  EXPECT_EQ(f.seen(), "chooser Finale");
  const std::vector<Key> quarter{k::kEnter, "k", k::kUp, k::kUp, k::kEnter};
  EXPECT_FALSE(f.at(quarter));
  EXPECT_EQ(f.seen(), "ties Viertelfinale");
  // Four ties of two legs do not fit: End shows the last lines.
  std::vector<Key> end = quarter;
  end.push_back(k::kEnd);
  EXPECT_FALSE(f.at(end));
  const std::string shown = f.rows(4, 23);
  EXPECT_NE(shown.find("Paris Saint-Germain - FC Chelsea   Gesamt 3:3"), std::string::npos) << shown;
  EXPECT_NE(shown.find("» FC Chelsea weiter: Auswärtstore 1:0"), std::string::npos) << shown;
  // ◄: the round of 16; B the bracket, K back to the round.
  std::vector<Key> path = quarter;
  path.insert(path.end(), {k::kLeft, "b"});
  EXPECT_FALSE(f.at(path));
  EXPECT_EQ(f.seen(), "bracket");
  EXPECT_EQ(trimmed(f.row(4, 4, 79)), "Achtelfinale             Viertelfinale            Halbfinale");
  path.push_back("k");
  EXPECT_FALSE(f.at(path));
  EXPECT_EQ(f.seen(), "ties Achtelfinale");
}

TEST(ClKnockout, GoldenScreensOfTheRoundOf16AndOfTheBracketAndTheFileClko) {
  ClFixture f;
  f.shipped("CL2024.TUR");
  const std::vector<Key> last16{k::kEnter, "k", k::kUp, k::kUp, k::kUp, k::kEnter};
  EXPECT_FALSE(f.at(last16));
  EXPECT_EQ(f.seen(), "ties Achtelfinale");
  EXPECT_TRUE(matchesGoldenScreen(f.mem.console, "cl_round_of_16"));
  std::vector<Key> path = last16;
  path.insert(path.end(), {"d", k::kEnter});
  EXPECT_FALSE(f.at(path));
  EXPECT_TRUE(matchesGoldenFile(f.dir.read("CLKO2024.TUR"), "cl_round_of_16.clko"));
  path.push_back("b");
  EXPECT_FALSE(f.at(path));
  EXPECT_TRUE(matchesGoldenScreen(f.mem.console, "cl_bracket"));
  // Bild ab: the lower half.
  path.push_back(k::kPgDn);
  EXPECT_FALSE(f.at(path));
  EXPECT_EQ(trimmed(f.row(5, 1, 30)), "Benfica Lissabon         1─┐");
}

// The screen shows the bracket of 2024-25 over all 80 columns (penalties make its first
// column wider); paper and file take it drawn for 76 columns after their margin.
TEST(ClKnockout, TheBracketOnPaperAndInItsFileStaysWithinEightyColumns) {
  ClFixture f;
  f.shipped("CL2024.TUR");
  f.usePrinter();
  EXPECT_FALSE(f.at({k::kEnter, "k", k::kEnd, k::kEnter, "d", k::kEnter, "r", k::kEnter, k::kEnter}));
  EXPECT_EQ(f.seen(), "bracket");
  const std::string file = f.dir.read("CLKO2024.TUR");
  EXPECT_TRUE(matchesGoldenFile(file, "cl_bracket_2024.clko"));
  const std::string printed = f.mem.printer.printed("LPT1");
  EXPECT_NE(printed.find(file), std::string::npos) << cp437::toUtf8(printed);
  for (std::size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2)
    EXPECT_LE(end - at, 80u) << cp437::toUtf8(file.substr(at, end - at));
}

TEST(ClKnockout, TheBracketsBarNamesOnlyWhatItDoesAndItsArrowsGoByHalves) {
  ClFixture f;
  f.shipped("CL2024.TUR");
  // The chooser's last entry: the bracket.
  const std::vector<Key> bracket{k::kEnter, "k", k::kEnd, k::kEnter};
  EXPECT_FALSE(f.at(bracket));
  EXPECT_EQ(f.seen(), "bracket");
  EXPECT_EQ(trimmed(f.row(25)), "  ◄   ►   ↑   ↓   Runde   DRuck   Datei   Menü");
  std::vector<Key> path = bracket;
  path.push_back(k::kRight);
  EXPECT_FALSE(f.at(path));
  EXPECT_EQ(trimmed(f.row(5, 1, 30)), "Benfica Lissabon         1─┐");
  path.insert(path.end(), {k::kLeft, "a"});
  EXPECT_FALSE(f.at(path));
  EXPECT_EQ(trimmed(f.row(5, 1, 30)), "PSV Eindhoven            3─┐");
  EXPECT_EQ(f.mem.beeps(), 1);  // A: the bracket draws nothing
  // A click on " Runde ": the round the chooser opens on, the final still to play.
  f.mem.keys(bracket);
  f.mem.click(25, 20);
  EXPECT_FALSE(f.at({}));
  EXPECT_EQ(f.seen(), "ties Finale");
}

TEST(ClMatchDays, ARoundsMatchesWithTheirScoresAndFiguresIntoCltaOrClko) {
  ClFixture f;
  f.shipped("CL2024.TUR");
  // The chooser opens on the final, the first round still to play; Pos1: match day 1.
  EXPECT_FALSE(f.at({k::kEnter, "t"}));
  EXPECT_EQ(f.seen(), "chooser Finale");
  EXPECT_FALSE(f.at({k::kEnter, "t", k::kHome, k::kEnter}));
  EXPECT_EQ(f.seen(), "round Ligaphase, 1. Spieltag");
  EXPECT_EQ(trimmed(f.row(6, 3, 78)), "17.09.2024  Young Boys Bern      - Aston Villa           0:3");
  EXPECT_EQ(f.mem.beeps(), 0);
  // ◄ at the first round beeps; ► the second match day; D its file.
  EXPECT_FALSE(f.at({k::kEnter, "t", k::kHome, k::kEnter, k::kLeft, k::kRight, "d", k::kEnter}));
  EXPECT_EQ(f.seen(), "round Ligaphase, 2. Spieltag");
  EXPECT_EQ(f.mem.beeps(), 1);
  const std::string day2 = f.dir.read("CLTA2024.TUR");
  EXPECT_EQ(day2.substr(0, 43), "    UEFA Champions League 2024/25\r\n\r\n    Li");
  EXPECT_NE(day2.find("    18 Spiele, 58 Tore, 3.22 Tore/Spiel\r\n"), std::string::npos) << cp437::toUtf8(day2);
  // A knockout leg goes to CLKO.
  EXPECT_FALSE(f.at({k::kEnter, "t", k::kUp, k::kEnter, "d", k::kEnter}));
  EXPECT_EQ(f.seen(), "round Halbfinale, Rückspiele");
  EXPECT_NE(f.dir.read("CLKO2024.TUR").find("    06.05.2025  Inter Mailand        - FC Barcelona          4:3\r\n"), std::string::npos) << cp437::toUtf8(f.dir.read("CLKO2024.TUR"));
}

struct Entry : ClFixture {
  Entry() { shipped("CL2024.TUR"); }
  // Eingabe, the round at `entry` of the chooser (1: the first match day), then `then`.
  bool enter(int entry, const std::vector<Key>& then) {
    std::vector<Key> path{k::kEnter, "e", k::kHome};
    path.insert(path.end(), static_cast<std::size_t>(entry - 1), k::kDown);
    path.push_back(k::kEnter);
    path.insert(path.end(), then.begin(), then.end());
    return at(path);
  }
};

TEST(ClEntry, TheFinalEnteredFivetoNilAndTheBracketNamesTheWinner) {
  Entry f;
  const std::string before = f.tournamentFile("CL2024.TUR");
  EXPECT_FALSE(f.enter(17, {"5", k::kEnter, "0", "s"}));
  EXPECT_EQ(f.seen(), "box Die Ergebnisse (Finale)|sind in DATEN/CL2024.TUR gespeichert.|Taste ...");
  const std::string after = f.tournamentFile("CL2024.TUR");
  EXPECT_NE(after.find("5,\"\",1,0,189,\"31.05.2025\",19,\"\",18,\"\",\"\",\"5:0\",\"\",\"\",0\r\n"), std::string::npos);
  // Nothing else changed in the file.
  Tournament was, now;
  std::string error;
  ASSERT_TRUE(readTournament(before, was, error));
  ASSERT_TRUE(readTournament(after, now, error));
  was.matches.back().score.fullTime = GoalPair{5, 0};
  EXPECT_EQ(now, was);
  // The file as saved: Esc from the chooser, the bracket, its final.
  EXPECT_FALSE(f.at({k::kEnter, "k", k::kEnter, "b", k::kPgDn, k::kPgDn}));
  EXPECT_NE(f.rows(4, 23).find("» Paris Saint-Germain gewinnt"), std::string::npos) << f.rows(4, 23);
}

TEST(ClEntry, RefusedScoresWriteNothingAndStayTyped) {
  struct Case {
    const char* name;
    int round;  // chooser entry: 11 Achtelfinale Hin, 12 Achtelfinale Rück
    std::vector<Key> keys;
    const char* message;
    int row;  // of the match, and the field that keeps the typed score
    int column;
    const char* typed;
  };
  const Case cases[] = {
      // Liverpool - Paris (the second match), level after extra time: the shoot-out typed 3:3.
      {"a level shoot-out", 12, {k::kDown, "e", "3", k::kEnter, "3", "s"}, "Ein Elfmeterschießen endet nicht unentschieden.", 6, 69,
       "  3:3"},
      // FC Barcelona - Benfica 3:1, the tie decided: no penalties.
      {"penalties in a decided tie", 12, {"e", "4", k::kEnter, "2", "s"}, "Elfmeterschießen nur bei Gleichstand nach Verlängerung.",
       5, 69, "  4:2"},
      // Brügge - Aston Villa 1:3 in the first leg: no extra time.
      {"extra time in a first leg", 11, {"v", "1", k::kEnter, "3", "s"}, "Keine Verlängerung im Hinspiel.", 5, 60, "  1:3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Entry f;
    const std::string before = f.tournamentFile("CL2024.TUR");
    std::vector<Key> path = c.keys;
    EXPECT_FALSE(f.enter(c.round, path));
    const std::string box = f.boxSeen(12, {"4f"});
    EXPECT_NE(box.find(c.message), std::string::npos) << box;
    EXPECT_EQ(f.tournamentFile("CL2024.TUR"), before);
    path.push_back(k::kEnter);
    EXPECT_FALSE(f.enter(c.round, path));
    EXPECT_EQ(f.row(c.row, c.column - 1, c.column + 3), c.typed);
    // Esc: the question, Verwerfen; still nothing written.
    path.push_back(k::kEsc);
    EXPECT_FALSE(f.enter(c.round, path));
    EXPECT_EQ(f.seen(), "leave");
    path.push_back("v");
    EXPECT_FALSE(f.enter(c.round, path));
    EXPECT_EQ(f.tournamentFile("CL2024.TUR"), before);
  }
}

// A group of two level on everything the results hold, so that only the coefficient
// can separate them.
std::string levelGroup() {
  Tournament t = oneGroup("UEFA-CL 2013", {{"Alpha", "Beta", "1:1", "", "", 1}, {"Beta", "Alpha", "1:1", "", "", 2}});
  addKnockout(t, "Achtelfinale", 2);
  t.title = "UEFA Champions League 2013/14";
  return tournamentFileText(t);
}

TEST(ClGroups, EntscheidStoresTheOrderInTheFileAndTheTableMarksIt) {
  ClFixture f;
  f.season("CL2013.TUR", levelGroup());
  EXPECT_FALSE(f.at({k::kEnter, "g", k::kEnter}));
  EXPECT_EQ(trimmed(f.row(12, 4, 79)), "Alpha und Beta: UEFA-Koeffizient nötig");
  EXPECT_FALSE(f.at({k::kEnter, "g", k::kEnter, "n"}));
  EXPECT_EQ(trimmed(f.row(8, 25, 58)), "[ 1. Platz: UEFA-Koeffizient ]───╖");
  EXPECT_FALSE(f.at({k::kEnter, "g", k::kEnter, "n", "2"}));
  EXPECT_EQ(f.seen(), "box Der Entscheid ist in DATEN/CL2013.TUR|gespeichert.|Taste ...");
  EXPECT_NE(f.tournamentFile("CL2013.TUR").find("\r\n1\r\n\"KOEFFIZIENT\",0,\"A\",2,2,1\r\n"), std::string::npos);
  EXPECT_FALSE(f.at({k::kEnter, "g", k::kEnter}));
  EXPECT_EQ(trimmed(f.row(5, 12, 67)), "Beta                   2   0  2  0    2:2       0     2*");
  EXPECT_EQ(trimmed(f.row(12, 4, 79)), "Beta vor Alpha: UEFA-Koeffizient");
  EXPECT_EQ(trimmed(f.row(13, 4, 79)), "* Platz durch Entscheid");
}

TEST(ClGroups, EntscheidAmongMoreTeamsThanItsPopUpHoldsSaysSoAndWritesNothing) {
  // A hand-edited file: an order of all 36 teams of the league phase stored.
  Tournament t = shippedTournament("CL2024.TUR");
  TableDecision all{DecisionKind::Lots, 0, "", {}};
  for (int team = 36; team >= 1; --team) all.order.push_back(team);
  t.decisions.push_back(all);
  ClFixture f;
  f.season("CL2024.TUR", tournamentFileText(t));
  const std::string before = f.tournamentFile("CL2024.TUR");
  EXPECT_FALSE(f.at({k::kEnter, "p", "n"}));
  EXPECT_EQ(f.seen(), "box Unter 36 Mannschaften wird hier nicht|entschieden, unter höchstens 14.|Taste ...");
  EXPECT_FALSE(f.at({k::kEnter, "p", "n", " "}));
  EXPECT_EQ(f.seen(), "table UEFA Champions League 2024/25   Ligaphase   Tabelle nach dem  8. Spieltag");
  EXPECT_EQ(f.tournamentFile("CL2024.TUR"), before);
}

TEST(ClKnockout, AuslosungPairsTheQualifiedTeamsOfARoundTheFormatLeavesToTheDraw) {
  Tournament t = oneGroup("UEFA-CL 2013", {{"Ajax", "Basel", "2:0"}, {"Basel", "Ajax", "1:1", "", "", 2}});
  addKnockout(t, "Achtelfinale", 2);
  t.title = "UEFA Champions League 2013/14";
  ClFixture f;
  f.season("CL2013.TUR", tournamentFileText(t));
  // The round has no tie yet: A, Ajax at home in the first leg, Basel.
  EXPECT_FALSE(f.at({k::kEnter, "k", k::kEnter, "a"}));
  EXPECT_EQ(f.seen(), "chooser Ajax");
  EXPECT_EQ(f.rows(5, 8, 8, 29), " Auslosung:\n Achtelfinale\n Wer spielt das erste\n Spiel zu Hause ?");
  EXPECT_FALSE(f.at({k::kEnter, "k", k::kEnter, "a", k::kEnter}));
  EXPECT_EQ(f.seen(), "chooser Basel");
  EXPECT_FALSE(f.at({k::kEnter, "k", k::kEnter, "a", k::kEnter, k::kEnter}));
  EXPECT_EQ(f.seen(), "box Die Auslosung ist in DATEN/CL2013.TUR|gespeichert.|Taste ...");
  const std::string file = f.tournamentFile("CL2013.TUR");
  EXPECT_NE(file.find("1,\"\",1,0,3,\"\",1,\"\",2,\"\",\"\",\"\",\"\",\"\",0\r\n1,\"\",2,0,4,\"\",2,\"\",1,"), std::string::npos) << file;
  EXPECT_FALSE(f.at({k::kEnter, "k", k::kEnter, "a"}));
  EXPECT_EQ(f.seen(), "box In dieser Runde ist nichts mehr|auszulosen.|Taste ...");
}

}  // namespace
}  // namespace tabulon::test
