#include "world_cup/wm_program.h"

#include <gtest/gtest.h>

#include <tuple>

#include "season/tournament_file.h"
#include "support/golden_file.h"
#include "support/golden_screen.h"
#include "support/tournament_model.h"
#include "world_cup/wm_fixture.h"
#include "world_cup/world_cup_menu.h"

namespace tabulon {
namespace {

using test::WMFixture;
namespace k = keys;

// WM with the shipped 1966, 1974 and 2026 in DATEN: the list preselects 2026.
struct ShippedFixture : WMFixture {
  ShippedFixture() {
    for (const char* name : {"WM1966.TUR", "WM1974.TUR", "WM2026.TUR"}) worldCup(name);
    usePrinter();
  }
};

TEST(WMProgram, LeavingHandsBackToTabulonWithItsMenuAsItWasAndNoPopUpToReopen) {
  const std::vector<std::pair<std::string, std::vector<Key>>> cases = {
      {"Esc in the list", {k::kEsc}},
      {"Beenden", {k::kEnter, "b"}},
      {"Esc in the menu, Esc in the list", {k::kEnter, k::kEsc, k::kEsc}},
      {"Laden, then Esc in the list", {k::kEnter, "l", k::kEsc}},
  };
  for (const auto& [what, keys] : cases) {
    SCOPED_TRACE(what);
    ShippedFixture f;
    f.ctx.block.moduleCode = 52;  // IP ran before, from EXTRA
    f.mem.keys(keys);
    const auto s = f.run();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->program, "TABULON");
    const auto back = decodeBlock(s->blockBytes);
    EXPECT_EQ(back->menuChoice, 2);
    EXPECT_EQ(back->moduleCode, 0);
    Console shown;
    shown.setCells(s->cells);
    EXPECT_EQ(test::rowText(shown, 1, 19, 46), " FUSSBALL-WELTMEISTERSCHAFT ");
    for (int r : {2, 12, 24}) EXPECT_EQ(test::rowText(shown, r), test::desktopRow()) << r;
    EXPECT_TRUE(f.mem.scriptEmpty());
    EXPECT_EQ(f.mem.beeps(), 0);
  }
}

TEST(WMProgram, TheListOffersTheWorldCupsNewestFirstAndTheMenuWhatTheFormatHas) {
  ShippedFixture f;
  f.worldCup("LIGA2025.BL1", "kein Turnier");
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.row(5, 8, 20), " FUSSBALL-WM ");
  EXPECT_EQ(f.row(5, 32, 43) + f.row(6, 32, 43) + f.row(7, 32, 43), "WM1966.TUR  WM1974.TUR  WM2026.TUR  ");
  EXPECT_EQ(f.highlighted(), 3);
  EXPECT_EQ(f.ctx.block.helpTopic, "wm");
  f.mem.key(k::kEnter);
  EXPECT_FALSE(f.run());
  // The title leaves the frame's corner standing.
  EXPECT_EQ(f.text(6, 38, 59), "┌─[ Fußball-WM 2026 ]╖");
  std::string items;
  for (int r = 7; r <= 15; ++r) items += test::trimmed(f.row(r, 40, 57)) + "|";
  EXPECT_EQ(items, "Gruppen|GruppenDritte|Spielplan|K.-o.-Runde|Torschützen|Eingabe|Neu|Laden|Beenden|");

