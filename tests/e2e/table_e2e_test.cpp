// T, the league table, on a real terminal with the demo seasons: started from
// TABULON by Alt+T and by TABELLE, the 2023-24 table with Leverkusen on top, stepping
// back to match day 1, the print into DRUCKER.PRN and the file TABL2023.BL1, the way
// back to TABULON with TABELLE highlighted; and T started by hand.
#include <gtest/gtest.h>

#include <filesystem>

#include "demo_dir.h"
#include "pty_terminal.h"

namespace tabulon::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kLeverkusenFirst =
    "  1.     Bayer 04 Leverkusen   34  28  6  0   89:24    +65    90   U U S S S";

// The CP437 bytes of the line as the printer and the file get it, from column 5.
std::string cp437Line(const std::string& ascii) { return "    " + ascii + "\r\n"; }

TEST(E2eTable, AltTShowsThe2023TableStepsBackPrintsWritesAndHandsBackOnTabelle) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  fs::remove(dir.path / "DRUCKER.PRN");
  fs::remove(dir.path / "TABL2023.BL1");
  PtyTerminal t;
  termios before{};
  startAtMainMenu(t, dir, "2024-03-15", {}, &before);
  t.send(keys::alt('t'));
  ASSERT_TRUE(t.waitForText(5, 8, " TABELLE AUSGEBEN ")) << t.screenDump();
  ASSERT_TRUE(t.waitForText(5, 32, "LIGA2010.BL1")) << t.screenDump();
  EXPECT_EQ(t.text(1, 19, 18), " TABELLE AUSGEBEN ");
  EXPECT_EQ(t.text(8, 8, 21), " Datei, deren Tabelle");
  EXPECT_EQ(t.cellColours(18, 32), (CellColours{15, 1}));  // LIGA2023 preselected by the date

  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(3, 4, "1. Fußball - Bundesliga   Saison 2023/2024   Tabelle nach dem 34. Spieltag"))
      << t.screenDump();
  EXPECT_EQ(t.text(4, 4, 72), "Pl.     Gesamte Saison       Sp.  gw ue vl    Tore  Diff.  Pkt.     Form");
  EXPECT_EQ(t.text(5, 3, 76), kLeverkusenFirst) << t.screenDump();
  EXPECT_EQ(t.text(25, 2, 3), "[◄]");

  // Back to match day 1: one step with the cursor key, then Pos1.
  t.send(keys::Left);
  ASSERT_TRUE(t.waitForText(3, 49, "Tabelle nach dem 33. Spieltag")) << t.screenDump();
  t.send(keys::Home);
  ASSERT_TRUE(t.waitForText(3, 49, "Tabelle nach dem  1. Spieltag")) << t.screenDump();
  // Stuttgart beat Bochum 5:0, Bayern won 4:0 in Bremen; every team has played once.
  EXPECT_EQ(t.text(5, 3, 76), "  1.     VfB Stuttgart          1   1  0  0    5:0      +5     3           S")
      << t.screenDump();
  EXPECT_EQ(t.text(6, 3, 76), "  2.     FC Bayern München      1   1  0  0    4:0      +4     3           S")
      << t.screenDump();
  for (int r = 5; r <= 22; ++r) EXPECT_EQ(t.text(r, 34, 2), " 1") << r << t.screenDump();
  t.clearOutput();
  t.send(keys::Left);  // nothing before match day 1: the bell
  ASSERT_TRUE(t.waitForOutput("\a")) << t.screenDump();
  t.send("e");
  ASSERT_TRUE(t.waitForText(3, 49, "Tabelle nach dem 34. Spieltag")) << t.screenDump();

  // The whole table into the demo's printer file.
  t.send("r");
  ASSERT_TRUE(t.waitForScreenText("Schriftqualität Near Letter")) << t.screenDump();
  t.send("n");
  ASSERT_TRUE(t.waitForScreenText("Kein Seitenvorschub")) << t.screenDump();
  t.send("k");
  ASSERT_TRUE(t.waitFor([&] { return t.screenDump().find("Seitenvorschub") == std::string::npos; }))
      << t.screenDump();
  const std::string printed = slurp(dir.path / "DRUCKER.PRN");
  EXPECT_NE(printed.find("    1. Fu\xE1" "ball - Bundesliga   Saison 2023/2024   Tabelle nach dem 34. Spieltag\r\n\r\n"),
            std::string::npos);
  EXPECT_NE(printed.find(cp437Line(kLeverkusenFirst)), std::string::npos);
  EXPECT_EQ(occurrences(printed, "\r\n     "), 19);  // the column header and the 18 teams

  // The same lines into TABL2023.BL1, named in a message box.
  t.send("d");
  ASSERT_TRUE(t.waitForScreenText("Textdatei TABL2023.BL1")) << t.screenDump();
  t.send("x");
  ASSERT_TRUE(t.waitFor([&] { return t.screenDump().find("Textdatei") == std::string::npos; })) << t.screenDump();
  const std::string file = slurp(dir.path / "TABL2023.BL1");
  EXPECT_EQ(printed.substr(printed.size() - file.size()), file);

  // " Menü ": TABULON's main menu, on TABELLE although Alt+T came from ERGEBNISSE.
  t.send("m");
  ASSERT_TRUE(t.waitForText(1, 43, "[TABELLE]")) << t.screenDump();
  t.send(keys::AltX);
  expectEnd(t, before, 0);
}

TEST(E2eTable, TabelleShowsThePartlyPlayed2025SeasonAndEscHandsBack) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  PtyTerminal t;
  startAtMainMenu(t, dir, "2025-11-01");
  t.send("t");  // the menu TABELLE by its hotkey
  ASSERT_TRUE(t.waitForText(5, 8, " TABELLE AUSGEBEN ")) << t.screenDump();
  ASSERT_TRUE(t.waitForText(5, 45, "LIGA2025.BL1")) << t.screenDump();
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(3, 4, "1. Fußball - Bundesliga   Saison 2025/2026   Tabelle nach dem ")) << t.screenDump();
  EXPECT_EQ(t.screenDump().find("FEHLER"), std::string::npos);
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(1, 43, "[TABELLE]")) << t.screenDump();
  t.send(keys::AltX);
  ASSERT_TRUE(t.waitExit());
}

TEST(E2eTable, TStartedByHandShowsTheStartGuard) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  PtyTerminal t;
  const termios before = t.start(binPath("T"), dir.options());
  ASSERT_TRUE(t.waitForText(10, 30, " Kein Startfile !! ")) << t.screenDump();
  EXPECT_EQ(t.text(13, 30, 31), " Programmstart mit TABULON.EXE ");
  t.send("x");
  expectEnd(t, before, 0);
  EXPECT_FALSE(fs::exists(dir.path / "TABL2023.BL1"));
}

}  // namespace
}  // namespace tabulon::e2e
