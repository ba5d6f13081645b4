#include "platform/screen_diff.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include <random>

#include "platform/cp437.h"

namespace tabulon {
namespace {

TEST(ScreenDiff, SendsOnlyWhatChanged) {
  Console con;
  ScreenDiff diff(true);
  const std::string first = diff.render(con);
  EXPECT_EQ(first.rfind("\x1b[0m\x1b[2J", 0), 0u);  // unknown terminal: full repaint
  EXPECT_EQ(diff.render(con), "");

  con.setCell(5, 10, Cell{'A', 0x1E});
  EXPECT_EQ(diff.render(con), "\x1b[5;10H\x1b[93;44mA");
  // The next cell right after it needs no cursor move; same colour, no colour code.
  con.setCell(5, 11, Cell{'B', 0x1E});
  EXPECT_EQ(diff.render(con), "B");
  con.setCell(5, 12, Cell{196, 0x9E});  // blinking, and a box character
  EXPECT_EQ(diff.render(con), "\x1b[93;44;5m─");
  con.setCell(5, 12, Cell{196, 0x9E});
  EXPECT_EQ(diff.render(con), "");
}

TEST(ScreenDiff, ColumnEightyAndHandedOverScreens) {
  Console con;
  ScreenDiff diff(true);
  diff.assumeShown(con.cells());
  con.setCell(3, 80, Cell{'x', 0x07});
  con.setCell(4, 1, Cell{'y', 0x07});
  // After column 80 the cursor waits to wrap, so row 4 is addressed anew.
  EXPECT_EQ(diff.render(con), "\x1b[3;80H\x1b[0;37;40;25mx\x1b[4;1Hy\x1b[?25l");
}

TEST(ScreenDiff, AsciiStandInsWithoutUtf8) {
  Console con;
  ScreenDiff diff(false);
  diff.assumeShown(con.cells());
  con.print(1, 1, "\xc4\xb3\x84\xdb", 0x07);
  const std::string out = diff.render(con);
  EXPECT_NE(out.find("-|a#"), std::string::npos) << out;
}

// A diff whose terminal shows `con` in grey on black, with the cursor hidden and
// standing at (1, 2).
struct Primed {
  Console con;
  ScreenDiff diff{true};
  Primed() {
    for (int c = 1; c <= kCols; ++c) con.setCell(7, c, Cell{static_cast<std::uint8_t>('!' + c), 0x07});
    diff.assumeShown(con.cells());
    con.setCell(1, 1, Cell{'*', 0x07});
    diff.render(con);
  }
};

TEST(ScreenDiff, UnchangedCellsAreWrittenAgainOrSkippedWhicheverIsShorter) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::pair<int, int>, Cell>> cells;
    std::string expected;
  } cases[] = {
      {"a one-cell gap is written again", {{{5, 10}, {'A', 0x07}}, {{5, 12}, {'C', 0x07}}}, "\x1b[5;10HA C"},
      {"a longer gap is crossed by a move right", {{{5, 10}, {'A', 0x07}}, {{5, 15}, {'C', 0x07}}},
       "\x1b[5;10HA\x1b[4CC"},
      {"far to the right, the column is named", {{{5, 10}, {'A', 0x07}}, {{5, 30}, {'C', 0x07}}},
       "\x1b[5;10HA\x1b[30GC"},
      {"the same column one row down is a move down", {{{5, 10}, {'A', 0x07}}, {{6, 11}, {'B', 0x07}}},
       "\x1b[5;10HA\x1b[BB"},
      // The cursor stands in column 2 already: only the row is named.
      {"a run of changes in one colour is one write", {{{9, 2}, {'a', 0x07}}, {{9, 4}, {'b', 0x07}}, {{9, 6}, {'c', 0x07}}},
       "\x1b[9da b c"},
  };
  for (const Case& c : cases) {
    Primed p;
    for (const auto& [at, cell] : c.cells) p.con.setCell(at.first, at.second, cell);
    EXPECT_EQ(p.diff.render(p.con), c.expected) << c.what;
  }
  // A gap in another colour: writing it again would cost two colour changes.
  Primed p;
  p.con.setCell(5, 11, {'x', 0x1E});
  p.con.setCell(6, 1, {'+', 0x07});
  p.diff.render(p.con);
  p.con.setCell(5, 10, {'A', 0x07});
  p.con.setCell(5, 12, {'C', 0x07});
  EXPECT_EQ(p.diff.render(p.con), "\x1b[5;10HA\x1b[CC");
}

TEST(ScreenDiff, ARowScrolledSidewaysIsShiftedByTheTerminal) {
  // Row 7 holds "LABEL" and 75 more characters; its cells from column 6 on move four
  // cells to the left (or the right) and four new ones come in.
  Primed left;
  const Console before = left.con;
  for (int c = 6; c <= 76; ++c) left.con.setCell(7, c, before.cell(7, c + 4));
  left.con.print(7, 77, "WXYZ", 0x07);
  EXPECT_EQ(left.diff.render(left.con), "\x1b[0m\x1b[7;6H\x1b[4P\x1b[77G\x1b[37;40mWXYZ");

  // To the right: four cells off column 80 first, so that nothing is pushed past it.
  Primed right;
  for (int c = 10; c <= 80; ++c) right.con.setCell(7, c, before.cell(7, c - 4));
  right.con.print(7, 6, "WXYZ", 0x07);
  EXPECT_EQ(right.diff.render(right.con), "\x1b[0m\x1b[7;77H\x1b[4P\x1b[6G\x1b[4@\x1b[37;40mWXYZ");
}