  // Every era's menu from its own file: thirds only where they go on, the second stage
  // or the final round where there is one.
  const std::vector<std::pair<const char*, std::string>> eras = {
      {"WM1930.TUR", "Gruppen|Spielplan|K.-o.-Runde|Torschützen|Eingabe|Neu|Laden|Beenden|"},
      {"WM1934.TUR", "Spielplan|K.-o.-Runde|Torschützen|Eingabe|Neu|Laden|Beenden|"},
      {"WM1950.TUR", "Gruppen|Finalrunde|Spielplan|Torschützen|Eingabe|Neu|Laden|Beenden|"},
      {"WM1974.TUR", "Gruppen|Zweite Finalrunde|Spielplan|K.-o.-Runde|Torschützen|Eingabe|Neu|Laden|Beenden|"},
      {"WM1990.TUR", "Gruppen|GruppenDritte|Spielplan|K.-o.-Runde|Torschützen|Eingabe|Neu|Laden|Beenden|"},
      {"WM2022.TUR", "Gruppen|Spielplan|K.-o.-Runde|Torschützen|Eingabe|Neu|Laden|Beenden|"},
  };
  for (const auto& [file, expected] : eras) {
    Tournament t;
    std::string why;
    ASSERT_TRUE(readTournament(test::shippedWorldCup(file), t, why)) << file << why;
    std::string menu;
    for (const WorldCupMenuEntry& e : worldCupMenu(t)) menu += test::trimmed(e.text.substr(1)) + "|";
    EXPECT_EQ(menu, expected) << file;
  }
}

// 2026: the twelve groups as they ended, in a grid of three rows of four; the cursor
// keys choose one, Enter opens it, Esc goes back to the grid and on to the menu.
TEST(WMGroups, TheOverviewOf2026ShowsTwelveGroupsAndOpensTheOneChosen) {
  ShippedFixture f;
  f.mem.keys({k::kEnter, "g"});
  EXPECT_FALSE(f.run());
  EXPECT_TRUE(test::matchesGoldenScreen(f.mem.console, "wm_groups_2026"));
  EXPECT_EQ(f.ctx.block.helpTopic, "wmgruppen");
  EXPECT_EQ(f.text(5, 3, 21) + "|" + f.text(6, 3, 21), "Gruppe A|1 Mexiko         9");
  f.mem.keys({k::kEnter, "g", k::kDown, k::kEnter});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.text(3, 4, 60), "Fußball-WM 2026   Vorrunde, Gruppe E   Abschluss");
  EXPECT_EQ(f.text(5, 3, 70), "1.  Deutschland            3    2  0  1    10:4      +6     6");
  EXPECT_EQ(f.text(6, 3, 70), "2.  Elfenbeinküste         3    2  0  1     4:2      +2     6");
  EXPECT_EQ(f.ctx.block.helpTopic, "wmgruppe");
  // Back to the grid, and a click on group L.
  f.mem.keys({k::kEnter, "g", k::kDown, k::kEnter, k::kEsc});
  f.mem.click(19, 65);
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.text(3, 4, 60), "Fußball-WM 2026   Vorrunde, Gruppe L   Abschluss");
  EXPECT_EQ(f.mem.beeps(), 0);
}

// The two-points era with goal average (1966) and a second group stage (1974): the
// table after each match day, its matches, and why a place is where it is.
TEST(WMGroups, GoalAverageOf1966AndTheSecondGroupStageOf1974WithTheirReasons) {
  ShippedFixture f;
  // 1966, group 2 after its last match day, then back to the first.
  f.mem.keys({k::kHome, k::kEnter, "g", k::kRight, k::kEnter});
  EXPECT_FALSE(f.run());
  EXPECT_TRUE(test::matchesGoldenScreen(f.mem.console, "wm_group_1966"));
  EXPECT_EQ(f.text(4, 3, 70), "Pl.  Mannschaft           Sp.    g  u  v    Tore  Quot.  Pkt.");
  EXPECT_EQ(f.text(5, 3, 70), "1.  BR Deutschland         3    2  1  0     7:1   7,000     5");
  EXPECT_EQ(f.text(6, 3, 70), "2.  Argentinien            3    2  1  0     4:1   4,000     5");
  EXPECT_EQ(f.text(17, 4, 70), "BR Deutschland vor Argentinien: Torquotient 7,000:4,000");
  f.mem.keys({k::kHome, k::kEnter, "g", k::kRight, k::kEnter, "o"});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.text(3, 4, 70), "Fußball-WM 1966   Vorrunde, Gruppe 2   nach dem  1. Spieltag");
  EXPECT_EQ(f.text(5, 3, 70), "1.  BR Deutschland         1    1  0  0     5:0       -     2");
  EXPECT_EQ(f.attrs(12, 8, 8), "78");  // a later match day's match in dark grey, without score
  EXPECT_EQ(f.text(12, 60, 78), "-:-");

  // 1974: the menu's Zweite Finalrunde, group B, one step back to match day 2.
  test::WMFixture g;
  g.worldCup("WM1974.TUR");
  g.mem.keys({k::kEnter, "f", k::kRight, k::kEnter, k::kLeft});
  EXPECT_FALSE(g.run());
  EXPECT_EQ(g.text(3, 4, 78), "Fußball-WM 1974   Zweite Finalrunde, Gruppe B   nach dem  2. Spieltag");
  EXPECT_EQ(g.text(5, 3, 70), "1.  BR Deutschland         2    2  0  0     6:2      +4     4");
  EXPECT_EQ(g.text(6, 3, 70), "2.  Polen                  2    2  0  0     3:1      +2     4");
  EXPECT_EQ(g.text(17, 4, 70), "BR Deutschland vor Polen: Tordifferenz +4:+2");
  EXPECT_EQ(g.ctx.block.helpTopic, "wmgruppe");
}

