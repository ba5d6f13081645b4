/*
 * Draws an 18 by 18 cell window of the finished matrix lines and moves that window. MatrixView
 * holds only the position and the stripe flags, and drawMatrix reads them and repaints the whole
 * window, so after a successful scroll the caller has to draw again. Lines, teams and characters
 * count from 1 throughout.
 */
#include "results/matrix_view.h"

#include <string_view>

#include "results/matrix_lines.h"

namespace tabulon {

namespace {

// makeAttr takes the foreground first, then the background.
constexpr std::uint8_t kGrey = makeAttr(0, 7);   // black on grey
constexpr std::uint8_t kCyan = makeAttr(0, 3);   // black on cyan
constexpr int kHeaderRow = 2, kFirstTeamRow = 7;
constexpr int kIndicatorColumn = 79;
constexpr std::uint8_t kRight = 16, kLeft = 17, kDown = 25, kUp = 24, kUpDown = 18, kLeftRight = 29;

// The last first character: the window then ends at the line's last cell.
int lastFirstChar(int teams) { return 4 * teams - 66; }

// The view points into the caller's strings, so these must outlive the drawing; a number out of
// range gives an empty line, which is drawn as blanks.
std::string_view lineAt(std::span<const std::string> lines, int i) {
  return i >= 1 && i <= static_cast<int>(lines.size()) ? std::string_view(lines[static_cast<std::size_t>(i - 1)])
                                                       : std::string_view();
}

// Line character p (from 1); a blank past the end.
char charAt(std::string_view line, int p) { return p <= static_cast<int>(line.size()) ? line[static_cast<std::size_t>(p - 1)] : ' '; }

// Writes all five columns even for an empty line, so that nothing of an earlier picture stays
// behind.
void drawLabel(Console& con, int row, std::string_view line, std::uint8_t attr) {
  for (int p = 1; p <= 5; ++p) con.setCell(row, p, {static_cast<std::uint8_t>(charAt(line, p)), attr});
}

// A cell holding a colon (a result or " _:_") is written in white.
bool cellHoldsColon(std::string_view line, int p) {
  // Finds the first character of the cell around p: 6 to 9 give 6, 10 to 13 give 10. The caller
  // keeps p within the line, otherwise substr could throw.
  const int start = (p - 2) / 4 * 4 + 2;
  return line.substr(static_cast<std::size_t>(start - 1), 4).find(':') != std::string_view::npos;
}

// Rows 7 to 15 show the horizontal position and rows 16 to 24 the vertical one.
std::uint8_t indicator(const MatrixView& view, int teams, int row) {
  std::uint8_t c = ' ';
  if (row < 16) {
    // Where two rules hold, the later one wins.
    if (view.firstChar == MatrixView::kFirstCell) c = kRight;
    if (view.firstChar == lastFirstChar(teams)) c = kLeft;
    if (view.firstChar == MatrixView::kFirstCell + 4) c = kLeftRight;
  } else {
    // The indicator is drawn for more than 18 teams only, so the 18-row window can't touch the
    // first and the last team at once.
    if (view.firstRow == 1) c = kDown;
    if (view.lastRow == teams) c = kUp;
    if (view.firstRow != 1 && view.lastRow != teams) c = kUpDown;
  }
  return c;
}

}  // namespace

// Any mode but kResults, kBoth included, starts with column stripes.
MatrixView MatrixView::initial(int mode) {
  MatrixView v;
  v.rowStripes = mode == matrix::kResults;
  v.columnStripes = !v.rowStripes;
  return v;
}

// Steps of four keep firstChar on the start of a cell: 6, 10, 14.
bool MatrixView::left() {
  if (firstChar <= kFirstCell) return false;
  firstChar -= 4;
  return true;
}

// With 20 teams the last position is 4 * 20 - 66 = 14, two steps from 6; with 18 or fewer it is at
// most 6, so there is no step at all.
bool MatrixView::right(int teams) {
  if (firstChar >= lastFirstChar(teams)) return false;
  firstChar += 4;
  return true;
}

bool MatrixView::up() {
  if (firstRow <= 1) return false;
  --firstRow, --lastRow;
  return true;
}

// Both ends move together, so the window stays 18 rows high; with 20 teams it stops at 3 to 20.
bool MatrixView::down(int teams) {
  if (lastRow >= teams) return false;
  ++firstRow, ++lastRow;
  return true;
}

void drawMatrix(Context& ctx, const SeasonData& season, std::span<const std::string> lines, const MatrixView& view) {
  Console& con = ctx.console();
  const int teams = season.teamCount;
  for (int k = 1; k <= 5; ++k) {
    const std::string_view line = lineAt(lines, k);
    const int row = kHeaderRow + k - 1;
    drawLabel(con, row, line, kGrey);
    for (int j = 0; j < MatrixView::kWidth; ++j) {
      const int p = view.firstChar + j;
      const bool inLine = p <= static_cast<int>(line.size());
      con.setCell(row, 6 + j, {static_cast<std::uint8_t>(charAt(line, p)), inLine ? kCyan : kGrey});
    }
  }
  const TextColours favourite = season.favouriteColour();
  for (int r = view.firstRow; r <= view.lastRow; ++r) {
    const int row = kFirstTeamRow + r - view.firstRow;
    // Fewer than 18 teams leave the rows below the last one empty.
    const std::string_view line = r <= teams ? lineAt(lines, r + 5) : std::string_view();
    const bool isFavourite = r == season.favouriteIndex && r <= teams;
    drawLabel(con, row, line, line.empty() ? kGrey : isFavourite ? makeAttr(favourite.foreground, favourite.background) : kCyan);
    for (int j = 0; j < MatrixView::kWidth; ++j) {
      const int p = view.firstChar + j;
      std::uint8_t attr = kGrey;
      if (p <= static_cast<int>(line.size())) {
        // (p + 6) / 4 is the cell number plus 2, which keeps its parity: p = 10 starts cell 2 and
        // gives 4, hence striped.
        const bool striped = (view.rowStripes && r % 2 == 0) || (view.columnStripes && (p + 6) / 4 % 2 == 0);
        attr = makeAttr(cellHoldsColon(line, p) ? 15 : 0, striped ? 3 : 7);
      }
      con.setCell(row, 6 + j, {static_cast<std::uint8_t>(charAt(line, p)), attr});
    }
    if (teams <= MatrixView::kRows) con.setCell(row, kIndicatorColumn, {255, kGrey});
    else con.setCell(row, kIndicatorColumn, {indicator(view, teams, row), kCyan});
  }
}

}  // namespace tabulon