TEST(ScreenDiff, NeverMoreThanAFullPaintOfTheChangedRows) {
  // Every second cell of row 9 changes: a move before each would cost four times what
  // writing the row does.
  Console before;
  for (int c = 1; c <= kCols; ++c) before.setCell(9, c, Cell{'.', 0x1E});
  Console after = before;
  for (int c = 1; c <= kCols; c += 2) after.setCell(9, c, Cell{'#', 0x1E});
  ScreenDiff diff(true);
  diff.assumeShown(before.cells());
  // The same terminal, but with every cell of row 9 different: the whole row is written.
  Console garbled = before;
  for (int c = 1; c <= kCols; ++c) garbled.setCell(9, c, Cell{'?', 0x1E});
  ScreenDiff full(true);
  full.assumeShown(garbled.cells());
  const std::size_t fullRow = full.render(after).size();
  EXPECT_LE(diff.render(after).size(), fullRow);
}

// A real terminal emulator that takes the bytes.
class Emulator {
 public:
  explicit Emulator(int cols) : vt_(vterm_new(kRows, cols)), cols_(cols) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(screen_, 1);
  }
  ~Emulator() { vterm_free(vt_); }
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  void feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

  // "glyph fg bg blink" of a cell; fg and bg as ANSI indexes, -1 for the default colour.
  std::string cell(int row, int col) const {
    VTermScreenCell c{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &c);
    std::string text;
    if (c.chars[0] == 0) text = " ";
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i]; ++i) {
      const std::uint32_t u = c.chars[i];
      if (u < 0x80) text += static_cast<char>(u);
      else if (u < 0x800) text += {static_cast<char>(0xC0 | u >> 6), static_cast<char>(0x80 | (u & 0x3F))};
      else
        text += {static_cast<char>(0xE0 | u >> 12), static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
                 static_cast<char>(0x80 | (u & 0x3F))};
    }
    return text + " " + std::to_string(colour(c.fg)) + " " + std::to_string(colour(c.bg)) + " " +
           std::to_string(c.attrs.blink);
  }
  int cols() const { return cols_; }

 private:
  int colour(VTermColor col) const {
    if (VTERM_COLOR_IS_DEFAULT_FG(&col) || VTERM_COLOR_IS_DEFAULT_BG(&col)) return -1;
    if (VTERM_COLOR_IS_INDEXED(&col)) return col.indexed.idx;
    const VTermState* state = vterm_obtain_state(vt_);
    for (int i = 0; i < 16; ++i) {
      VTermColor p{};
      vterm_state_get_palette_color(state, i, &p);
      vterm_state_convert_color_to_rgb(state, &p);
      if (p.rgb.red == col.rgb.red && p.rgb.green == col.rgb.green && p.rgb.blue == col.rgb.blue) return i;
    }
    return -2;
  }

  VTerm* vt_;
  VTermScreen* screen_;
  int cols_;
};

std::string expectedCell(const Console& con, int row, int col) {
  const Cell c = con.cell(row, col);
  const auto ansi = [](int pc) { return (pc & 0b1010) | ((pc & 1) << 2) | ((pc >> 2) & 1); };
  return std::string(cp437::glyph(c.ch)) + " " + std::to_string(ansi(c.attr & 15)) + " " +
         std::to_string(ansi((c.attr >> 4) & 7)) + " " + std::to_string((c.attr & 0x80) ? 1 : 0);
}

TEST(ScreenDiff, ATerminalThatTakesTheBytesShowsTheScreenAfterEveryKindOfChange) {
  // Random cells, runs, rows shifted either way (as a scrolled matrix), in a terminal
  // of 80 columns and in a wider one, whose columns past 80 must stay untouched.
  std::mt19937 rng(20261224);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const std::uint8_t chars[] = {' ', 'a', 'b', ':', '0', '1', 196, 179, 0xDB, 0x10};
  const std::uint8_t attrs[] = {0x07, 0x70, 0x30, 0x7F, 0x1E, 0x9E, 0x4F};
  const auto randomCell = [&] { return Cell{chars[pick(10)], attrs[pick(7)]}; };
  Console con;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) con.setCell(r, c, randomCell());
  ScreenDiff diff(true);
  Emulator narrow(kCols), wide(100);
  for (int round = 0; round < 200; ++round) {
    const std::string bytes = diff.render(con);
    narrow.feed(bytes);
    wide.feed(bytes);
    for (Emulator* e : {&narrow, &wide}) {
      for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c)
          ASSERT_EQ(e->cell(r, c), expectedCell(con, r, c)) << "round " << round << " at " << r << "," << c
                                                              << " in " << e->cols() << " columns";
        for (int c = kCols + 1; c <= e->cols(); ++c) ASSERT_EQ(e->cell(r, c), "  -1 -1 0") << "round " << round;
      }
    }
    const int changes = 1 + pick(6);
    for (int k = 0; k < changes; ++k) {
      const int row = 1 + pick(kRows), kind = pick(4);
      if (kind == 0) {
        con.setCell(row, 1 + pick(kCols), randomCell());
      } else if (kind == 1) {
        const int from = 1 + pick(kCols), len = 1 + pick(12);
        const Cell cell = randomCell();
        for (int c = from; c < from + len; ++c) con.setCell(row, c, cell);
      } else {
        const int first = 1 + pick(40), n = 1 + pick(8);
        const Console before = con;
        for (int c = first; c <= kCols; ++c) {
          const int source = kind == 2 ? c + n : c - n;
          con.setCell(row, c, source >= first && source <= kCols ? before.cell(row, source) : randomCell());
        }
      }
    }
  }
}

}  // namespace
}  // namespace tabulon
