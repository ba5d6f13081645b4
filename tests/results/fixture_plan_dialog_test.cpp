#include "results/fixture_plan_dialog.h"

#include <gtest/gtest.h>

#include "results/fixture_plan.h"
#include "results/r_fixture.h"
#include "support/golden_screen.h"

namespace tabulon {
namespace {

namespace k = keys;

// Sequence k of this control file is the one byte 'A' + k - 1: the first print job
// starts with "AU" (start sequence), then "S" (near letter) and CR LF.
std::string controlFile() {
  std::string f = "Steuerdatei\r\n";
  for (int k = 1; k <= 23; ++k) {
    char line[32];
    std::snprintf(line, sizeof line, " %03d,*\r\n", 'A' + k - 1);
    f += line;
  }
  return f;
}

struct PlanFixture : test::RFixture {
  explicit PlanFixture(int teams = 18) {
    ctx.block.configTexts[2] = "LPT1";
    ctx.block.configTexts[3] = "DRUCKER.STR";
    dir.write("DRUCKER.STR", controlFile());
    season("LIGA1995.BL1", teams);
    module.outputs = outputFunctions();
    mem.keys({k::kEnter, "s"});  // load, then " Spielplan "
  }

  // The plan as the printer gets it in the first job after the start.
  std::string printed(PlanOptions o) const {
    std::string bytes = "AUS\r\n";
    for (const std::string& line : fixturePlanLines(module.season, o)) bytes += line + "\r\n";
    return bytes;
  }
  std::string plan(PlanOptions o) const {
    std::string bytes;
    for (const std::string& line : fixturePlanLines(module.season, o)) bytes += line + "\r\n";
    return bytes;
  }
  // s, near letter, no page feed.
  void print() { mem.keys({"s", k::kEnter, "k"}); }

  // Marks in the boxes of rows 7-10, 12-13, 14 and 16-17, e.g. "-X-- -X - X-".
  std::string marks() const {
    std::string out;
    for (int r : {7, 8, 9, 10, 0, 12, 13, 0, 14, 0, 16, 17}) out += r == 0 ? " " : (row(r, 28, 28) == "X" ? "X" : "-");
    return out;
  }

