// TOTO on a real terminal with the demo seasons: EXTRA → Toto-Spiel, a new Tipprunde on
// LIGA2025.BL1, three players and their tips on the first open match day (26), a tip on
// a played one refused; E enters two results of that match day; TOTO's standings then
// show each player's points in order, and DATEN/TIPP2025.BL1 holds the tips.
#include <gtest/gtest.h>

#include <filesystem>

#include "demo_dir.h"
#include "pty_terminal.h"
#include "season/tip_round.h"

namespace tabulon::e2e {
namespace {

namespace fs = std::filesystem;

// From TABULON's main menu to TOTO's round menu of the running season.
void toRoundMenu(PtyTerminal& t) {
  t.send("x");  // EXTRA
  ASSERT_TRUE(t.waitForScreenText("Toto-Spiel")) << t.screenDump();
  t.send("t");
  ASSERT_TRUE(t.waitForText(3, 64, " Tipprunde  ")) << t.screenDump();
  EXPECT_EQ(t.text(1, 19, 14), " TOTO - SPIEL ");
  t.send(keys::Enter);
  // The demo has tournament files too: which kind of round.
  ASSERT_TRUE(t.waitForScreenText(" Bundesliga-Saison ")) << t.screenDump();
  t.send("b");
  ASSERT_TRUE(t.waitForText(5, 8, " TIPPRUNDE ")) << t.screenDump();
  ASSERT_TRUE(t.waitForScreenText("LIGA2025.BL1")) << t.screenDump();
  t.send(keys::Enter);  // 2025-26, preselected by the date
}

// From the round's menu back to TABULON, as from the other modules of EXTRA: EXTRA open
// on Toto-Spiel.
void backToExtra(PtyTerminal& t) {
  ASSERT_TRUE(t.waitForScreenText("[ TIPP2025.BL1 ]")) << t.screenDump();
  t.send("z");
  ASSERT_TRUE(t.waitForText(3, 64, " Tipprunde  ")) << t.screenDump();
  t.send("z");
  ASSERT_TRUE(t.waitForText(1, 74, "[EXTRA]")) << t.screenDump();
  ASSERT_TRUE(t.waitForText(7, 64, " Toto-Spiel    ")) << t.screenDump();
}

void typeTips(PtyTerminal& t, const char* player, const char* keysTyped) {
  ASSERT_TRUE(t.waitForScreenText(std::string("Tipps von ") + player)) << t.screenDump();
  t.send(keysTyped);
  t.send("s");
  ASSERT_TRUE(t.waitForScreenText(std::string("Die Tipps von ") + player + " zum 26. Spieltag")) << t.screenDump();
  t.send("x");
  ASSERT_TRUE(t.waitForText(5, 8, " Wessen Tipps")) << t.screenDump();
}

TEST(E2ePredictionGame, ARoundOnTheRunningSeasonTipsStandingsAfterEEnteredTheResults) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  const fs::path tipFile = dir.path / "DATEN" / "TIPP2025.BL1";
  fs::remove(tipFile);
  PtyTerminal t;
  termios before{};
  startAtMainMenu(t, dir, "2026-03-10", {}, &before);
  if (HasFatalFailure()) return;

  toRoundMenu(t);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(t.waitForScreenText("[ Keine Tipprunde ]")) << t.screenDump();
  t.send("n");
  ASSERT_TRUE(t.waitForScreenText("ist in DATEN/TIPP2025.BL1 angelegt.")) << t.screenDump();
  t.send("x");
  ASSERT_TRUE(t.waitForScreenText("[ TIPP2025.BL1 ]")) << t.screenDump();

  // Three players.
  t.send("m");
  ASSERT_TRUE(t.waitForScreenText("Nr.  Mitspieler")) << t.screenDump();
  for (const char* name : {"Anna", "Bernd", "Carla"}) {
    t.send("n");
    ASSERT_TRUE(t.waitForScreenText("Neuer Mitspieler")) << t.screenDump();
    t.send(name);
    t.send(keys::Enter);
    ASSERT_TRUE(t.waitFor([&] { return t.screenDump().find("Neuer Mitspieler") == std::string::npos; }))
        << t.screenDump();
  }
  t.send("s");
  ASSERT_TRUE(t.waitForScreenText("Die Mitspieler sind in DATEN/TIPP2025.BL1")) << t.screenDump();
  t.send("x");
  t.send("z");
  ASSERT_TRUE(t.waitForScreenText("[ TIPP2025.BL1 ]")) << t.screenDump();

