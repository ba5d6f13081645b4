// CL on a real terminal in a copy of the demo: EXTRA → Champions L., the season
// 2024-25: its league phase as it finished, the round of 16 as the data has it, a level
// shoot-out refused, the final entered 5:0 and the bracket naming the winner, back to
// TABULON with EXTRA open; and a season of the group era, every group with its reasons
// and a tie decided on away goals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "demo_dir.h"
#include "pty_terminal.h"

namespace tabulon::e2e {
namespace {

namespace fs = std::filesystem;

// TABULON started in `dir` on 2025-03-15 (`found`: the terminal settings it found), then
// from its main menu to CL's list of seasons.
void toSeasonList(PtyTerminal& t, const DemoDir& dir, termios& found) {
  startAtMainMenu(t, dir, "2025-03-15", {}, &found);
  if (::testing::Test::HasFatalFailure()) return;
  t.send("x");  // EXTRA
  ASSERT_TRUE(t.waitForScreenText("Champions L.")) << t.screenDump();
  t.send("c");
  ASSERT_TRUE(t.waitForText(5, 8, " CHAMPIONS LEAGUE ")) << t.screenDump();
  EXPECT_EQ(t.text(1, 19, 18), " CHAMPIONS LEAGUE ");
  ASSERT_TRUE(t.waitForScreenText("CL2024.TUR")) << t.screenDump();
}

// From a season's menu (its frame title `menu`) by `key` to the screen that shows `shown`.
::testing::AssertionResult fromMenu(PtyTerminal& t, std::string_view menu, std::string_view key, std::string_view shown) {
  if (!t.waitForScreenText(menu)) return ::testing::AssertionFailure() << "no " << menu << "\n" << t.screenDump();
  t.send(key);
  if (!t.waitForScreenText(shown)) return ::testing::AssertionFailure() << "no " << shown << "\n" << t.screenDump();
  return ::testing::AssertionSuccess();
}

// `key` pressed `times` times.
void press(PtyTerminal& t, std::string_view key, int times) {
  for (int i = 0; i < times; ++i) t.send(key);
}

std::string trimmedRow(PtyTerminal& t, int row, int col, int width) {
  std::string s = t.text(row, col, width);
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

TEST(E2eChampionsLeague, TheLeaguePhaseTheRoundOf16TheFinalEnteredAndTheBracketThenBackToExtra) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  const fs::path file = dir.path / "DATEN" / "CL2024.TUR";
  const std::string before = slurp(file);
  PtyTerminal t;
  termios found{};
  toSeasonList(t, dir, found);
  if (HasFatalFailure()) return;

  // The running season is preselected: Enter, the menu, the league phase.
  t.send(keys::Enter);
  ASSERT_TRUE(fromMenu(t, "[ CL2024.TUR ]", "p", "Tabelle nach dem  8. Spieltag"));
  std::vector<std::string> eight;
  for (int r = 5; r <= 12; ++r) eight.push_back(trimmedRow(t, r, 12, 20));
  EXPECT_EQ(eight, (std::vector<std::string>{"FC Liverpool", "FC Barcelona", "FC Arsenal", "Inter Mailand",
                                             "Atlético Madrid", "Bayer 04 Leverkusen", "OSC Lille", "Aston Villa"}));
  EXPECT_EQ(t.text(15, 3, 29), " 11. ↑5  Real Madrid         ");
  EXPECT_EQ(t.text(16, 3, 29), " 12. ↑3  FC Bayern München   ");
  press(t, keys::Down, 10);
  ASSERT_TRUE(t.waitForText(23, 4, "Real Madrid vor FC Bayern München: Auswärtssiege 2:1")) << t.screenDump();
  t.send(keys::Esc);

  // The round of 16 as the data has it.
  ASSERT_TRUE(fromMenu(t, "[ CL2024.TUR ]", "k", "Turnierbaum"));
  press(t, keys::Up, 3);
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(4, 4, "Achtelfinale")) << t.screenDump();
  EXPECT_EQ(trimmedRow(t, 6, 4, 76), "FC Brügge - Aston Villa   Gesamt 1:6");
  EXPECT_EQ(trimmedRow(t, 11, 4, 76), "Real Madrid - Atlético Madrid   Gesamt 2:2");
  EXPECT_EQ(trimmedRow(t, 16, 4, 76), "PSV Eindhoven - FC Arsenal   Gesamt 3:9");
  EXPECT_EQ(trimmedRow(t, 21, 4, 76), "Borussia Dortmund - OSC Lille   Gesamt 3:2");
  t.send(keys::End);
  ASSERT_TRUE(t.waitForScreenText("» FC Barcelona weiter: Gesamtergebnis 4:1")) << t.screenDump();
  EXPECT_NE(t.screenDump().find("FC Bayern München - Bayer 04 Leverkusen   Gesamt 5:0"), std::string::npos);
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForScreenText("Turnierbaum")) << t.screenDump();
  t.send(keys::Esc);