  // What the user waits at: "box <lines>", "quality", "feed", "dialog" or "menu".
  std::string seen() const {
    if (std::string printing = printStartSeen(); !printing.empty()) return printing;
    if (outputMenuItem()) return "menu";  // drawn over the dialog
    if (row(4, 31, 50) == " SPIELPLAN AUSGEBEN ") return "dialog";
    return "?";
  }
  std::vector<std::string> trace() {
    std::vector<std::string> out;
    record(out, [this] { return seen(); });
    EXPECT_FALSE(run());
    mem.onInput = {};
    return out;
  }
};

TEST(FixturePlanDialog, OpensWithTheDefaultsAndThePointerOnTheFirstBox) {
  PlanFixture f;
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.marks(), "-X-- -X - X-");
  EXPECT_TRUE(f.mem.pointerShown);
  EXPECT_EQ(std::make_pair(f.mem.pointerX, f.mem.pointerY), std::make_pair(8 * 27, 8 * 6));
  EXPECT_EQ(f.ctx.block.helpTopic, "ergausspl");
  EXPECT_TRUE(test::matchesGoldenScreen(f.mem.console, "r_fixture_plan_dialog"));
}

TEST(FixturePlanDialog, SAtOncePrintsTheFirstHalfWithLongNamesAndNoSeparatorLines) {
  PlanFixture f;
  f.print();
  EXPECT_EQ(f.trace(), (std::vector<std::string>{"?", "menu", "dialog", "quality", "feed", "dialog"}));
  ASSERT_EQ(f.mem.printer.jobs.size(), 1u);
  EXPECT_EQ(f.mem.printer.jobs[0].title, "TABULON Spielplan 1995/1996");
  EXPECT_EQ(f.mem.printer.jobs[0].bytes, f.printed({1, 17, false, false}));
  EXPECT_FALSE(f.dir.exists("PLAN1995.BL1"));
}

TEST(FixturePlanDialog, OnlyLowerCaseSAndMActAndOtherKeysAreIgnored) {
  PlanFixture f;
  f.mem.keys({"S", "M", "x", k::kEnter, k::kDown, "1"});
  EXPECT_EQ(f.trace().back(), "dialog");
  EXPECT_TRUE(f.mem.printer.jobs.empty());
  EXPECT_EQ(f.mem.beeps(), 0);
}

TEST(FixturePlanDialog, MEscAndAClickOnMenuReturnToTheOutputMenu) {
  const std::vector<std::pair<std::string, std::function<void(MemoryPlatform&)>>> cases = {
      {"m", [](MemoryPlatform& m) { m.key("m"); }},
      {"Esc", [](MemoryPlatform& m) { m.key(k::kEsc); }},
      {"click on Menü", [](MemoryPlatform& m) { m.click(20, 49); }},
      {"right button (Esc mode)", [](MemoryPlatform& m) { m.click(12, 40, MouseButton::Right); }},
  };
  for (const auto& [what, script] : cases) {
    PlanFixture f;
    script(f.mem);
    EXPECT_EQ(f.trace().back(), "menu") << what;
    EXPECT_TRUE(f.mem.printer.jobs.empty()) << what;
  }
}

TEST(FixturePlanDialog, ClicksInTheBoxesSetTheOptions) {
  struct Case {
    std::vector<std::pair<int, int>> clicks;
    std::string marks;
  };
  const std::vector<Case> cases = {
      {{{7, 28}}, "X--- -X - X-"},
      {{{9, 28}, {12, 28}}, "--X- X- - X-"},
      {{{14, 28}}, "-X-- -X X X-"},
      {{{14, 28}, {14, 28}}, "-X-- -X - X-"},
      {{{17, 28}}, "-X-- -X - -X"},
      {{{17, 28}, {16, 28}}, "-X-- -X - X-"},
      // Only the inside of a box counts.
      {{{7, 27}, {7, 29}, {11, 28}, {15, 28}, {18, 28}, {12, 40}, {20, 30}, {20, 40}, {20, 50}}, "-X-- -X - X-"},
  };
  for (const Case& c : cases) {
    PlanFixture f;
    for (auto [r, col] : c.clicks) f.mem.click(r, col);
    EXPECT_EQ(f.trace().back(), "dialog");
    EXPECT_EQ(f.marks(), c.marks) << testing::PrintToString(c.clicks);
  }
}

// Without a mouse every option can be reached: the cursor keys step through the
// boxes (the terminal's cursor stands in the one they act on), Space ticks it, and a
// row's first letter ticks it where the letter is free.
TEST(FixturePlanDialog, TheKeyboardAloneSetsEveryOption) {
  struct Case {
    std::vector<Key> keys;
    std::string marks;
    int cursorRow;
  };
  const std::vector<Case> cases = {
      {{}, "-X-- -X - X-", 7},
      {{k::kDown, k::kDown, k::kSpace}, "--X- -X - X-", 9},
      {{k::kUp, k::kSpace}, "-X-- -X - -X", 17},  // from the first box up to the last
      {{k::kUp, k::kSpace, k::kUp, k::kSpace}, "-X-- -X - X-", 16},
      {{k::kDown, k::kDown, k::kDown, k::kDown, k::kSpace}, "-X-- X- - X-", 12},
      {{"k"}, "X--- -X - X-", 7},
      {{"r"}, "--X- -X - X-", 9},
      {{"k", "h"}, "-X-- -X - X-", 8},
      {{"t"}, "-X-- -X X X-", 14},
      {{"t", "t"}, "-X-- -X - X-", 14},
      {{k::kUp, k::kSpace, "d"}, "-X-- -X - X-", 16},
      {{k::kDown, k::kDown, k::kDown, k::kDown, k::kSpace, "l"}, "-X-- -X - X-", 13},
      // Only lower-case letters act, as s and m.
      {{"K", "R", "T", "D"}, "-X-- -X - X-", 7},
  };
  for (const Case& c : cases) {
    PlanFixture f;
    f.mem.keys(c.keys);
    // Where the cursor stands while the user waits at the dialog.
    std::string cursor;
    f.mem.onInput = [&] {
      const Console& con = f.mem.console;
      cursor = std::to_string(con.cursorRow()) + "," + std::to_string(con.cursorCol()) + (con.cursorVisible() ? "" : " hidden");
    };
    EXPECT_FALSE(f.run());
    EXPECT_EQ(f.seen(), "dialog");
    EXPECT_EQ(f.marks(), c.marks) << testing::PrintToString(c.keys);
    EXPECT_EQ(cursor, std::to_string(c.cursorRow) + ",28") << testing::PrintToString(c.keys);
    EXPECT_EQ(f.mem.beeps(), 0);
  }
  // Once the dialog is left, no cursor stays behind.
  PlanFixture f;
  f.mem.keys({k::kDown, "m"});
  EXPECT_EQ(f.trace().back(), "menu");
  EXPECT_FALSE(f.mem.console.cursorVisible());
}

TEST(FixturePlanDialog, TheWholeSeasonIntoThePlanFileAndARangeFromTheKeyboard) {
  PlanFixture f;
  // The file's row has no letter of its own (Datei begins with D as Drucker does): from
  // the first box, cursor up leads to it.
  f.mem.keys({"k", k::kUp, k::kSpace, "s", "x"});
  EXPECT_EQ(f.trace().back(), "dialog");
  EXPECT_TRUE(f.dir.read("PLAN1995.BL1") == f.plan({1, 34, false, false}));
  EXPECT_TRUE(f.mem.printer.jobs.empty());

  // Spieltag ... bis: Space on its box opens the range entry, without a cursor of the
  // terminal beside the entry's own.
  PlanFixture g;
  bool twoCursors = false;
  g.mem.onInput = [&] { twoCursors = twoCursors || (g.row(10, 40, 40) == "_" && g.mem.console.cursorVisible()); };
  g.mem.keys({k::kDown, k::kDown, k::kDown, k::kSpace, "3", k::kEnter, "5", k::kEnter});
  g.print();
  EXPECT_EQ(g.trace().back(), "dialog");
  EXPECT_FALSE(twoCursors);
  EXPECT_EQ(g.row(10, 27, 51), "[X] Spieltag 3   bis 5   ");
  ASSERT_EQ(g.mem.printer.jobs.size(), 1u);
  EXPECT_TRUE(g.mem.printer.jobs[0].bytes == g.printed({3, 5, false, false}));
}

TEST(FixturePlanDialog, WholeSeasonShortNamesSeparatorLinesIntoThePlanFile) {
  PlanFixture f;
  f.dir.write("PLAN1995.BL1", std::string(100000, 'x'));  // an older, longer plan
  for (auto [r, c] : {std::pair{7, 28}, {12, 28}, {14, 28}, {17, 28}}) f.mem.click(r, c);
  f.mem.click(20, 35);  // " Start "
  f.mem.key("x");
  const auto seen = f.trace();
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "?", "menu", "dialog",
                      "box Der Spielplan wurde in der|Textdatei PLAN1995.BL1|gespeichert. Taste ...", "dialog"}));
  EXPECT_EQ(f.dir.read("PLAN1995.BL1"), f.plan({1, 34, true, true}));
  EXPECT_TRUE(f.mem.printer.jobs.empty());
  EXPECT_EQ(f.marks(), "X--- X- X -X");  // the options stay for the next output
}

