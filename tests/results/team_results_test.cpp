/*
 * Runs the team results output with scripted keys, from the team chooser through the choice of
 * view to the scrolling list, its balance box and its printout. TeamFixture::open brings a test as
 * far as the list; keys queued after it act on the list's bar. Most expectations rest on two
 * seasons: a round robin of 18 teams, giving a team 34 lines for a window of 17 rows, and one of
 * four teams with two results entered. Boxes that a later key removes are copied by an onInput
 * hook, the rest is read after the run.
 */
#include "results/team_results.h"

#include <gtest/gtest.h>

#include "results/r_fixture.h"
#include "support/season_model.h"
#include "support/golden_screen.h"

namespace tabulon {
namespace {

using test::RFixture;
namespace k = keys;

using test::eighteenWithFavourite;
using test::roundRobinDate;

struct TeamFixture : test::OutputFixture {
  using OutputFixture::OutputFixture;
  // Loads the season, opens " Mannschaften ", moves `downs` entries down, confirms
  // and picks the view by its hotkey.
  void open(int downs, const Key& view) {
    mem.keys({k::kEnter, "M"});
    for (int i = 0; i < downs; ++i) mem.key(k::kDown);
    mem.keys({k::kEnter, view});
  }
  // The date of the line on window row `r` (1..17), "" when the row is empty.
  std::string dateOnRow(int r) const { return row(4 + r, 11, 20) == std::string(10, ' ') ? "" : row(4 + r, 11, 20); }
  std::string barItem(int col, int width) const { return row(23, col, col + width - 1); }
};

// Counts characters rather than bytes by skipping UTF-8 continuation bytes, which have the bit
// pattern 10xxxxxx: "ä" is two bytes and "─" three, yet either counts as 1. Screen columns can
// then be compared with text that isn't ASCII.
std::size_t glyphs(const std::string& utf8) {
  std::size_t n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}


TEST(TeamResults, TheChooserListsTheTeamsInColumnsOf21) {
  TeamFixture f;
  // The first column holds 15 teams, so Right leads from entry 1 to 16. Two Downs reach 18, and
  // the third finds no further entry and beeps.
  f.mem.keys({k::kEnter, "M", k::kRight, k::kDown, k::kDown, k::kDown});
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.row(5, 8, 29), " Bitte wählen Sie die ");
  EXPECT_EQ(f.row(6, 8, 29), " Mannschaft aus, deren");
  EXPECT_EQ(f.row(7, 8, 29), " Ergebnisse ausgegeben");
  EXPECT_EQ(f.row(8, 8, 29), " werden sollen.       ");
  EXPECT_EQ(f.row(17, 8, 29), " POs1  ← ↑ ↓ → Ende   ");
  EXPECT_EQ(f.row(18, 8, 29) + f.row(19, 8, 29) + f.row(20, 8, 29),
            " ENTER = Bestätigen    ESC = Abbruch         oder Maus.           ");
  EXPECT_EQ(f.row(5, 32, 73), "Team 1               Team 16             │");
  EXPECT_EQ(f.row(7, 53, 72), "Team 18             ");
  EXPECT_EQ(f.chooserEntry(21), 18);  // right to 16, then down to the last, and a beep
  EXPECT_EQ(f.mem.beeps(), 1);
  EXPECT_EQ(f.row(25), std::string(80, ' '));
  EXPECT_EQ(f.ctx.block.helpTopic, "ergausmann");
}

struct ChooserCase {
  std::string what;
  std::function<void(MemoryPlatform&)> script;
  std::string heading;  // the team named on row 3, "" when the chooser still waits
};

// A click is given as row, then column. Row 6 in the second column is entry 15 + 2 = 17. Column
// 52, the blank after the first column's names, already counts as the second column, so row 5
// there is Team 16.
TEST(TeamResults, AClickPicksTheTeamEscInTheViewsComesBackOnEntry1) {
  const std::vector<ChooserCase> cases = {
      {"click in column 2", [](MemoryPlatform& m) { m.click(6, 55); }, "Team 17"},
      {"click on the gap before column 2", [](MemoryPlatform& m) { m.click(5, 52); }, "Team 16"},
      {"click below the last entry", [](MemoryPlatform& m) { m.click(8, 55); }, ""},
      {"Pos1 and End", [](MemoryPlatform& m) { m.keys({k::kEnd, k::kUp, k::kHome, k::kDown, k::kEnter}); }, "Team 2"},
  };
  for (const auto& c : cases) {
    TeamFixture f;
    f.mem.keys({k::kEnter, "M"});
    c.script(f.mem);
    // This key chooses the view once a team has been taken, which opens the window whose row 3 is
    // read below.
    f.mem.key("h");
    EXPECT_FALSE(f.run());
    EXPECT_EQ(f.row(3, 33, 52).substr(0, c.heading.size()), c.heading) << c.what;
  }
  // Esc in the view choice: the chooser again, on entry 1; Esc there: the output menu.
  TeamFixture f;
  std::vector<std::string> seen;
  f.mem.onInput = [&] {
    // The chooser's highlight stays readable beneath the view choice, so " views" is added to tell
    // the two waits apart.
    const std::string now = f.outputMenuShown() ? "menu" : "team " + std::to_string(f.chooserEntry(21)) +
                                                              (f.row(13, 26, 42) == "│ Gesamte Spiele " ? " views" : "");
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  };
  f.mem.keys({k::kEnter, "M", k::kDown, k::kDown, k::kEnter, k::kEsc, k::kEsc});
  EXPECT_FALSE(f.run());
  // (The file list has its entry 1 where the team list has its own.)
  EXPECT_EQ(seen, (std::vector<std::string>{"team 1", "menu", "team 1", "team 2", "team 3", "team 3 views", "team 1",
                                            "menu"}));
}

TEST(TeamResults, TheWindowShowsTheLinesTheTeamInWhiteAndTheFavouriteInItsColours) {
  TeamFixture f;
  f.open(2, "G");
  EXPECT_FALSE(f.run());
  EXPECT_TRUE(test::matchesGoldenScreen(f.mem.console, "r_team_all"));
  // Line 1 grey, line 2 cyan: team 3's name white on both.
  EXPECT_EQ(f.row(5, 10, 45), " " + roundRobinDate(1) + "  Team 3               - ");
  // An attribute is two hex digits, background then foreground: 7f is white on grey, 3f white on
  // cyan. Column 33 lies inside the home name (columns 23 to 42) and column 11 in the date, which
  // keeps the plain line colour.
  EXPECT_EQ(f.attrs(5, 33, 33) + " " + f.attrs(5, 11, 11) + " " + f.attrs(6, 33, 33) + " " + f.attrs(6, 11, 11),
            "7f 70 3f 30");
}

TEST(TeamResults, TheFavouriteIsOverprintedUnlessItIsTheTeamShown) {
  struct Case {
    int downs;  // team downs + 1
    int code;
    std::string favourite;  // attributes of the favourite's name in its line
  };
  const Case cases[] = {
      {2, 194, "4e"},  // team 3: yellow on red
      {2, 57, "f0"},   // black on grey blinks
      {4, 194, "7f"},  // team 5 is the favourite: white like any team shown
  };
  for (const auto& c : cases) {
    TeamFixture f(eighteenWithFavourite(c.code), 1);
    f.open(c.downs, "G");
    EXPECT_FALSE(f.run());
    int found = 0;
    for (int r = 5; r <= 21; ++r) {
      const std::string line = f.row(r, 10, 71);
      // The blank after the 5 ends the team number. The result is a byte offset, and it can be
      // added to a column because the text before the name is plain ASCII, one byte per cell.
      const std::size_t at = line.find("Team 5 ");
      if (at == std::string::npos) continue;
      ++found;
      const int col = 10 + static_cast<int>(at);
      EXPECT_EQ(f.attrs(r, col, col + 19), test::sameAttrs(c.favourite, 20)) << c.code << " row " << r;
    }
    // Without this count the loop would pass even if the favourite appeared on no row.
    EXPECT_GE(found, 1) << c.code;
  }
}

struct ScrollCase {
  Key view;
  std::vector<Key> keys;
  std::vector<std::string> rows;  // dates on window rows 1, 17
  int beeps;
};

// With 34 lines and 17 rows the last top line is 34 - 17 + 1 = 18, so End shows 18 to 34 and
// further Downs change nothing. Team 1's away games are match days 1 to 9 and 27 to 34, again 17
// lines: that list can't scroll, yet Up still beeps.
TEST(TeamResults, TheWindowScrollsWithinTheListWithABeepOnlyAtTheTop) {
  const std::vector<ScrollCase> cases = {
      {"G", {}, {roundRobinDate(1), roundRobinDate(17)}, 0},
      {"G", {k::kDown}, {roundRobinDate(2), roundRobinDate(18)}, 0},
      {"G", {"E"}, {roundRobinDate(18), roundRobinDate(34)}, 0},
      {"G", {k::kEnd, k::kDown, k::kDown}, {roundRobinDate(18), roundRobinDate(34)}, 0},  // the end: no beep
      {"G", {k::kEnd, k::kUp}, {roundRobinDate(17), roundRobinDate(33)}, 0},
      {"G", {k::kEnd, "o"}, {roundRobinDate(1), roundRobinDate(17)}, 0},
      {"G", {k::kUp}, {roundRobinDate(1), roundRobinDate(17)}, 1},
      // Team 1 plays at home on match days 10 to 26: the 17 lines fit.
      {"H", {k::kDown, k::kEnd}, {roundRobinDate(10), roundRobinDate(26)}, 0},
      {"A", {k::kUp}, {roundRobinDate(1), roundRobinDate(34)}, 1},
  };
  for (const auto& c : cases) {
    TeamFixture f;
    f.open(0, c.view);
    f.mem.keys(c.keys);
    EXPECT_FALSE(f.run());
    EXPECT_EQ((std::vector<std::string>{f.dateOnRow(1), f.dateOnRow(17)}), c.rows) << testing::PrintToString(c.keys);
    EXPECT_EQ(f.mem.beeps(), c.beeps) << testing::PrintToString(c.keys);
  }
}

// The label names the mode the key would switch to, not the one in force, and brackets mark the
// item once it has been used. Starting from 1, pressing F twice passes through two colours and
// back, so "2-Farbig" is offered again.
TEST(TeamResults, TheColourToggleCountsLinesOverTheWholeList) {
  struct Case {
    int configured;
    std::vector<Key> keys;
    std::string label, row5, row6;  // bar item 7; backgrounds of window rows 1 and 2
  };
  const Case cases[] = {
      {2, {}, " 1-Farbig ", "7", "3"},
      {2, {k::kDown}, " 1-Farbig ", "3", "7"},  // line 2 on top: still cyan
      {2, {"F"}, "[2-Farbig]", "7", "7"},
      {1, {}, " 2-Farbig ", "7", "7"},
      {1, {"f", "F"}, "[2-Farbig]", "7", "7"},
      {0, {}, " 2-Farbig ", "7", "7"},  // any value but 2 is one colour
      {0, {"F"}, "[1-Farbig]", "7", "3"},
  };
  for (const auto& c : cases) {
    TeamFixture f(eighteenWithFavourite(), c.configured);
    f.open(0, "G");
    f.mem.keys(c.keys);
    EXPECT_FALSE(f.run());
    EXPECT_EQ(f.barItem(48, 10), c.label) << c.configured << testing::PrintToString(c.keys);
    EXPECT_EQ(f.attrs(5, 12, 12), c.row5 + "0") << c.configured << testing::PrintToString(c.keys);
    EXPECT_EQ(f.attrs(6, 12, 12), c.row6 + "0") << c.configured << testing::PrintToString(c.keys);
  }
}

// Team 1 of four wins 2:1 at home (match day 1) and loses 3:0 away (match day 2).
test::SeasonText winAndLoss(int pointsRule) {
  test::SeasonText s = test::fourTeams();
  s.pointsRule = pointsRule;
  s.results[0][1] = "2:1";
  s.results[2][0] = "3:0";
  return s;
}

// Over both games team 1 has 2 + 0 goals for and 1 + 3 against, hence 2:4. Rule 2 shows points won
// and lost, 2:2, while rule 3 shows the 3 points of the win alone. The away view counts just the
// 0:3.
TEST(TeamResults, TheBalanceBoxShowsTheViewTheTeamAndItsFigures) {
  struct Case {
    int pointsRule;
    Key view;
    std::string label, figures;
  };
  const Case cases[] = {
      {2, "G", "Gesamte Spiele ", "   2     1  0  1     2:  4    2: 2"},
      {3, "G", "Gesamte Spiele ", "   2     1  0  1     2:  4      3"},
      {3, "a", "Auswärtsspiele ", "   1     0  0  1     0:  3      0"},
  };
  for (const auto& c : cases) {
    TeamFixture f(winAndLoss(c.pointsRule));
    std::vector<std::string> box;
    f.mem.onInput = [&] {
      // The box is copied at the first wait that shows its prompt, since the next key takes it
      // away. Rows 11 to 19 and columns 19 to 59 include its shadow, one cell lower and further
      // right.
      if (box.empty() && f.row(18, 45, 54) == "Taste ... ")
        for (int r = 11; r <= 19; ++r) box.push_back(f.row(r, 19, 59) + "|" + f.attrs(r, 19, 21) + " " + f.attrs(r, 59, 59));
    };
    f.open(0, c.view);
    f.mem.keys({"L", "x"});
    EXPECT_FALSE(f.run());
    const std::string blank(41, ' ');
    // Padding goes by glyphs: the rule line has more than 39 bytes, so 39 - size() would wrap
    // round to a huge unsigned count.
    auto line = [](const std::string& text) { return "  " + text + std::string(39 - glyphs(text), ' '); };
    EXPECT_EQ(box, (std::vector<std::string>{
                       line(c.label) + "|17 17 17 70",
                       line("Team 1              ") + "|17 17 1f 08",
                       line("") + "|17 17 17 08",
                       line("Spiele  gw ue vl    Tore    Punkte ") + "|17 17 17 08",
                       line("───────────────────────────────────") + "|17 17 17 08",
                       line(c.figures) + "|17 17 1f 08",
                       line("") + "|17 17 17 08",
                       line(std::string(24, ' ') + "Taste ... ") + "|17 17 17 08",
                       blank + "|70 08 08 08",
                   }))
        << c.pointsRule << c.view;
    // The key takes the box away again.
    EXPECT_EQ(f.row(12, 19, 58).find("Team 1              "), std::string::npos);
    // This cell held the box's shadow (08), so the shadow has to be restored as well.
    EXPECT_EQ(f.attrs(19, 20, 20), "70");
  }
}

// Four teams give team 1 six lines, and those without a result keep the score's width in blanks.
// The margin is four blanks; result lines show five because the line itself begins with one, as on
// the screen.
TEST(TeamResults, PrintingSendsTheHeadingTheRulesAndAllLinesFromColumn5) {
  TeamFixture f(winAndLoss(2));
  f.open(0, "G");
  f.mem.keys({k::kRight, k::kRight, k::kRight, k::kEnter, k::kEnter, "K"});
  EXPECT_FALSE(f.run());
  // The job is read by index below, so the test stops here if there is none.
  ASSERT_EQ(f.mem.printer.jobs.size(), 1u);
  const std::string n1 = "Team 1              ", n2 = "Team 2              ", n3 = "Team 3              ",
                    n4 = "Team 4              ", rule = "    " + std::string(65, '\xC4') + "\r\n";
  EXPECT_EQ(f.mem.printer.jobs[0].bytes,
            RFixture::printerSequence(1) + RFixture::printerSequence(21) + RFixture::printerSequence(19) + "\r\n" +
                "    Mannschaftsergebnisse  " + n1 + "   Saison 1995/1996\r\n" + rule +
                "     02.08.2023  " + n1 + " - " + n2 + "  2:1\xFF\r\n" +
                "     03.08.2023  " + n3 + " - " + n1 + "  3:0\xFF\r\n" +
                "     04.08.2023  " + n1 + " - " + n4 + "     \xFF\r\n" +
                "     05.08.2023  " + n2 + " - " + n1 + "     \xFF\r\n" +
                "     06.08.2023  " + n1 + " - " + n3 + "     \xFF\r\n" +
                "     07.08.2023  " + n4 + " - " + n1 + "     \xFF\r\n" + rule);
  EXPECT_TRUE(f.mem.printer.jobs[0].closed);
  EXPECT_EQ(f.barItem(31, 7), "[DRuck]");  // the bar again, on the item last chosen
  EXPECT_EQ(f.ctx.block.windowDepth, 1);   // every pop-up put back what it covered
  EXPECT_EQ(f.row(12, 27, 48).find("Seitenvorschub"), std::string::npos);
}

TEST(TeamResults, EscOrMenuLeadBackToTheOutputMenu) {
  // Key("m") is spelled out because the elements of a braced list in a range-for must have one
  // type.
  for (const Key& key : {k::kEsc, Key("m")}) {
    TeamFixture f;
    f.open(0, "G");
    f.mem.key(key);
    EXPECT_FALSE(f.run());
    EXPECT_TRUE(f.outputMenuShown()) << testing::PrintToString(key);
  }
}

}  // namespace
}  // namespace tabulon
