// SS and GS, the statistics, on a real terminal with the demo seasons: started from
// TABULON's STATISTIK menu, their first screens, and the way back to TABULON with
// STATISTIK highlighted.
#include <gtest/gtest.h>

#include <filesystem>

#include "demo_dir.h"
#include "pty_terminal.h"

namespace tabulon::e2e {
namespace {

// Every screen is waited for before the next key goes out; the EXPECT checks that follow read the
// screen as it stands without pumping further.
TEST(E2eStatistics, SaisonstatistikShowsThe2023RecordsAndLeverkusensCurveAndHandsBack) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  PtyTerminal t;
  termios before{};
  startAtMainMenu(t, dir, "2024-03-15", {}, &before);
  t.send("a");
  ASSERT_TRUE(t.waitForScreenText("SAISONSTATISTIK")) << t.screenDump();
  t.send("s");
  ASSERT_TRUE(t.waitForText(5, 8, " SAISONSTATISTIK ")) << t.screenDump();
  // Seasons take one row apiece from row 5, so LIGA2010 here puts LIGA2023 on row 18.
  ASSERT_TRUE(t.waitForText(5, 32, "LIGA2010.BL1")) << t.screenDump();
  t.send(keys::Enter);  // LIGA2023 preselected by the date
  ASSERT_TRUE(t.waitForText(3, 4, "1. Fußball - Bundesliga   Saison 2023/2024   Rekorde nach dem 34. Spieltag"))
      << t.screenDump();
  EXPECT_EQ(t.text(5, 3, 76), " Höchster Heimsieg        8:0   9. SpTg  FC Bayern München - SV Darmstadt 98");
  t.send("k");
  // The needle stops at the hyphen because waitForScreenText matches within a single row and the
  // sentence wraps there.
  ASSERT_TRUE(t.waitForScreenText("Tabellenverlauf ge-")) << t.screenDump();
  // Four steps down from the first team reach the fifth: 1 + 4 = 5.
  for (int i = 0; i < 4; ++i) t.send(keys::Down);
  t.send(keys::Enter);  // Leverkusen, 5th
  ASSERT_TRUE(t.waitForScreenText("schaft zum Vergleich?")) << t.screenDump();
  // Esc declines a second team for comparison; it leads on to the curve of Leverkusen alone, not
  // back to the records.
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(3, 4, "1. Fußball - Bundesliga   Saison 2023/2024   Verlauf bis zum 34. Spieltag"))
      << t.screenDump();
  EXPECT_EQ(t.text(4, 4, 21), "■ Bayer 04 Leverkusen");
  EXPECT_EQ(t.text(6, 72, 1), "■") << t.screenDump();  // first after match day 34
  EXPECT_EQ(t.cellColours(6, 72), (CellColours{15, 2}));
  t.send("m");
  ASSERT_TRUE(t.waitForText(1, 53, "[STATISTIK]")) << t.screenDump();
  t.send(keys::AltX);
  expectEnd(t, before, 0);
}

// The demo holds the 1. and the 2. Bundesliga: GS asks, BL1 first.
TEST(E2eStatistics, GesamtstatistikShowsTheAllTimeTableWithBayernFirstAndHandsBack) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  // binPath gives the program in the binary folder, so two parent_path calls reach the build
  // folder that holds demo. copy_file throws if the target already exists.
  std::filesystem::copy_file(std::filesystem::path(binPath("TABULON")).parent_path().parent_path() / "demo/DATEN/LIGA2024.BL2",
                             dir.path / "DATEN/LIGA2024.BL2");
  PtyTerminal t;
  termios before{};
  startAtMainMenu(t, dir, "2024-03-15", {}, &before);
  t.send("a");
  ASSERT_TRUE(t.waitForScreenText("GESAMTSTATISTIK")) << t.screenDump();
  t.send("g");
  ASSERT_TRUE(t.waitForText(9, 24, " BL1  1. Fußball - Bundesliga ")) << t.screenDump();
  EXPECT_EQ(t.text(1, 19, 17), " GESAMTSTATISTIK ");
  t.send(keys::Enter);
  // The start date only sets today: seasons after March 2024 count too, 2025 - 2010 + 1 = 16.
  ASSERT_TRUE(t.waitForText(3, 4, "1. Fußball - Bundesliga   Ewige Tabelle   16 Spielzeiten 2010/11 - 2025/26"))
      << t.screenDump();
  // Lengths are in cells, not bytes: the ü takes two bytes but one of the 23 cells.
  EXPECT_EQ(t.text(5, 3, 23), "   1. FC Bayern München") << t.screenDump();
  t.send("v");
  ASSERT_TRUE(t.waitForText(3, 4, "FC Bayern München   16 Spielzeiten")) << t.screenDump();
  t.send(keys::Esc);
  // This wait keeps the two Esc keys apart: the first closes the club's page, the second leaves
  // the table for TABULON.
  ASSERT_TRUE(t.waitForScreenText("Ewige Tabelle")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(1, 53, "[STATISTIK]")) << t.screenDump();
  t.send(keys::AltX);
  expectEnd(t, before, 0);
}

}  // namespace
}  // namespace tabulon::e2e