TEST(FixturePlanDialog, ThirtyAndTwelveOutputMatchDaysTwelveToThirty) {
  PlanFixture f;
  f.mem.click(10, 28);
  f.mem.type("30");
  f.mem.key(k::kEnter);
  f.mem.type("12");
  f.mem.key(k::kEnter);
  f.print();
  EXPECT_EQ(f.trace().back(), "dialog");
  EXPECT_EQ(f.row(10, 27, 51), "[X] Spieltag 30  bis 12  ");
  ASSERT_EQ(f.mem.printer.jobs.size(), 1u);
  EXPECT_EQ(f.mem.printer.jobs[0].bytes, f.printed({12, 30, false, false}));
  EXPECT_EQ(f.mem.beeps(), 0);
}

TEST(FixturePlanDialog, NumbersBeyondTheLastMatchDayBeepAndZeroAsksAgain) {
  PlanFixture f;
  f.mem.click(10, 28);
  f.mem.type("40");
  f.mem.key(k::kEnter);  // 34 match days: beep, the first number again
  f.mem.key(k::kEnter);  // 0: again, without a beep
  f.mem.type("5");
  f.mem.key(k::kEnter);
  f.mem.type("35");
  f.mem.key(k::kEnter);  // beep, the second number again
  f.mem.key(k::kEnter);  // 0: the second number again
  f.mem.type("34");
  f.mem.key(k::kEnter);
  f.print();
  EXPECT_EQ(f.trace().back(), "dialog");
  EXPECT_EQ(f.mem.beeps(), 2);
  ASSERT_EQ(f.mem.printer.jobs.size(), 1u);
  EXPECT_EQ(f.mem.printer.jobs[0].bytes, f.printed({5, 34, false, false}));
}

