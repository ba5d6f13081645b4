// The 25 x 80 text console: a buffer of CP437 cells that programs draw into. The
// terminal backend sends the difference to the real terminal on flush().
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tabulon {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;  // bits 0-3 foreground, 4-6 background, 7 blink
  bool operator==(const Cell&) const = default;
};

constexpr int kRows = 25;
constexpr int kCols = 80;
using CellGrid = std::array<Cell, kRows * kCols>;

constexpr std::uint8_t makeAttr(int fg, int bg) {
  // fg 16..31 is the blinking form of fg - 16
  return static_cast<std::uint8_t>(((fg & 16) ? 0x80 : 0) | ((bg & 7) << 4) | (fg & 15));
}

class Console {
 public:
  virtual ~Console() = default;

  // Rows and columns count from 1. Cells outside the screen are ignored on write and
  // read as a blank in grey on black.
  Cell cell(int row, int col) const;
  void setCell(int row, int col, Cell c);
  void setAttr(int row, int col, std::uint8_t attr);

  // Prints text (CP437) from (row, col) in one attribute; text past column 80 is cut.
  void print(int row, int col, std::string_view text, std::uint8_t attr);
  // Prints at the cursor and moves it; runs on into the next row at column 80 and
  // stops at the end of row 25 (nothing scrolls).
  void printAtCursor(std::string_view text, std::uint8_t attr);
  void fill(int row, int col, int width, std::uint8_t ch, std::uint8_t attr);
  void clear(std::uint8_t attr);

  void setCursor(int row, int col);
  int cursorRow() const { return cursorRow_; }
  int cursorCol() const { return cursorCol_; }
  void showCursor(bool visible) { cursorVisible_ = visible; }
  bool cursorVisible() const { return cursorVisible_; }

  const CellGrid& cells() const { return cells_; }
  void setCells(const CellGrid& cells) { cells_ = cells; }

  // Sends what changed since the last flush. Called before every wait for input.
  virtual void flush() {}
  // Forgets what the terminal shows, so the next flush repaints everything.
  virtual void invalidate() {}

 private:
  static bool inside(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }
  static std::size_t index(int row, int col) { return static_cast<std::size_t>((row - 1) * kCols + (col - 1)); }

  CellGrid cells_{};
  int cursorRow_ = 1;
  int cursorCol_ = 1;
  bool cursorVisible_ = false;  // the screens draw their own cursor where they need one
};

}  // namespace tabulon
