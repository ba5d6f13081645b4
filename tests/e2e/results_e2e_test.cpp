// R on a real terminal, started from TABULON: the season list, loading a season, the
// output menu and the two ways back to the launcher.
#include <gtest/gtest.h>

#include "demo_dir.h"
#include "pty_terminal.h"

namespace tabulon::e2e {
namespace {

TEST(E2eResults, EnterLoadsThePreselectedSeasonAndBeendenGoesBackToTabulon) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  PtyTerminal t;
  toSeasonList(t, dir, "2024-03-15");
  // The season running on 15 March 2024 is preselected, in the highlight colours.
  EXPECT_EQ(t.cellColours(18, 33), (CellColours{15, 1})) << t.screenDump();  // LIGA2023
  EXPECT_NE(t.cellColours(19, 33), (CellColours{15, 1}));
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
  EXPECT_EQ(t.cellColours(8, 42), (CellColours{15, 1}));
  // Cursor up wraps round to " Beenden ".
  t.send(keys::Up);
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(1, 30, "[ERGEBNISSE]")) << t.screenDump();
  EXPECT_EQ(t.text(1, 1, 14), "≡ TABULON 2:5 ");
  t.send(keys::AltX);
  ASSERT_TRUE(t.waitExit());
}

// A fast typist or a paste: the Enter that came with Alt+A is R's, not lost in the switch.
TEST(E2eResults, KeysTypedStraightAfterTheSwitchKeyReachTheNextProgram) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  PtyTerminal t;
  startAtMainMenu(t, dir, "2024-03-15");
  if (HasFatalFailure()) return;
  t.send(keys::alt('a') + std::string(keys::Enter));
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
}

TEST(E2eResults, EscInTheSeasonListGoesBackToTabulon) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  PtyTerminal t;
  toSeasonList(t, dir, "2026-01-10");
  EXPECT_EQ(t.cellColours(5, 46), (CellColours{15, 1})) << t.screenDump();  // 2025-26 runs then
  t.send(keys::Esc);
  quitFromErgebnisse(t);
}

}  // namespace
}  // namespace tabulon::e2e