TEST(FixturePlanDialog, CancellingLeavesTheRangeWithoutNumbersAndStartSaysSo) {
  PlanFixture f;
  f.mem.click(10, 28);
  f.mem.type("3");
  f.mem.key(k::kEnter);
  f.mem.type("4");
  f.mem.key(k::kEsc);  // the second cancelled: the first number again
  f.mem.type("7");
  f.mem.key(k::kEsc);  // the first cancelled: range 4 stays marked, with no numbers
  f.mem.key("s");
  f.mem.key("x");
  const auto seen = f.trace();
  EXPECT_EQ(f.row(10, 27, 51), "[X] Spieltag     bis     ");
  EXPECT_EQ(seen, (std::vector<std::string>{"?", "menu", "dialog", "box Es wurden keine Spieltage ausgewählt !|Taste ...|",
                                            "dialog"}));
  EXPECT_EQ(f.marks(), "---X -X - X-");
  EXPECT_TRUE(f.mem.printer.jobs.empty());
  EXPECT_EQ(f.mem.beeps(), 1);  // the alert box's
}

TEST(FixturePlanDialog, ACancelledPrintJobKeepsTheDialogOpen) {
  PlanFixture f;
  f.mem.keys({"s", k::kEsc});  // Esc in the quality choice
  f.print();
  EXPECT_EQ(f.trace(), (std::vector<std::string>{"?", "menu", "dialog", "quality", "dialog", "quality", "feed", "dialog"}));
  ASSERT_EQ(f.mem.printer.jobs.size(), 1u);
}

TEST(FixturePlanDialog, TheOptionsAreTheDefaultsAgainWhenTheDialogOpensAgain) {
  PlanFixture f;
  for (auto [r, c] : {std::pair{7, 28}, {12, 28}, {14, 28}, {17, 28}}) f.mem.click(r, c);
  f.mem.keys({"m", "s"});
  f.print();
  EXPECT_EQ(f.trace().back(), "dialog");
  EXPECT_EQ(f.marks(), "-X-- -X - X-");
  ASSERT_EQ(f.mem.printer.jobs.size(), 1u);
  EXPECT_EQ(f.mem.printer.jobs[0].bytes, f.printed({1, 17, false, false}));
}

TEST(FixturePlanDialog, APlanFileThatCannotBeWrittenEndsRWithTheErrorMessage) {
  PlanFixture f;
  std::filesystem::create_directories(f.dir.path() / "PLAN1995.BL1" / "inhalt");
  f.mem.click(17, 28);
  f.mem.keys({"s", "x"});
  std::vector<std::string> seen;
  f.mem.onInput = [&] { seen.push_back(f.seen()); };
  const auto s = f.run();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->program, "TABULON");
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().substr(0, 14), "box FEHLER NR.");
  EXPECT_TRUE(std::filesystem::is_directory(f.dir.path() / "PLAN1995.BL1" / "inhalt"));
}

}  // namespace
}  // namespace tabulon