// 2026: the eight best thirds (B, D, E, F, I, J, K, L) above the cut and whom each
// meets in the round of 32 by FIFA's table; the print and the file take the same lines
// and the reasons.
TEST(WMThirds, TheEightBestThirdsOf2026AndTheirOpponentsOnScreenPrinterAndFile) {
  ShippedFixture f;
  f.mem.keys({k::kEnter, "d"});
  EXPECT_FALSE(f.run());
  EXPECT_TRUE(test::matchesGoldenScreen(f.mem.console, "wm_thirds_2026"));
  EXPECT_EQ(f.text(19, 4, 70), "Weiter sind die Dritten der Gruppen B D E F I J K L.");
  EXPECT_EQ(f.text(23, 4, 40), "1E Deutschland    - 3D Paraguay");
  std::string greens;
  for (int r = 5; r <= 17; ++r)
    if (f.attrs(r, 5, 5) == "2f") greens += f.text(r, 5, 5);
  EXPECT_EQ(greens, "KFELBJDI");
  EXPECT_EQ(f.ctx.block.helpTopic, "wmdritte");

  f.mem.keys({k::kEnter, "d", "r", "n", "k", "d", k::kEnter});
  EXPECT_FALSE(f.run());
  ASSERT_EQ(f.mem.printer.jobs.size(), 1u);
  const std::string printed = f.mem.printer.jobs[0].bytes;
  EXPECT_NE(printed.find("    Weiter sind die Dritten der Gruppen B D E F I J K L.\r\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("    Schweden vor Ecuador: Tore 7:2\r\n"), std::string::npos);
  const std::string file = f.dir.read("WMGR2026.TUR");
  EXPECT_TRUE(test::matchesGoldenFile(file, "wmgr_thirds_2026.txt"));
}

// On a printer that makes pages of 58 lines (a text queue), the overview of 2026 starts a
// new page before a group that would not fit whole: three groups a page.
TEST(WMGroups, TheOverviewOnPagesSplitsNoGroup) {
  ShippedFixture f;
  f.mem.printer.pageLines["LPT1"] = 58;
  f.mem.keys({k::kEnter, "g", "r", "n", "k"});
  EXPECT_FALSE(f.run());
  const std::string printed = f.mem.printer.printed("LPT1");
  std::vector<std::string> after;
  for (std::size_t at = printed.find('\f'); at != std::string::npos; at = printed.find('\f', at + 1))
    after.push_back(printed.substr(at + 1, printed.find("\r\n", at) - at - 1));
  EXPECT_EQ(after, (std::vector<std::string>{"    Vorrunde, Gruppe D", "    Vorrunde, Gruppe G", "    Vorrunde, Gruppe J"}));
  // A device or file gets the lines as they are.
  ShippedFixture g;
  g.mem.keys({k::kEnter, "g", "r", "n", "k"});
  EXPECT_FALSE(g.run());
  EXPECT_EQ(g.mem.printer.printed("LPT1").find('\f'), std::string::npos);
  std::string withoutBreaks = printed;
  std::erase(withoutBreaks, '\f');
  EXPECT_EQ(g.mem.printer.printed("LPT1"), withoutBreaks);
}

// The bracket and the rounds of 2026 on pages of 60 and of 66 lines: the heading of the
// quarter-finals or of the semi-finals would end a page, its first match on the next;
// it starts the next page with it. A device gets the same lines without the breaks.
TEST(WMKnockout, OnPagesARoundsHeadingStaysWithItsFirstMatch) {
  ShippedFixture device;
  device.mem.keys({k::kEnter, "k", "r", "n", "k"});
  EXPECT_FALSE(device.run());
  for (const auto& [page, heading] : {std::pair{60, "Viertelfinale"}, std::pair{66, "Halbfinale"}}) {
    ShippedFixture f;
    f.mem.printer.pageLines["LPT1"] = page;
    f.mem.keys({k::kEnter, "k", "r", "n", "k"});
    EXPECT_FALSE(f.run());
    std::string printed = f.mem.printer.printed("LPT1");
    EXPECT_NE(printed.find(std::string("\f    ") + heading + "\r\n\r\n    Spiel "), std::string::npos) << page;
    std::erase(printed, '\f');
    EXPECT_EQ(printed, device.mem.printer.printed("LPT1"));
  }
}

// 1954 played extra time in the groups and 1958 in its play-offs: the score after 90
// minutes, after extra time and "n.V." fit the screen beside the pairing.
TEST(WMGroups, AGroupMatchWithExtraTimeShowsItsWholeScore) {
  for (const auto& [file, row, expected] :
       {std::tuple{"WM1954.TUR", 12, "2. Sp.  19.06.1954  Brasilien - Jugoslawien                  1:1 1:1 n.V."},
        std::tuple{"WM1958.TUR", 16, "Entsch.  17.06.1958  Nordirland - Tschechoslowakei            1:1 2:1 n.V."}}) {
    WMFixture f;
    f.worldCup(file);
    f.mem.keys({k::kEnter, "g", k::kEnter});
    EXPECT_FALSE(f.run());
    EXPECT_EQ(f.text(row, 2, 79), expected) << f.screen();
    EXPECT_EQ(f.text(row - 1, 62, 79), file == std::string("WM1954.TUR") ? "1:0" : "6:1");  // the others keep their column
  }
}

// Three teams level on points and goals, apart only by their matches against each
// other: the reason between the two with names of 20 characters is 84 long, too long
// for paper and file. On screen, printer and in the files it wraps at a blank, the
// rest under the reason's text; no line passes 80 columns.
TEST(WMGroups, AReasonNamingTwoLongNamesWrapsWithinEightyColumns) {
  const std::string kongo = "Demokrat. Rep. Kongo", emirate = "Vereinigte Arab. Em.";
  Tournament t = test::oneGroup("FIFA-WM 2018", {{kongo, "Chile", "2:0", "", "", 1},
                                                 {emirate, "Peru", "3:1", "", "", 1},
                                                 {"Chile", emirate, "1:0", "", "", 2},
                                                 {kongo, "Peru", "2:1", "", "", 2},
                                                 {emirate, kongo, "1:0", "", "", 3},
                                                 {"Chile", "Peru", "3:0", "", "", 3}});
  t.title = "Test";
  for (TournamentMatch& m : t.matches) m.group = "A", m.date = "20.06.2018";
  const std::string first = kongo + " vor " + emirate + ": direkter Vergleich,";
  WMFixture f;
  f.usePrinter();
  f.worldCup("WM2018.TUR", tournamentFileText(t));
  f.mem.keys({k::kEnter, "g", k::kEnter});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.text(17, 4, 79), first) << f.screen();
  EXPECT_EQ(test::trimmed(f.row(18, 4, 79)), "  Tordifferenz +1:0");
  f.mem.keys({k::kEnter, "g", k::kEnter, "r", "n", "k", "d", k::kEnter, k::kEsc, "r", "n", "k", "d", k::kEnter});
  EXPECT_FALSE(f.run());
  ASSERT_EQ(f.mem.printer.jobs.size(), 2u);
  const std::vector<std::string> outputs{f.mem.printer.jobs[0].bytes, f.mem.printer.jobs[1].bytes,
                                         f.dir.read("WMGR2018.TUR")};
  for (const std::string& out : outputs) {
    const std::string margin = &out == &outputs.back() ? "" : "    ";
    EXPECT_NE(out.find("\r\n" + margin + "  " + first + "\r\n" + margin + "    Tordifferenz +1:0\r\n"), std::string::npos) << out;
    for (std::size_t at = 0, end; (end = out.find("\r\n", at)) != std::string::npos; at = end + 2)
      EXPECT_LE(end - at, 80u) << out.substr(at, end - at);
  }
}

// 1990 as the demo ships it: every group is over, but Ireland and the Netherlands
// share places 2 and 3 of group F until the lots are entered there.
TEST(WMThirds, The1990ThirdsWaitForTheLotsOfGroupF) {
  WMFixture f;
  f.worldCup("WM1990.TUR");
  f.mem.keys({k::kEnter, "d"});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.text(7, 4, 70), "F   3.  Niederlande            3    0  3  0     2:2       0     3");
  EXPECT_EQ(f.text(12, 4, 70), "Gruppe F: Irland und Niederlande: Losentscheid nötig") << f.screen();
  EXPECT_EQ(f.attrs(12, 4, 4), "74");  // in red, as what is pending
  EXPECT_EQ(f.text(14, 4, 70), "Vorläufig: es fehlt noch ein Entscheid.");
}

