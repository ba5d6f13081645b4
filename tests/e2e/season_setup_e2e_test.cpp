// S on a real terminal in a copy of the demo: next season made from the newest one
// with the teams of 2025-26, the dates as prefilled, a generated plan, saved; the file
// it writes is a complete season that R loads, E takes a result into and T shows.
#include <gtest/gtest.h>

#include <set>

#include "demo_dir.h"
#include "pty_terminal.h"
#include "season/calendar.h"
#include "season/round_robin.h"
#include "season/season_file.h"

namespace tabulon::e2e {
namespace {

namespace fs = std::filesystem;

TEST(E2eSeasonSetup, ANewSeasonWithTheTeamsOf2025DatesAndAGeneratedPlanIsSavedComplete) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  ASSERT_FALSE(fs::exists(dir.path / "DATEN/LIGA2026.BL1"));
  PtyTerminal t;
  termios before{};
  startAtMainMenu(t, dir, "2026-03-10", {}, &before);
  t.send("s");
  ASSERT_TRUE(t.waitForText(3, 17, " Neue Saison ")) << t.screenDump();
  EXPECT_EQ(t.text(1, 19, 13), " SAISONDATEI ");
  t.send("n");
  // The newest season is 2025 BL1 with 18 teams under the three-point rule: Enter
  // four times keeps 2026, BL1, 18 and 3.
  ASSERT_TRUE(t.waitForText(9, 56, "2026")) << t.screenDump();
  EXPECT_EQ(t.text(10, 56, 3), "BL1");
  EXPECT_EQ(t.text(11, 56, 2), "18");
  EXPECT_EQ(t.text(12, 56, 1), "3");
  t.send(std::string(keys::Enter) + std::string(keys::Enter) + std::string(keys::Enter) + std::string(keys::Enter));
  ASSERT_TRUE(t.waitForText(3, 4, "MANNSCHAFTEN   Saison 2026/2027   LIGA2026.BL1")) << t.screenDump();

  t.send("u");
  ASSERT_TRUE(t.waitForText(5, 8, " ÜBERNEHMEN ")) << t.screenDump();
  ASSERT_TRUE(t.waitForText(5, 45, "LIGA2025.BL1")) << t.screenDump();
  EXPECT_EQ(t.cellColours(5, 46), (CellColours{15, 1})) << "2025-26 runs on 10 March 2026";
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(5, 16, "1. FC Heidenheim")) << t.screenDump();
  EXPECT_EQ(t.text(5, 9, 3), "FCH");
  EXPECT_EQ(t.text(22, 16, 13), "VfL Wolfsburg");

