// The results matrix on screen: a window of 18 team rows by 18 cells over the
// matrix lines, scrolled by whole rows and cells, with optional row or column
// stripes and, for more than 18 teams, an indicator column that tells where the
// window stands.
#pragma once
#include <span>
#include <string>

#include "framework/context.h"
#include "season/season_data.h"

namespace tabulon {

struct MatrixView {
  static constexpr int kRows = 18;                 // team rows on screen
  static constexpr int kWidth = 4 * kRows;         // characters of a line on screen
  static constexpr int kFirstCell = 6;             // the line's character where cell 1 starts

  int firstRow = 1, lastRow = kRows;  // visible row teams
  int firstChar = kFirstCell;         // the line's character at screen column 6
  bool rowStripes = false;            // " Quer ": even team rows cyan
  bool columnStripes = false;         // " Hoch ": even team columns cyan

  // The start of a new matrix in `mode`: rows from team 1, the first cell, results
  // with row stripes and match days with column stripes.
  static MatrixView initial(int mode);

  // Scrolling. Each returns false (and changes nothing) at the end.
  bool left();
  bool right(int teams);
  bool up();
  bool down(int teams);
};

// Draws rows 2 to 24 from the matrix lines (line 1 at index 0): the header on rows 2
// to 6, the visible team rows on rows 7 to 24, the indicator column at 79.
void drawMatrix(Context& ctx, const SeasonData& season, std::span<const std::string> lines, const MatrixView& view);

}  // namespace tabulon
