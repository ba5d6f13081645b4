// WM on a real terminal with the demo's World Cups: TABULON, Alt+W (or the click on the
// bottom-left cell), WM2026.TUR, then the groups, the best thirds, match 74 in the
// schedule and the winner of the final in the K.-o.-Runde, and back to TABULON.
#include <gtest/gtest.h>

#include <string>

#include "demo_dir.h"
#include "pty_terminal.h"
#include "platform/cp437.h"
#include "season/group_table.h"
#include "season/third_places.h"
#include "season/tournament_file.h"

namespace tabulon::e2e {
namespace {

// From TABULON's main menu (on ERGEBNISSE) to WM's list, by `how`.
void toWorldCupList(PtyTerminal& t, const std::string& how) {
  t.send(how);
  ASSERT_TRUE(t.waitForText(5, 8, " FUSSBALL-WM ")) << t.screenDump();
  ASSERT_TRUE(t.waitForText(1, 19, " FUSSBALL-WELTMEISTERSCHAFT ")) << t.screenDump();
  ASSERT_TRUE(t.waitForScreenText("WM2026.TUR")) << t.screenDump();
}

// Back from a screen of the menu to the menu: its frame title.
void backToMenu(PtyTerminal& t) {
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForScreenText("[ Fußball-WM 2026 ]")) << t.screenDump();
}

// Pages on with ► until `needle` stands on a row; its row, or 0. Each page waits for
// the line counter in the frame to change.
int pageTo(PtyTerminal& t, const std::string& needle) {
  // A key sent just before (Pos1) must have reached the screen read here.
  if (!t.waitIdle()) return 0;
  for (int page = 0; page < 12; ++page) {
    t.pump();
    for (int r = 1; r <= 25; ++r)
      if (t.rowText(r).find(needle) != std::string::npos) return r;
    const std::string counter = t.rowText(24);
    t.send(keys::Right);
    if (!t.waitFor([&] { return t.rowText(24) != counter; })) return 0;
  }
  return 0;
}

// The team names as the screen shows them (UTF-8).
std::string nameOf(const Tournament& wm, int team) { return cp437::toUtf8(wm.team(team).longName); }

TEST(E2eWorldCup, AltWOpens2026WithItsGroupsThirdsMatch74AndSpainAsWinnerOfTheFinal) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  // What the demo's file decides: the winner of group E and the third FIFA's table
  // sends against it when the thirds of B D E F I J K L go on.
  Tournament wm;
  std::string why;
  ASSERT_TRUE(readTournament(slurp(dir.path / "DATEN" / "WM2026.TUR"), wm, why)) << why;
  const std::string thirdGroup = thirdPlaceGroup(worldCup2026ThirdPlaceSlots(), "BDEFIJKL", "1E");
  ASSERT_EQ(thirdGroup, "D");
  const std::string winnerE = nameOf(wm, groupTable(wm, 0, "E").rows.at(0).team);
  const std::string thirdD = nameOf(wm, groupTable(wm, 0, thirdGroup).rows.at(2).team);

  PtyTerminal t;
  termios before{};
  startAtMainMenu(t, dir, "2027-03-15", {}, &before);
  if (HasFatalFailure()) return;
  toWorldCupList(t, keys::alt('w'));
  if (HasFatalFailure()) return;
  t.send(keys::Enter);  // the newest, preselected
  ASSERT_TRUE(t.waitForScreenText("[ Fußball-WM 2026 ]")) << t.screenDump();

  // Gruppen: twelve groups, A to L.
  t.send("g");
  ASSERT_TRUE(t.waitForText(3, 4, "Fußball-WM 2026   Vorrunde")) << t.screenDump();
  ASSERT_TRUE(t.waitForScreenText("Gruppe L")) << t.screenDump();
  std::string groups;
  for (int r = 4; r <= 23; ++r)
    for (std::size_t at = t.rowText(r).find("Gruppe "); at != std::string::npos; at = t.rowText(r).find("Gruppe ", at + 1))
      groups += t.rowText(r).substr(at + 7, 1);
  EXPECT_EQ(groups, "ABCDEFGHIJKL") << t.screenDump();
  backToMenu(t);
  if (HasFatalFailure()) return;

  // GruppenDritte: the thirds of B D E F I J K L above the cut, in green.
  t.send("d");
  ASSERT_TRUE(t.waitForScreenText("Weiter sind die Dritten der Gruppen B D E F I J K L.")) << t.screenDump();
  std::string through, out;
  for (int r = 5; r <= 17; ++r) {
    const std::string group = t.text(r, 5, 1);
    if (group == " " || group == "─") continue;
    (t.cellColours(r, 5).bg == 2 ? through : out) += group;
  }
  EXPECT_EQ(through, "KFELBJDI") << t.screenDump();
  EXPECT_EQ(out, "GACH") << t.screenDump();
  backToMenu(t);
  if (HasFatalFailure()) return;

  // Spielplan: match 74, the winner of group E against the third of group D.
  t.send("s");
  ASSERT_TRUE(t.waitForScreenText("Spielplan")) << t.screenDump();
  t.send(keys::Home);
  const int row74 = pageTo(t, " 74 ");
  ASSERT_GT(row74, 0) << t.screenDump();
  const std::string line74 = t.rowText(row74);
  const std::size_t home = line74.find(winnerE), guest = line74.find(thirdD);
  EXPECT_NE(home, std::string::npos) << line74;
  EXPECT_NE(guest, std::string::npos) << line74;
  EXPECT_LT(home, guest) << line74;
  backToMenu(t);
  if (HasFatalFailure()) return;

  // K.-o.-Runde: the line of match 104, and under it its winner.
  t.send("k");
  ASSERT_TRUE(t.waitForScreenText("K.-o.-Runde")) << t.screenDump();
  const int row104 = pageTo(t, "Spiel 104 ");
  ASSERT_GT(row104, 0) << t.screenDump();
  if (row104 == 23) t.send(keys::Down);  // its winner on the row below
  const int at104 = row104 == 23 ? 22 : row104;
  ASSERT_TRUE(t.waitForText(at104, 3, "Spiel 104")) << t.screenDump();
  EXPECT_NE(t.rowText(at104).find("Spanien - Argentinien"), std::string::npos) << t.screenDump();
  EXPECT_EQ(t.text(at104 + 1, 3, 37), "  » Spanien gewinnt nach Verlängerung") << t.screenDump();
  backToMenu(t);
  if (HasFatalFailure()) return;

  // Esc in the menu, Esc in the list: TABULON's main menu again.
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(5, 8, " FUSSBALL-WM ")) << t.screenDump();
  t.send(keys::Esc);
  quitFromErgebnisse(t);
  if (HasFatalFailure()) return;
  EXPECT_EQ(termiosDifference(before, t.termiosOfSlave()), "");
}

TEST(E2eWorldCup, TheClickOnTheBottomLeftCellStartsWMAndEscGoesBackToTabulon) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  PtyTerminal t;
  startAtMainMenu(t, dir, "2027-03-15");
  if (HasFatalFailure()) return;
  toWorldCupList(t, keys::mouseClick(25, 1));
  if (HasFatalFailure()) return;
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForScreenText("[ Fußball-WM 2026 ]")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(5, 8, " FUSSBALL-WM ")) << t.screenDump();
  t.send(keys::Esc);
  quitFromErgebnisse(t);
}

}  // namespace
}  // namespace tabulon::e2e