  // Their tips on match day 26, the first without results: the first two matches.
  t.send("t");
  ASSERT_TRUE(t.waitForText(5, 8, " Bitte wählen Sie den")) << t.screenDump();
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(5, 8, " Wessen Tipps")) << t.screenDump();
  t.send(keys::Enter);
  typeTips(t, "Anna", "2:1\r1:1");
  if (HasFatalFailure()) return;
  t.send(keys::Enter);
  typeTips(t, "Bernd", "1:0\r0:0");
  if (HasFatalFailure()) return;
  t.send(keys::Enter);
  typeTips(t, "Carla", "0:1\r2:2");
  if (HasFatalFailure()) return;

  // Match day 25 is played: a tip there is refused.
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(5, 8, " Bitte wählen Sie den")) << t.screenDump();
  t.send(keys::Up);
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(5, 8, " Wessen Tipps")) << t.screenDump();
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForScreenText("Tipps von Anna")) << t.screenDump();
  t.send("3");
  ASSERT_TRUE(t.waitForScreenText("Das Spiel ist schon gespielt")) << t.screenDump();
  t.send("x");
  ASSERT_TRUE(t.waitFor([&] { return t.screenDump().find("schon gespielt") == std::string::npos; })) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(5, 8, " Wessen Tipps")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(5, 8, " Bitte wählen Sie den")) << t.screenDump();
  t.send(keys::Esc);
  backToExtra(t);
  if (HasFatalFailure()) return;
  EXPECT_NE(t.cellColours(7, 66), t.cellColours(6, 66)) << t.screenDump();

  // E enters the results of the first two matches of match day 26: 2:1 and 0:0.
  t.send(keys::Left);  // out of EXTRA into the bar
  ASSERT_TRUE(t.waitFor([&] { return t.text(1, 74, 7) != "[EXTRA]"; })) << t.screenDump();
  t.send(keys::alt('e'));
  ASSERT_TRUE(t.waitForText(5, 8, " ERGEBNISSE EINGEBEN ")) << t.screenDump();
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForScreenText(" Spieltag aus, dessen")) << t.screenDump();
  t.send(keys::Enter);  // match day 26, the first with a match without result
  ASSERT_TRUE(t.waitForScreenText("26. Spieltag am 13.03.2026")) << t.screenDump();
  t.send("2:1\r0:0");
  t.send("s");
  ASSERT_TRUE(t.waitForScreenText("Die Ergebnisse des 26. Spieltags sind")) << t.screenDump();
  t.send("x");
  ASSERT_TRUE(t.waitForScreenText(" Spieltag aus, dessen")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(5, 8, " ERGEBNISSE EINGEBEN ")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(1, 30, "[ERGEBNISSE]")) << t.screenDump();

  // TOTO's standings after match day 26: Bernd 3 + 4, Anna 4 + 2, Carla 0 + 2.
  toRoundMenu(t);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(t.waitForScreenText("[ TIPP2025.BL1 ]")) << t.screenDump();
  t.send("s");
  ASSERT_TRUE(t.waitForScreenText("Stand nach dem 26. Spieltag")) << t.screenDump();
  EXPECT_EQ(t.text(5, 3, 70), "  1.      Bernd                   7      7      1      1      0      1");
  // Match day 26 is the first that counts: no movement yet.
  EXPECT_EQ(t.text(6, 3, 70), "  2.      Anna                    6      6      1      0      1      0");
  EXPECT_EQ(t.text(7, 3, 70), "  3.      Carla                   2      2      0      0      1      0");
  EXPECT_NE(t.rowText(23).find("Sieger des 26. Spieltags: Bernd (7 Punkte)"), std::string::npos) << t.screenDump();

  TipRound round;
  std::string error;
  ASSERT_TRUE(readTipRound(slurp(tipFile), round, error)) << error;
  EXPECT_EQ(round.competition, "LIGA2025.BL1");
  ASSERT_EQ(round.players.size(), 3u);
  EXPECT_EQ(round.players[2].name, "Carla");
  EXPECT_EQ(round.tips.size(), 6u);

  t.send("m");
  backToExtra(t);
  if (HasFatalFailure()) return;
  t.send("b");  // Beenden
  expectEnd(t, before, 0);
}

}  // namespace
}  // namespace tabulon::e2e
