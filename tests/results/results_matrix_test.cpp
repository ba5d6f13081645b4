#include "results/results_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/print_job.h"
#include "framework/screen.h"
#include "platform/cp437.h"
#include "results/matrix_lines.h"
#include "results/matrix_seasons.h"
#include "results/r_fixture.h"
#include "support/control_file.h"
#include "support/golden_file.h"
#include "support/golden_screen.h"

namespace tabulon {
namespace {

namespace k = keys;

using test::controlFile;
using test::sequence;

struct MatrixFixture : test::RFixture {
  MatrixFixture() {
    module.outputs = outputFunctions();
    ctx.block.configTexts[2] = "LPT1";
    ctx.block.configTexts[3] = "DRUCKER.STR";
    dir.write("DRUCKER.STR", controlFile());
  }
  // R with `text` as its only season, in the matrix after `keys` (Enter loads, "e"
  // opens the matrix, then the mode's hotkey and what follows). Runs until the script
  // is used up; the screen then shows what the user waits at.
  void open(test::SeasonText text, const std::vector<Key>& then) {
    season("LIGA2023.BL1", text.bytes());
    mem.keys({k::kEnter, "e"});
    mem.keys(then);
    EXPECT_FALSE(run());
  }
  // The indicators at column 79: the horizontal one (row 7) and the vertical one (row 16).
  std::string indicators() const { return row(7, 79, 79) + row(16, 79, 79); }
  // The matrix lines R built, read back from the line list.
  std::vector<std::string> lines() const {
    std::vector<std::string> l;
    for (int i = 1; i <= module.season.teamCount + 5; ++i) l.push_back(module.lineList[i]);
    return l;
  }
};

TEST(ResultsMatrix, EighteenTeamsResultsOnly) {
  MatrixFixture f;
  // Team 3 the favourite with colour code 57: black on grey, blinking.
  f.open(test::matrixSeason(18, 3, '9'), {"n"});
  EXPECT_TRUE(test::matchesGoldenScreen(f.mem.console, "matrix_18_results"));
}

TEST(ResultsMatrix, TwentyTeamsResultsAndMatchDays) {
  MatrixFixture f;
  f.open(test::matrixSeason(20, 2, '\xC2'), {"u"});
  EXPECT_TRUE(test::matchesGoldenScreen(f.mem.console, "matrix_20_both"));
}

TEST(ResultsMatrix, TwentyTeamsScrollThroughThreeColumnAndThreeRowViews) {
  struct Case {
    std::vector<Key> keys;
    std::string indicators;  // rows 7 and 16 of column 79
    std::string corner;      // the first visible column's label, then the first row's
    int beeps;
  };
  const Case cases[] = {
      {{}, "►↓", "T01 T01", 0},
      {{">"}, "↔↓", "FAV T01", 0},
      {{">", ">"}, "◄↓", "T03 T01", 0},
      {{">", ">", ">"}, "◄↓", "T03 T01", 1},  // past the last column
      {{">", ">", "<", "<"}, "►↓", "T01 T01", 0},
      {{"<"}, "►↓", "T01 T01", 1},
      {{k::kDown}, "►↕", "T01 FAV", 0},
      {{k::kDown, k::kDown}, "►↑", "T01 T03", 0},
      {{k::kDown, k::kDown, k::kDown}, "►↑", "T01 T03", 1},
      {{k::kDown, k::kUp}, "►↓", "T01 T01", 0},
      {{k::kUp}, "►↓", "T01 T01", 1},
      // Through the bar: cursor right to " > ", Enter.
      {{k::kRight, k::kEnter}, "↔↓", "FAV T01", 0},
  };
  for (const Case& c : cases) {
    MatrixFixture f;
    std::vector<Key> keys = {"s"};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    f.open(test::matrixSeason(20, 2, '\xC2'), keys);
    const std::string what = ::testing::PrintToString(c.keys);
    EXPECT_EQ(f.row(7, 79, 79) + f.row(15, 79, 79), f.row(7, 79, 79) + f.row(7, 79, 79)) << what;
    EXPECT_EQ(f.row(16, 79, 79) + f.row(24, 79, 79), f.row(16, 79, 79) + f.row(16, 79, 79)) << what;
    EXPECT_EQ(f.indicators(), c.indicators) << what;
    EXPECT_EQ(f.row(2, 8, 8) + f.row(3, 8, 8) + f.row(4, 8, 8) + " " + f.row(7, 1, 3), c.corner) << what;
    EXPECT_EQ(f.mem.beeps(), c.beeps) << what;
    // The window shows the line's 72 characters from where it stands.
    const int first = 6 + 4 * (c.corner.substr(0, 3) == "FAV" ? 1 : c.corner.substr(0, 3) == "T03" ? 2 : 0);
    const int team = c.corner.substr(4) == "FAV" ? 2 : c.corner.substr(4) == "T03" ? 3 : 1;
    EXPECT_EQ(f.row(7, 6, 77), cp437::toUtf8(f.lines()[static_cast<std::size_t>(team + 4)].substr(static_cast<std::size_t>(first - 1), 72))) << what;
  }
}

TEST(ResultsMatrix, EighteenTeamsHaveNoScrollingTheArrowsAreDisabledAndBeep) {
  MatrixFixture f;
  // "x" chooses item 1 and Enter chooses it again; cursor up and "<" are no items now.
  f.open(test::roundRobin(18), {"n", "x", k::kUp, "<", k::kEnter});
  EXPECT_EQ(f.row(25, 1, 18), "  [X]  X   X   X  ") << "the highlight went onto item 1 and stays";
  EXPECT_EQ(f.mem.beeps(), 4);
  for (int r = 7; r <= 24; ++r) {
    EXPECT_EQ(f.mem.console.cell(r, 79), (Cell{255, 0x70})) << r;
  }
}

TEST(ResultsMatrix, StripesToggleAndTheirLabelsSayWhatTheNextChoiceDoes) {
  struct Case {
    std::vector<Key> keys;
    std::string bar;    // items 5 and 6
    std::string cells;  // row 2 column 1, row 2 column 2, row 1 column 2, row 1 column 1
  };
  const Case cases[] = {
      // Mode 1 starts with the even rows striped.
      {{"n"}, "[1-farbig Quer]  2-farbig Hoch ", "30 30 70 70"},
      {{"n", "q", "h"}, " 2-farbig Quer  [1-farbig Hoch]", "70 30 30 70"},
      // Both on: a cell is cyan when either says so.
      {{"n", "q", "h", "q"}, "[1-farbig Quer]  1-farbig Hoch ", "30 30 30 70"},
      // Modes 2 and 3 start with the even columns striped.
      {{"s"}, "[2-farbig Quer]  1-farbig Hoch ", "70 30 30 70"},
  };
  for (const Case& c : cases) {
    MatrixFixture f;
    f.open(test::roundRobin(18), c.keys);
    const std::string what = ::testing::PrintToString(c.keys);
    EXPECT_EQ(f.row(25, 19, 49), c.bar) << what;
    EXPECT_EQ(f.attrs(8, 6, 6).substr(0, 1) + "0 " + f.attrs(8, 10, 10).substr(0, 1) + "0 " + f.attrs(7, 10, 10).substr(0, 1) +
                  "0 " + f.attrs(7, 6, 6).substr(0, 1) + "0",
              c.cells)
        << what;
  }
}

TEST(ResultsMatrix, NeuWithTheSameModeKeepsTheViewAnotherModeStartsAfresh) {
  {
    MatrixFixture f;
    f.open(test::matrixSeason(20, 2, '\xC2'), {"n", ">", k::kDown, "h", "n", "n"});
    EXPECT_EQ(f.indicators(), "↔↕");
    EXPECT_EQ(f.row(25, 19, 49), " 1-farbig Quer   1-farbig Hoch ");
    EXPECT_EQ(f.ctx.block.windowDepth, 0) << "the mode choice's area was put back";
  }
  MatrixFixture f;
  f.open(test::matrixSeason(20, 2, '\xC2'), {"n", ">", k::kDown, "h", "n", "u"});
  EXPECT_EQ(f.indicators(), "►↓");
  EXPECT_EQ(f.row(25, 19, 49), " 2-farbig Quer   1-farbig Hoch ");
  EXPECT_EQ(f.module.matrixMode, 3);
}

TEST(ResultsMatrix, ResultCellsWhiteDateCellsBlack) {
  test::SeasonText text = test::roundRobin(18);
  for (auto& row : text.results) row.assign(18, "");
  text.results[0][1] = "2:1";
  {
    // Without results every cell off the diagonal is " _:_" in white.
    MatrixFixture f;
    f.open(text, {"n"});
    for (int c = 1; c <= 18; ++c) {
      if (c == 2) continue;  // the diagonal
      EXPECT_EQ(f.row(8, 4 * c + 2, 4 * c + 5), " _:_") << c;
      EXPECT_EQ(f.mem.console.cell(8, 4 * c + 2).attr & 0x0F, 15) << c;
    }
  }
  MatrixFixture f;
  f.open(text, {"u"});
  EXPECT_EQ(f.row(7, 10, 13), " 2:1");
  EXPECT_EQ(f.attrs(7, 10, 13), "3f 3f 3f 3f") << "on the striped column 2";
  EXPECT_EQ(f.attrs(7, 14, 14), "70") << "a date, in black";
  EXPECT_EQ(f.attrs(7, 18, 18), "30");
}

TEST(ResultsMatrix, TheFileIsBoxedCodePage437WithCrLfAndReplacedWhole) {
  const std::pair<const char*, const char*> modes[] = {{"n", "matr_results.txt"}, {"s", "matr_match_days.txt"},
                                                       {"u", "matr_both.txt"}};
  for (const auto& [mode, golden] : modes) {
    MatrixFixture f;
    f.dir.write("MATR2023.BL1", "alt");
    std::string box;
    f.mem.onInput = [&] {
      if (f.attrs(13, 29, 29) == "1e") box = f.row(13, 29, 51) + "|" + f.row(14, 29, 51) + "|" + f.row(15, 29, 51);
    };
    f.open(test::smallMatrixSeason(), {mode, "r", "d", " "});
    EXPECT_EQ(box, "Die Matrix wurde in der|Textdatei MATR2023.BL1 |gespeichert. Taste ... ") << mode;
    EXPECT_TRUE(test::matchesGoldenFile(f.dir.read("MATR2023.BL1"), golden)) << mode;
    EXPECT_EQ(f.row(25, 51, 57), "[DRuck]") << "back in the bar";
  }
}

TEST(ResultsMatrix, PrintedEighteenTeamsAreThreeRulesAndTwentyThreeLines) {
  MatrixFixture f;
  f.open(test::roundRobin(18), {"n", "r", "r", k::kEnter, "k"});
  ASSERT_EQ(f.mem.printer.jobs.size(), 1u);
  const MemoryPrinter::Job& job = f.mem.printer.jobs[0];
  EXPECT_EQ(job.title, "TABULON Matrix 2023/2024");
  EXPECT_TRUE(job.closed);
  std::string expected = sequence(1) + sequence(21) + sequence(19) + "\r\n";
  for (const std::string& line : printedMatrix(f.lines())) expected += line + "\r\n";
  EXPECT_EQ(job.bytes, expected);
  EXPECT_EQ(std::count(job.bytes.begin(), job.bytes.end(), '\n'), 27);
  EXPECT_EQ(job.bytes.substr(8, 79), std::string(77, '\xC4') + "\r\n");
  EXPECT_EQ(f.row(25, 51, 57), "[DRuck]");
}

TEST(ResultsMatrix, MoreThanEighteenTeamsPrintWide) {
  MatrixFixture f;
  f.ctx.block.printerInitialised = 1;
  f.open(test::roundRobin(20), {"n", "r", "r", "d", "k"});
  ASSERT_EQ(f.mem.printer.jobs.size(), 1u);
  std::string expected = sequence(20) + "\r\n" + sequence(8) + "\r\n";
  for (const std::string& line : printedMatrix(f.lines())) expected += line + "\r\n";
  expected += sequence(9) + "\r\n";
  EXPECT_EQ(f.mem.printer.jobs[0].bytes, expected);
  EXPECT_EQ(printedMatrix(f.lines())[0].size(), 85u);
}

TEST(ResultsMatrix, APrinterNotReadyShowsTheMessageAndTheMatrixAgain) {
  MatrixFixture f;
  f.mem.printer.notReady = {"LPT1"};
  std::string box;
  f.mem.onInput = [&] {
    if (f.attrs(13, 40, 40) == "4f") box = f.row(13);
  };
  f.open(test::roundRobin(18), {"n", "r", "r", " "});
  EXPECT_NE(box.find("FEHLER ! BITTE DRUCKER PRÜFEN"), std::string::npos) << box;
  EXPECT_TRUE(f.mem.printer.jobs.empty());
  EXPECT_EQ(f.row(7, 1, 5), "T01  ");
  EXPECT_EQ(f.row(25, 51, 57), "[DRuck]");
}

// A console that keeps what every flush sent to the terminal.
struct FlushRecordingConsole : Console {
  std::vector<CellGrid> flushed;
  void flush() override { flushed.push_back(cells()); }
};

TEST(ResultsMatrix, MomentBitteIsOnTheTerminalWhileMatchDaysAreLookedUp) {
  for (const Key& mode : {Key("n"), Key("s"), Key("u")}) {
    MemoryPlatform mem;
    FlushRecordingConsole console;
    Platform platform{console, mem, mem, mem, mem, mem, mem.printer};
    test::TempDir dir;
    Context ctx(platform, test::rBlock(), dir.path());
    decodeColourScheme(ctx);
    ResultsModule m(ctx);
    m.season = test::loadedSeason(test::roundRobin(18));
    mem.key(mode);
    EXPECT_THROW(resultsMatrix(m), ScriptExhausted);
    ASSERT_FALSE(console.flushed.empty());
    Console first;
    first.setCells(console.flushed.front());
    const bool shown = test::rowText(first, 13, 30, 47) == " Moment bitte ... ";
    EXPECT_EQ(shown, mode != Key("n")) << mode;
    if (shown) {
      // Blinking hotkey colour (14) on the highlight background (3) of "kerdg"; a shadow below.
      EXPECT_EQ(test::rowAttrs(first, 13, 30, 30), "be") << mode;
      EXPECT_EQ(test::rowAttrs(first, 14, 31, 31) + " " + test::rowAttrs(first, 14, 48, 48), "08 08") << mode;
    }
    // The screen the user then waits at shows the matrix, not the notice.
    EXPECT_EQ(test::rowText(console, 13, 1, 3), "T07") << mode;
  }
}

TEST(ResultsMatrix, EscAndMenuLeadBackToTheOutputMenu) {
  const std::vector<std::vector<Key>> ways = {
      {k::kEsc},                  // the mode choice
      {"n", k::kEsc},             // the bar
      {"n", "m"},                 // " Menü "
      {"n", "r", k::kEsc},        // the print-target choice
      {"n", "n", k::kEsc},        // the mode choice of " Neu "
  };
  for (const auto& keys : ways) {
    MatrixFixture f;
    f.open(test::roundRobin(18), keys);
    EXPECT_TRUE(f.outputMenuShown()) << ::testing::PrintToString(keys) << "\n" << test::screenText(f.mem.console);
  }
}

TEST(ResultsMatrix, ADamagedControlFileEndsROnItsRow25Message) {
  MatrixFixture f;
  f.dir.write("DRUCKER.STR", "Kopf\r\n 300,*\r\n");
  std::string message;
  f.mem.onInput = [&] {
    if (message.empty() && f.attrs(25, 12, 12) == "4f") message = f.row(25, 12, 67);
  };
  f.season("LIGA2023.BL1", test::roundRobin(18).bytes());
  f.mem.keys({k::kEnter, "e", "n", "r", "r", " "});
  const auto sw = f.run();
  ASSERT_TRUE(sw);
  EXPECT_EQ(sw->program, "TABULON");
  EXPECT_EQ(message, " DRUCKER-DATEI [DRUCKER.STR] NICHT GEFUNDEN ! Taste ... ");
}

}  // namespace
}  // namespace tabulon