  t.send("w");
  ASSERT_TRUE(t.waitForText(3, 4, "SPIELTAGE")) << t.screenDump();
  EXPECT_EQ(t.text(5, 20, 13), "15.08.2026 Sa");
  EXPECT_EQ(t.text(5, 58, 13), "12.12.2026 Sa");
  t.send("w");
  ASSERT_TRUE(t.waitForText(3, 4, "SPIELPLAN")) << t.screenDump();
  t.send("e");
  // The first pairing: team 18 at home against team 1.
  ASSERT_TRUE(t.waitForText(6, 10, "VfL Wolfsburg")) << t.screenDump();
  EXPECT_EQ(t.text(6, 34, 16), "1. FC Heidenheim");
  t.send("s");
  ASSERT_TRUE(t.waitForText(13, 21, "Die Saison ist gespeichert in der Datei")) << t.screenDump();
  t.send(" ");
  ASSERT_TRUE(t.waitForText(3, 4, "SPIELPLAN")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(3, 17, " Neue Saison ")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(1, 16, "[SAISONDATEI]")) << t.screenDump();
  // R lists the new season after 2025-26, loads it and finds it complete.
  t.send(keys::alt('a'));
  ASSERT_TRUE(t.waitForText(6, 45, "LIGA2026.BL1")) << t.screenDump();
  t.send(keys::Down);
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
  t.send("b");
  ASSERT_TRUE(t.waitForText(1, 16, "[SAISONDATEI]")) << t.screenDump();
  EXPECT_EQ(t.text(1, 31, 10), "ERGEBNISSE");
  // E enters the first result of match day 1: the home team 2, the guest 1.
  t.send(keys::alt('e'));
  ASSERT_TRUE(t.waitForText(6, 45, "LIGA2026.BL1")) << t.screenDump();
  t.send(keys::Down);
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(5, 8, " Bitte wählen Sie den")) << t.screenDump();
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForScreenText("1. Spieltag am 15.08.2026")) << t.screenDump();
  t.send("2");
  t.send(keys::Enter);
  t.send("1");
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(8, 61, " 2:1 ")) << t.screenDump();
  t.send("s");
  ASSERT_TRUE(t.waitForScreenText("in DATEN/LIGA2026.BL1 gespeichert.")) << t.screenDump();
  t.send("x");
  ASSERT_TRUE(t.waitForText(5, 8, " Bitte wählen Sie den")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(5, 8, " ERGEBNISSE EINGEBEN ")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(1, 30, "[ERGEBNISSE]")) << t.screenDump();
  // T shows the table after match day 1.
  t.send(keys::alt('t'));
  ASSERT_TRUE(t.waitForText(6, 45, "LIGA2026.BL1")) << t.screenDump();
  t.send(keys::Down);
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(3, 49, "Tabelle nach dem  1. Spieltag")) << t.screenDump();
  EXPECT_NE(t.text(5, 1, 80).find("VfL Wolfsburg"), std::string::npos) << "first after its win" << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(1, 43, "[TABELLE]")) << t.screenDump();
  t.send(keys::AltX);
  expectEnd(t, before, 0);

  // The file: a complete season that R loads.
  SeasonData s, last;
  ASSERT_TRUE(loadSeason(s, "LIGA2026.BL1", dir.path));
  ASSERT_TRUE(loadSeason(last, "LIGA2025.BL1", dir.path));
  ASSERT_EQ(s.teamCount, 18);
  EXPECT_EQ(s.pointsRule, 3);
  for (int team = 1; team <= 18; ++team) {
    EXPECT_EQ(s.team(team).shortName, last.team(team).shortName) << team;
    EXPECT_EQ(s.team(team).longName, last.team(team).longName) << team;
  }
  int previous = 0;
  for (int m = 1; m <= 34; ++m) {
    const auto d = parseMatchDayDate(s.matchDayDate(m));
    ASSERT_TRUE(d) << m << ": " << s.matchDayDate(m);
    EXPECT_GT(dayNumber(*d), previous) << m;
    previous = dayNumber(*d);
  }
  EXPECT_EQ(checkFirstHalf(s), std::nullopt);
  for (int team = 1; team <= 18; ++team) EXPECT_EQ(thirdInARow(s, team), 0) << team;
  for (int m = 1; m <= 17; ++m)
    for (int slot = 1; slot <= 18; ++slot) EXPECT_NE(s.fixture(m, slot), 0);
  EXPECT_EQ(s.result(18, 1), "2:1");
}

}  // namespace
}  // namespace tabulon::e2e

namespace tabulon::e2e {
namespace {

// What a terminal pastes reaches the field being edited: a number field takes the
// digits, a text field the text, and the line break in a paste ends neither.
TEST(E2eSeasonSetup, APasteFillsTheFieldBeingEditedAndItsLineBreakEndsNothing) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  PtyTerminal t;
  startAtMainMenu(t, dir, "2026-03-10");
  if (HasFatalFailure()) return;
  t.send("s");
  ASSERT_TRUE(t.waitForText(3, 17, " Neue Saison ")) << t.screenDump();
  t.send("n");
  ASSERT_TRUE(t.waitForText(9, 56, "2026")) << t.screenDump();
  t.send(std::string(4, '\x7f') + "\x1b[200~20\r\n3x1\x1b[201~");
  ASSERT_TRUE(t.waitForText(9, 56, "2031")) << t.screenDump();
  t.send(keys::Enter);
  t.send(std::string(3, '\x7f') + "\x1b[200~bl\r\n2\x1b[201~");
  ASSERT_TRUE(t.waitForText(10, 56, "bl2")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(3, 17, " Neue Saison ")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(1, 16, "[SAISONDATEI]")) << t.screenDump();
  t.send(keys::AltX);
  ASSERT_TRUE(t.waitExit());
  EXPECT_FALSE(fs::exists(dir.path / "DATEN/LIGA2031.BL2"));
}

}  // namespace
}  // namespace tabulon::e2e
