#include "platform/console.h"

namespace tabulon {

Cell Console::cell(int row, int col) const {
  if (!inside(row, col)) return Cell{};
  return cells_[index(row, col)];
}

void Console::setCell(int row, int col, Cell c) {
  if (inside(row, col)) cells_[index(row, col)] = c;
}

void Console::setAttr(int row, int col, std::uint8_t attr) {
  if (inside(row, col)) cells_[index(row, col)].attr = attr;
}

void Console::print(int row, int col, std::string_view text, std::uint8_t attr) {
  for (char ch : text) {
    if (col > kCols) break;
    setCell(row, col++, Cell{static_cast<std::uint8_t>(ch), attr});
  }
}

void Console::printAtCursor(std::string_view text, std::uint8_t attr) {
  for (char ch : text) {
    if (cursorRow_ > kRows) break;
    setCell(cursorRow_, cursorCol_, Cell{static_cast<std::uint8_t>(ch), attr});
    if (++cursorCol_ > kCols) {
      cursorCol_ = 1;
      ++cursorRow_;
    }
  }
  if (cursorRow_ > kRows) {
    cursorRow_ = kRows;
    cursorCol_ = kCols;
  }
}

void Console::fill(int row, int col, int width, std::uint8_t ch, std::uint8_t attr) {
  for (int i = 0; i < width; ++i) setCell(row, col + i, Cell{ch, attr});
}

void Console::clear(std::uint8_t attr) {
  cells_.fill(Cell{' ', attr});
  cursorRow_ = cursorCol_ = 1;
}

void Console::setCursor(int row, int col) {
  cursorRow_ = row < 1 ? 1 : row > kRows ? kRows : row;
  cursorCol_ = col < 1 ? 1 : col > kCols ? kCols : col;
}

}  // namespace tabulon
