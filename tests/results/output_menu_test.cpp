/*
 * Drives the output menu through whole runs of R: a season file is put in place, keys are
 * scripted, and Enter in the list loads the season and brings up the menu. A false result from
 * run() means that R used up the script and is waiting, so the screen and the module can be
 * inspected as the user would find them. The window depth is checked along the way, because the
 * menu saves the area beneath it and has to give it back exactly once.
 */
#include "results/output_menu.h"

#include <gtest/gtest.h>

#include "results/r_fixture.h"
#include "support/golden_screen.h"

namespace tabulon {
namespace {

using test::RFixture;
namespace k = keys;

TEST(OutputMenu, OpensAfterTheLoadWithErgebnisMatrixHighlighted) {
  RFixture f;
  f.season("LIGA1995.BL1");
  f.mem.key(k::kEnter);
  EXPECT_FALSE(f.run());
  const std::vector<std::string> items = {" Ergebnis-Matrix ", " Mannschaften    ", " SpielTage       ", " Einzel-Paarung  ",
                                          " Spielplan       ", " Laden           ", " Beenden         "};
  // The frame takes rows 7 to 15, so item i stands in row 7 + i, with its text starting at column
  // 39.
  EXPECT_EQ(f.row(7, 38, 56), "┌─────────────────╖");
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(f.row(7 + i, 38, 56), "│" + items[i - 1] + "║") << i;
  EXPECT_EQ(f.row(15, 38, 56), "╘═════════════════╝");
  // Item 1 in the highlight colours with its hotkey in the hotkey colour; the others
  // normal with theirs.
  EXPECT_EQ(f.attrs(8, 39, 42), "30 3e 30 30");
  EXPECT_EQ(f.attrs(9, 39, 41), "17 1e 17");
  EXPECT_EQ(f.attrs(10, 44, 45), "17 1e");  // the T of SpielTage
  // The shadow lies one cell below and one cell to the right of the frame.
  EXPECT_EQ(f.attrs(16, 39, 39) + " " + f.attrs(16, 57, 57) + " " + f.attrs(8, 57, 57), "08 08 08");
  EXPECT_EQ(f.ctx.block.helpTopic, "ergausmtrx");
  EXPECT_EQ(f.ctx.block.windowDepth, 1);  // the area under the menu lies in slot 1
  EXPECT_TRUE(test::matchesGoldenScreen(f.mem.console, "r_output_menu"));
}

TEST(OutputMenu, TheHelpTopicFollowsTheHighlight) {
  const std::vector<std::string> topics = {"ergausmtrx", "ergausmann", "ergausspt", "ergausep",
                                           "ergausspl",  "ergauslad",  "ergausg"};
  // Each highlight position gets a fresh run, since the topic is read only after the script has
  // ended.
  for (int downs = 0; downs < 7; ++downs) {
    RFixture f;
    f.season("LIGA1995.BL1");
    f.mem.key(k::kEnter);
    for (int i = 0; i < downs; ++i) f.mem.key(k::kDown);
    EXPECT_FALSE(f.run());
    EXPECT_EQ(f.outputMenuItem(), downs + 1);
    EXPECT_EQ(f.ctx.block.helpTopic, topics[static_cast<std::size_t>(downs)]) << downs;
  }
}

TEST(OutputMenu, HotkeysOpenTheOutputFunctionsWhichReturnToAFreshMenu) {
  RFixture f;
  f.season("LIGA1995.BL1");
  std::vector<std::string> calls;
  for (int i = 1; i <= kOutputFunctionCount; ++i) {
    // The index i is captured by value because the function runs after the loop; calls is shared,
    // so the entries appear in the order of the key presses.
    f.module.outputs[static_cast<std::size_t>(i)] = [&calls, i](ResultsModule& m) {
      // Each function finds the lines cleared, the matrix mode forgotten and the menu
      // still on the stack; it leaves traces for the next one.
      calls.push_back(std::to_string(i) + " " + m.season.seasonFileName + " [" + m.lineList[1] + "] " +
                      std::to_string(m.matrixMode) + " " + std::to_string(m.ctx.block.windowDepth));
      m.lineList[1] = "Zeile";
      m.matrixMode = 3;
      return OutputExit::Menu;
    };
  }
  std::vector<std::string> seen;
  f.trace(seen);
  // Hotkeys work in either case. The closing cursor down shows where the highlight stood: it lands
  // on item 2, so the menu had restarted at item 1 and not at the fifth item just used.
  f.mem.keys({k::kEnter, "e", "M", "t", "P", "s", k::kDown});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(calls, (std::vector<std::string>{"1 LIGA1995.BL1 [] 0 1", "2 LIGA1995.BL1 [] 0 1", "3 LIGA1995.BL1 [] 0 1",
                                             "4 LIGA1995.BL1 [] 0 1", "5 LIGA1995.BL1 [] 0 1"}));
  // Repeated states are dropped from the trace, so the returns to item 1 after each function
  // appear as a single entry.
  EXPECT_EQ(seen, (std::vector<std::string>{"list 1", "menu 1", "menu 2"}));
}

TEST(OutputMenu, ItemsWithoutTheirFunctionYetShowTheMenuAgain) {
  RFixture f;
  f.season("LIGA1995.BL1");
  std::vector<std::string> seen;
  f.trace(seen);
  // No output functions are installed here. Enter on item 3 brings the highlight back to item 1;
  // the two hotkeys then leave it there and add nothing to the trace. The depth of 1 afterwards
  // shows that no round left an extra saved area behind.
  f.mem.keys({k::kEnter, k::kDown, k::kDown, k::kEnter, "p", "S"});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(seen, (std::vector<std::string>{"list 1", "menu 1", "menu 2", "menu 3", "menu 1"}));
  EXPECT_EQ(f.ctx.block.windowDepth, 1);
}

TEST(OutputMenu, EscAndLadenGoBackToTheList) {
  for (const Key& key : {k::kEsc, Key("l")}) {
    RFixture f;
    f.season("LIGA1994.BL1");
    f.season("LIGA1995.BL1");
    std::vector<std::string> seen;
    f.trace(seen);
    // Cursor up picks LIGA1994 instead of the preselected entry 2. Only then does the final "list
    // 2" prove a new preselection, as the loaded season would have been entry 1.
    f.mem.keys({k::kUp, k::kEnter, key});
    EXPECT_FALSE(f.run());
    // The list is scanned and preselected anew.
    EXPECT_EQ(seen, (std::vector<std::string>{"list 2", "list 1", "menu 1", "list 2"})) << testing::PrintToString(key);
    // Both keys lead to the same list; the flag tells them apart, being set after Esc and clear
    // after Laden.
    EXPECT_EQ(f.module.startFlag, key == k::kEsc);
    EXPECT_EQ(f.module.season.seasonFileName, "LIGA1994.BL1");
    EXPECT_EQ(f.ctx.block.windowDepth, 0);  // the menu's area was put back
  }
}

}  // namespace
}  // namespace tabulon