// The scorers of 2026 from the file's goals, own goals apart, penalties shown; the
// file WMTS2026.TUR in UTF-8 where KONFIG.DAT entry 10 says so.
TEST(WMScorers, TheScorersOf2026ScrollAndGoToTheFileInTheCodeOfEntryTen) {
  ShippedFixture f;
  f.ctx.block.configNumbers[10] = 1;
  f.mem.keys({k::kEnter, "t"});
  EXPECT_FALSE(f.run());
  EXPECT_TRUE(test::matchesGoldenScreen(f.mem.console, "wm_scorers_2026"));
  EXPECT_EQ(f.text(5, 3, 70), "1.  Kylian Mbappé              Frankreich             10     1");
  EXPECT_EQ(f.ctx.block.helpTopic, "wmtore");
  f.mem.keys({k::kEnter, "t", k::kEnd, k::kDown});  // End shows the last lines; one more down beeps
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.mem.beeps(), 1);
  EXPECT_EQ(f.text(23, 3, 40).rfind("Tore: ", 0), 0u) << f.text(23);
  f.mem.keys({k::kEnter, "t", "d", k::kEnter});
  EXPECT_FALSE(f.run());
  const std::string file = f.dir.read("WMTS2026.TUR");
  EXPECT_EQ(file.rfind("Fußball-WM 2026   Torschützen\r\n\r\n Pl.  Spieler", 0), 0u) << file.substr(0, 200);
  EXPECT_NE(file.find("\r\n  1.  Kylian Mbappé              Frankreich             10     1\r\n"), std::string::npos);
}