  // Eingabe: the round of 16's second legs, a level shoot-out refused, nothing written.
  ASSERT_TRUE(fromMenu(t, "[ CL2024.TUR ]", "e", "Achtelfinale Rück"));
  press(t, keys::Up, 5);
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(4, 5, "Achtelfinale, Rückspiele")) << t.screenDump();
  t.send(keys::Down);  // FC Liverpool - Paris Saint-Germain
  t.send("e");
  t.send("3");
  t.send(keys::Enter);
  t.send("3");
  t.send("s");
  ASSERT_TRUE(t.waitForScreenText("Ein Elfmeterschießen endet nicht unentschieden.")) << t.screenDump();
  EXPECT_EQ(slurp(file), before);
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(6, 69, " 3:3")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForScreenText("Die Eingaben sind nicht gespeichert.")) << t.screenDump();
  t.send("v");

  // The final, which the data has without a score: 5:0.
  ASSERT_TRUE(t.waitForScreenText("Achtelfinale Rück")) << t.screenDump();
  t.send(keys::End);
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(5, 4, " Paris Saint-Germain  - Inter Mailand")) << t.screenDump();
  t.send("5");
  t.send(keys::Enter);
  t.send("0");
  t.send("s");
  ASSERT_TRUE(t.waitForScreenText("sind in DATEN/CL2024.TUR gespeichert.")) << t.screenDump();
  EXPECT_NE(slurp(file).find("5,\"\",1,0,189,\"31.05.2025\",19,\"\",18,\"\",\"\",\"5:0\""), std::string::npos);
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForScreenText("Achtelfinale Rück")) << t.screenDump();
  t.send(keys::Esc);

  // The bracket: Paris Saint-Germain won it.
  ASSERT_TRUE(fromMenu(t, "[ CL2024.TUR ]", "k", "Turnierbaum"));
  t.send(keys::End);
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(4, 1, "Achtelfinale")) << t.screenDump();
  press(t, keys::PageDown, 2);
  ASSERT_TRUE(t.waitForScreenText("» Paris Saint-Germain gewinnt")) << t.screenDump();
  EXPECT_NE(t.screenDump().find("Paris Saint-Germain - Inter Mailand  5:0"), std::string::npos) << t.screenDump();

  // Esc until TABULON: EXTRA open on Champions L.
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForScreenText("Turnierbaum")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForScreenText("[ CL2024.TUR ]")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(5, 8, " CHAMPIONS LEAGUE ")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(1, 74, "[EXTRA]")) << t.screenDump();
  ASSERT_TRUE(t.waitForText(6, 64, " Champions L.  ")) << t.screenDump();
  EXPECT_NE(t.cellColours(6, 66), t.cellColours(7, 66)) << "Champions L. highlighted";
  t.send("b");  // Beenden
  expectEnd(t, found, 0);
}

TEST(E2eChampionsLeague, AGroupEraSeasonEveryGroupWithItsReasonsAndATieOnAwayGoals) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  PtyTerminal t;
  termios found{};
  toSeasonList(t, dir, found);
  if (HasFatalFailure()) return;
  // CL2011 ... CL2017, CL2024: 2013-14 is the third.
  t.send(keys::Home);
  press(t, keys::Down, 2);
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForScreenText("[ CL2013.TUR ]")) << t.screenDump();
  t.send("g");
  std::string reasons;
  for (const char group : std::string("ABCDEFGH")) {
    ASSERT_TRUE(t.waitForScreenText(std::string("Gruppe ") + group)) << t.screenDump();
    t.send(keys::Enter);
    ASSERT_TRUE(t.waitForText(3, 36, std::string("Gruppe ") + group + "   Tabelle nach dem  6. Spieltag")) << t.screenDump();
    EXPECT_EQ(t.text(11, 28, 3), "---") << group;  // the cross table
    for (int r = 15; r <= 23; ++r) reasons += trimmedRow(t, r, 4, 76) + "\n";
    t.send(keys::Esc);
    t.send(keys::Down);
  }
  EXPECT_NE(reasons.find("Olympiakos Piräus vor Benfica Lissabon: direkter Vergleich 4:1 Punkte"), std::string::npos)
      << reasons;
  t.send(keys::Esc);
  // The quarter-finals: Chelsea through on away goals.
  ASSERT_TRUE(fromMenu(t, "[ CL2013.TUR ]", "k", "Turnierbaum"));
  press(t, keys::Up, 2);
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(4, 4, "Viertelfinale")) << t.screenDump();
  t.send(keys::End);
  ASSERT_TRUE(t.waitForScreenText("» FC Chelsea weiter: Auswärtstore 1:0")) << t.screenDump();
  t.send("m");
  ASSERT_TRUE(t.waitForScreenText("[ CL2013.TUR ]")) << t.screenDump();
  t.send("b");
  ASSERT_TRUE(t.waitForText(1, 74, "[EXTRA]")) << t.screenDump();
  t.send("b");
  expectEnd(t, found, 0);
}

}  // namespace
}  // namespace tabulon::e2e
