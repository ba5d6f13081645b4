/*
 * Covers how R ends as a program: by the user leaving, by an unexpected failure, or at once when
 * it was not started by the launcher. Leaving and failing both end in a SwitchRequested exception
 * that carries the next program, the encoded handover block and the screen cells. Only the start
 * guard makes runResults return normally, with a status. The failure test goes through the
 * fixture's run(), which catches the switch and returns it as a value.
 */
#include "results/r_program.h"

#include <gtest/gtest.h>

#include "results/r_fixture.h"

namespace tabulon {
namespace {

using test::RFixture;
namespace k = keys;

struct LeaveCase {
  std::string what;
  std::function<void(MemoryPlatform&)> script;
};

TEST(ResultsProgram, LeavingRRedrawsTheDesktopAndSwitchesToTabulon) {
  // The menu opens on item 1, so cursor up wraps round to Beenden, the seventh and last item. The
  // click reaches the same item because item i stands in row 7 + i, here row 14.
  const std::vector<LeaveCase> cases = {
      {"Esc in the list", [](MemoryPlatform& m) { m.key(k::kEsc); }},
      {"right button in the list", [](MemoryPlatform& m) { m.click(10, 10, MouseButton::Right); }},
      {"Beenden by hotkey", [](MemoryPlatform& m) { m.keys({k::kEnter, "b"}); }},
      {"Beenden by the arrow", [](MemoryPlatform& m) { m.keys({k::kEnter, k::kUp, k::kEnter}); }},
      {"Beenden by a click", [](MemoryPlatform& m) { m.key(k::kEnter), m.click(14, 45); }},
  };
  for (const auto& c : cases) {
    RFixture f;
    f.season("LIGA1995.BL1");
    // Stands in for the title the launcher left in row 1; redrawing the desktop must keep it while
    // clearing the rows below.
    f.mem.console.print(1, 19, " ERGEBNISSE AUSGEBEN ", 0x4F);
    c.script(f.mem);
    try {
      // Called directly, so the exception arrives here with its block and cells. A normal return
      // would mean that R ended without naming a successor, hence the explicit failure after it.
      runResults(f.plat, test::rBlock(), f.dir.path());
      ADD_FAILURE() << c.what << ": no switch";
    } catch (const SwitchRequested& s) {
      EXPECT_EQ(s.program, "TABULON") << c.what;
      const auto block = decodeBlock(s.blockBytes);
      ASSERT_TRUE(block) << c.what;
      EXPECT_EQ(block->menuChoice, 2) << c.what;  // the launcher comes back to ERGEBNISSE
      EXPECT_EQ(block->moduleCode, 22) << c.what;
      EXPECT_EQ(block->helpTopic, "ergausg") << c.what;
      Console shown;
      shown.setCells(s.cells);
      EXPECT_EQ(test::rowText(shown, 1, 19, 39), " ERGEBNISSE AUSGEBEN ") << c.what;
      for (int r : {2, 8, 12, 24}) EXPECT_EQ(test::rowText(shown, r), test::desktopRow()) << c.what << " row " << r;
      EXPECT_EQ(test::rowAttrs(shown, 12, 40, 41), "17 17") << c.what;
    }
    // An empty script shows that R did not leave before the last key or click was used.
    EXPECT_TRUE(f.mem.scriptEmpty()) << c.what;
  }
}

struct FailureCase {
  std::string what;
  std::function<void(RFixture&)> setUp;
  std::vector<Key> keys;
  std::string message;
};

// What the matrix does with each fixture: the team's names.
OutputExit readEveryFixtureTeam(ResultsModule& m) {
  // Only the lookup matters, so the name is discarded. With four teams, slot 3 of match day 2
  // holds 25, and asking the season for that team is what fails.
  for (int md = 1; md <= m.season.matchDayCount(); ++md)
    for (int s = 1; s <= m.season.teamCount; ++s) (void)m.season.team(m.season.fixture(md, s)).longName;
  return OutputExit::Menu;
}

TEST(ResultsProgram, AnUnexpectedFailureShowsItsNumberAndReturnsToTabulon) {
  // The bad fixture passes the load and shows up only inside output function 1, so its script
  // needs one Enter for the list and one for the menu. Without DATEN the failure comes before any
  // list, and the single key just closes the box.
  const std::vector<FailureCase> cases = {
      {"a fixture naming team 25",
       [](RFixture& f) {
         test::SeasonText text = test::roundRobin(4);
         text.firstHalf[1][2] = 25;
         f.season("LIGA1995.BL1", text.bytes());
         f.module.outputs[1] = readEveryFixtureTeam;
       },
       {k::kEnter, k::kEnter, "x"},
       "box FEHLER NR.  9              |DATEIOBERGRENZE ERREICHT !!|Taste ...                  "},
      {"no DATEN directory",
       [](RFixture& f) { std::filesystem::remove_all(f.dir.path() / "DATEN"); },
       {"x"},
       "box FEHLER NR.  76              |                            |Taste ...                   "},
  };
  for (const auto& c : cases) {
    RFixture f;
    c.setUp(f);
    std::vector<std::string> seen;
    f.trace(seen);
    f.mem.keys(c.keys);
    const auto s = f.run();
    ASSERT_TRUE(s) << c.what;
    EXPECT_EQ(s->program, "TABULON") << c.what;
    ASSERT_FALSE(seen.empty()) << c.what;
    // The trace gets an entry when R waits for input, and the box is the last thing it waits at
    // before switching.
    EXPECT_EQ(seen.back(), c.message) << c.what;
    EXPECT_EQ(f.mem.beeps(), 2) << c.what;  // the handler's beep and the alert box's
    EXPECT_EQ(f.row(13), test::desktopRow()) << c.what;  // the box is gone, the desktop redrawn
  }
}

TEST(ResultsProgram, AModuleStartedByHandStopsAtTheStartGuard) {
  // A default block lacks what the launcher fills in, so no season file is needed. The guard shows
  // its notice, takes one key and returns status 0 without requesting a switch.
  test::Fixture f{HandoverBlock{}};
  f.mem.key("x");
  EXPECT_EQ(runResults(f.plat, HandoverBlock{}, f.dir.path()).status, 0);
  EXPECT_TRUE(f.mem.scriptEmpty());
  EXPECT_EQ(f.attrs(10, 30, 30), "1e");
}

}  // namespace
}  // namespace tabulon