// 2018, group H: Japan and Senegal level on everything the results hold. The table
// says so; " Entscheid " takes their fair-play points into the file, and Japan is
// second by -4 against -6.
TEST(WMDecisions, FairPlayPointsPutJapanBeforeSenegalIn2018) {
  Tournament t = test::oneGroup("FIFA-WM 2018", {{"Kolumbien", "Japan", "1:2", "", "", 1},
                                                 {"Polen", "Senegal", "1:2", "", "", 1},
                                                 {"Japan", "Senegal", "2:2", "", "", 2},
                                                 {"Polen", "Kolumbien", "0:3", "", "", 2},
                                                 {"Japan", "Polen", "0:1", "", "", 3},
                                                 {"Senegal", "Kolumbien", "0:1", "", "", 3}});
  t.title = cp437::fromUtf8("Fußball-WM 2018");
  t.stages[0].name = "Vorrunde";
  t.stages[0].groups[0].name = "H";
  for (TournamentMatch& m : t.matches) m.group = "H", m.date = "19.06.2018";
  test::WMFixture f;
  f.worldCup("WM2018.TUR", tournamentFileText(t));
  f.mem.keys({k::kEnter, "g", k::kEnter});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.text(6, 3, 70), "2.  Japan                  3    1  1  1     4:4       0     4");
  EXPECT_EQ(f.text(7, 3, 70), "Senegal                3    1  1  1     4:4       0     4");
  EXPECT_EQ(f.text(17, 4, 70), "Japan und Senegal: Fair-Play-Wertung nötig") << f.screen();
  EXPECT_EQ(f.attrs(17, 4, 4), "74");

  // The box asks for each team's points, the field at the end of its first line.
  f.mem.keys({k::kEnter, "g", k::kEnter, "n"});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.text(11, 18, 63), "Fair-Play-Punkte von Japan:  -_") << f.screen();
  EXPECT_EQ(f.text(12, 18, 63), "Gelb -1, Gelb-Rot -3, Rot -4, Gelb und Rot -5");
  EXPECT_EQ(f.attrs(11, 18, 18), "1e");

  f.mem.keys({k::kEnter, "g", k::kEnter, "n", "4", k::kEnter, "6", k::kEnter});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.text(6, 3, 70), "2.  Japan                  3    1  1  1     4:4       0     4*");
  EXPECT_EQ(f.text(7, 3, 70), "3.  Senegal                3    1  1  1     4:4       0     4*");
  EXPECT_EQ(f.text(17, 4, 70), "Japan vor Senegal: Fair-Play-Punkte -4:-6");
  Tournament saved;
  std::string why;
  ASSERT_TRUE(readTournament(f.dir.read("DATEN/WM2018.TUR"), saved, why)) << why;
  EXPECT_EQ(saved.fairPlayPoints, (std::vector<TeamValue>{{test::teamNumber(t, "Japan"), -4},
                                                          {test::teamNumber(t, "Senegal"), -6}}));
  EXPECT_EQ(f.mem.beeps(), 0);

  // A second Entscheid has nothing left to decide: the beep and the message that says
  // so, as CL's; nothing written.
  const std::string before = f.dir.read("DATEN/WM2018.TUR");
  std::vector<std::string> boxes;
  f.record(boxes, [&f] { return f.boxSeen(); });
  f.mem.keys({k::kEnter, "g", k::kEnter, "n"});
  EXPECT_FALSE(f.run());
  f.mem.onInput = {};
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "box Hier ist nichts zu entscheiden: die Ergebnisse|ordnen die Tabelle.|Taste ...");
  EXPECT_EQ(f.mem.beeps(), 1);
  EXPECT_EQ(f.dir.read("DATEN/WM2018.TUR"), before);
}

