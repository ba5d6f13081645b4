#include "table/t_program.h"

#include <gtest/gtest.h>

#include <functional>

#include "table/t_fixture.h"

namespace tabulon {
namespace {

using test::TFixture;
namespace k = keys;

struct LeaveCase {
  std::string what;
  std::vector<Key> keys;
};

TEST(TableProgram, LeavingTRedrawsTheDesktopAndHandsBackWithTabelleHighlighted) {
  const std::vector<LeaveCase> cases = {
      {"Esc in the season list", {k::kEsc}},
      {"Menü", {k::kEnter, "m"}},
      {"Esc in the table", {k::kEnter, k::kEsc}},
      {"Laden, then Esc in the list", {k::kEnter, "l", k::kEsc}},
  };
  for (const auto& c : cases) {
    TFixture f;
    f.season("LIGA1995.BL1", test::fourClubs());
    f.mem.console.print(1, 19, " TABELLE AUSGEBEN ", 0x17);
    f.mem.keys(c.keys);
    // Alt+T in the launcher while ERGEBNISSE was highlighted.
    HandoverBlock block = f.ctx.block;
    block.menuChoice = 2;
    block.helpTopic = "erg";
    try {
      runTable(f.plat, block, f.dir.path());
      ADD_FAILURE() << c.what << ": no switch";
    } catch (const SwitchRequested& s) {
      EXPECT_EQ(s.program, "TABULON") << c.what;
      const auto back = decodeBlock(s.blockBytes);
      ASSERT_TRUE(back) << c.what;
      EXPECT_EQ(back->menuChoice, 3) << c.what;
      EXPECT_EQ(back->moduleCode, 3100) << c.what;
      Console shown;
      shown.setCells(s.cells);
      EXPECT_EQ(test::rowText(shown, 1, 19, 36), " TABELLE AUSGEBEN ") << c.what;
      for (int r : {2, 12, 24}) EXPECT_EQ(test::rowText(shown, r), test::desktopRow()) << c.what << " row " << r;
    }
    EXPECT_TRUE(f.mem.scriptEmpty()) << c.what;
  }
}

TEST(TableProgram, TheSeasonListAsksForTheTableAndShowsTheHelpOnTab) {
  TFixture f;
  for (int y : {1994, 1995, 1996}) f.season("LIGA" + std::to_string(y) + ".BL1");
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.row(5, 8, 25), " TABELLE AUSGEBEN ");
  EXPECT_EQ(f.row(7, 8, 28) + "|" + f.row(8, 8, 28) + "|" + f.row(9, 8, 28) + "|" + f.row(10, 8, 28),
            " Bitte wählen Sie die| Datei, deren Tabelle| ausgegeben werden   | soll.               ");
  EXPECT_EQ(f.highlighted(), 2);  // 15 March 1996: the season 1995/1996 runs
  EXPECT_EQ(f.ctx.block.helpTopic, "tab");
}

TEST(TableProgram, LadenShowsTheListAgainAndEndsTheAutomaticLoad) {
  TFixture f;
  f.ctx.block.configNumbers[8] = 1;
  f.season("LIGA1995.BL1", test::fourClubs());
  f.season("LIGA1996.BL1", test::fourTeams());
  f.mem.keys({"l", k::kDown, k::kEnter});
  const auto seen = f.trace();
  EXPECT_EQ(seen, (std::vector<std::string>{"table Tabelle nach dem  4. Spieltag", "list 1", "list 2",
                                            "table Tabelle vor dem  1. Spieltag"}));
  EXPECT_FALSE(f.table.startFlag);
}

TEST(TableProgram, LadenComesBackToTheListOnTheSeasonJustShown) {
  TFixture f;
  for (int y : {1994, 1995, 1996}) f.season("LIGA" + std::to_string(y) + ".BL1", test::fourClubs());
  // 15 March 1996 preselects entry 2; the user shows entry 3, then " Laden ".
  f.mem.keys({k::kDown, k::kEnter, "l"});
  const auto seen = f.trace();
  EXPECT_EQ(seen, (std::vector<std::string>{"list 2", "list 3", "table Tabelle nach dem  4. Spieltag", "list 3"}));
}

TEST(TableProgram, AnIncompleteSeasonIsRefusedAndTheListStays) {
  TFixture f;
  test::SeasonText text = test::fourClubs();
  text.dates[2] = "1.9.2023";
  f.season("LIGA1995.BL1", text);
  f.mem.keys({k::kEnter, "x"});
  const auto seen = f.trace();
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "list 1",
                      "box Keine Ausgabe möglich, da Spieltage u/o|Spielpaarungen noch nicht komplett sind!|"
                      "Ergänzen unter SAISONDATEI. Taste ...",
                      "list 1"}));
}

TEST(TableProgram, AnUnexpectedFailureShowsItsNumberAndReturnsToTabulon) {
  struct Case {
    std::string what;
    std::function<void(TFixture&)> setUp;
    std::vector<Key> keys;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no DATEN directory", [](TFixture& f) { std::filesystem::remove_all(f.dir.path() / "DATEN"); }, {"x"},
       "box FEHLER NR.  76||Taste ..."},
      {"the paper runs out while printing",
       [](TFixture& f) {
         f.season("LIGA1995.BL1", test::fourClubs());
         f.usePrinter();
         f.mem.printer.failWritesWith = 27;
       },
       {k::kEnter, "r", "n", "x"},
       "box FEHLER NR.  27|PAPIER ZU ENDE !!|Taste ..."},
  };
  for (const auto& c : cases) {
    TFixture f;
    c.setUp(f);
    f.mem.keys(c.keys);
    std::vector<std::string> seen;
    f.mem.onInput = [&] { seen.push_back(f.seen()); };
    const auto s = f.run();
    ASSERT_TRUE(s) << c.what;
    EXPECT_EQ(s->program, "TABULON") << c.what;
    ASSERT_FALSE(seen.empty()) << c.what;
    EXPECT_EQ(seen.back(), c.message) << c.what;
    EXPECT_EQ(f.row(13), test::desktopRow()) << c.what;
    EXPECT_FALSE(f.ctx.printer.channel) << c.what;
  }
}

TEST(TableProgram, StartedByHandTStopsAtTheStartGuard) {
  test::Fixture f{HandoverBlock{}};
  f.mem.key("x");
  std::string guard;
  f.mem.onInput = [&] { guard = f.row(10, 30, 48) + "|" + f.row(13, 30, 60); };
  EXPECT_EQ(runTable(f.plat, HandoverBlock{}, f.dir.path()).status, 0);
  EXPECT_EQ(guard, " Kein Startfile !! | Programmstart mit TABULON.EXE ");
  EXPECT_TRUE(f.mem.scriptEmpty());
  EXPECT_EQ(f.attrs(10, 30, 30), "1e");  // cleared in yellow on blue
}

}  // namespace
}  // namespace tabulon