// Level on everything with no fair play in the era (1974's group rule ends in lots):
// the user draws the order, the table marks it.
TEST(WMDecisions, LotsAreDrawnByTheUserAndStoredInTheFile) {
  Tournament t = test::oneGroup("FIFA-WM 1974", {{"Italien", "Polen", "1:1", "", "", 1},
                                                 {"Haiti", "Argentinien", "0:2", "", "", 1},
                                                 {"Italien", "Haiti", "2:0", "", "", 2},
                                                 {"Polen", "Argentinien", "2:0", "", "", 2},
                                                 {"Italien", "Argentinien", "0:0", "", "", 3},
                                                 {"Polen", "Haiti", "0:0", "", "", 3}});
  t.title = "Test";
  for (TournamentMatch& m : t.matches) m.group = "A";
  test::WMFixture f;
  f.worldCup("WM1974.TUR", tournamentFileText(t));
  f.mem.keys({k::kEnter, "g", k::kEnter});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.text(17, 4, 70), "Italien und Polen: Losentscheid nötig") << f.screen();
  f.mem.keys({k::kEnter, "g", k::kEnter, "n", "2"});  // Polen drawn first
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.text(5, 3, 30), "1.  Polen");
  EXPECT_EQ(f.text(6, 3, 30), "2.  Italien");
  EXPECT_EQ(f.text(17, 4, 70), "* Polen vor Italien: Los");
  Tournament saved;
  std::string why;
  ASSERT_TRUE(readTournament(f.dir.read("DATEN/WM1974.TUR"), saved, why)) << why;
  ASSERT_EQ(saved.decisions.size(), 1u);
  EXPECT_EQ(saved.decisions[0].order, (std::vector<int>{test::teamNumber(t, "Polen"), test::teamNumber(t, "Italien")}));
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

// 2026 from the demo: the schedule names match 74 with the winner of group E against
// the third FIFA's table gives it, and the bracket ends with Spain; both in their files.
TEST(WMKnockout, TheScheduleAndTheBracketOf2026OnScreenAndInTheirFiles) {
  ShippedFixture f;
  f.mem.keys({k::kEnter, "s", "d", k::kEnter, "m", "k", "d", k::kEnter});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.ctx.block.helpTopic, "wmko");
  const std::string schedule = f.dir.read("WMSP2026.TUR");
  const std::size_t at = schedule.find("\r\n 74 29.06.2026");
  ASSERT_NE(at, std::string::npos) << schedule;
  const std::string line74 = schedule.substr(at + 2, schedule.find("\r\n", at + 2) - at - 2);
  EXPECT_NE(line74.find("Deutschland"), std::string::npos) << line74;
  EXPECT_NE(line74.find("Paraguay"), std::string::npos) << line74;
  const std::string bracket = f.dir.read("WMKO2026.TUR");
  EXPECT_EQ(bracket.rfind("Fu\xE1" "ball-WM 2026   K.-o.-Runde\r\n", 0), 0u);
  EXPECT_NE(bracket.find("Spanien"), std::string::npos);
  EXPECT_EQ(f.mem.beeps(), 0);
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

// What every screen of 2026 writes into its text file, beside the screen of the bracket:
// the overview of the groups, a group, the bracket with the ties, the scorers.
TEST(WMGolden, TheBracketScreenAndTheFilesOfTheOverviewAGroupTheBracketAndTheScorers) {
  ShippedFixture f;
  f.mem.keys({k::kEnter, "k"});
  EXPECT_FALSE(f.run());
  EXPECT_TRUE(test::matchesGoldenScreen(f.mem.console, "wm_bracket_2026"));

  const std::vector<std::tuple<const char*, std::vector<Key>, const char*, const char*>> files = {
      {"the overview of the groups", {k::kEnter, "g", "d", k::kEnter}, "WMGR2026.TUR", "wmgr_groups_2026.txt"},
      {"group E", {k::kEnter, "g", k::kDown, k::kEnter, "d", k::kEnter}, "WMGR2026.TUR", "wmgr_group_e_2026.txt"},
      {"the bracket", {k::kEnter, "k", "d", k::kEnter}, "WMKO2026.TUR", "wmko_2026.txt"},
      {"the scorers", {k::kEnter, "t", "d", k::kEnter}, "WMTS2026.TUR", "wmts_2026.txt"},
  };
  for (const auto& [what, keys, file, golden] : files) {
    SCOPED_TRACE(what);
    ShippedFixture g;
    g.mem.keys(keys);
    EXPECT_FALSE(g.run());
    EXPECT_TRUE(test::matchesGoldenFile(g.dir.read(file), golden));
    EXPECT_EQ(g.mem.beeps(), 0);
  }
}

}  // namespace
}  // namespace tabulon
