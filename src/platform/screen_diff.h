// Turns the difference between what is drawn and what the terminal shows into few
// bytes: changed cells, and of the unchanged ones between them on a row those that
// cost less to write again than to move the cursor over; the shortest cursor move
// (absolute, or relative on the same row or column); colour changes only. Rows shifted
// sideways are shifted by the terminal (DCH, ICH), a block of rows scrolled up or down
// is moved by it (DL, IL; a rectangle inside margins where the terminal has left and
// right margins); no margin outlives the bytes of one render. A flush never sends more
// than a full paint of the rows that changed.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/byte_charset.h"
#include "platform/console.h"

namespace tabulon {

class ScreenDiff {
 public:
  // For a UTF-8 terminal, or (false) one that shows ASCII only.
  explicit ScreenDiff(bool utf8) {
    if (!utf8) charset_ = byteCharset(nullptr);
  }
  // For a terminal whose locale is not UTF-8: the bytes of its code set.
  explicit ScreenDiff(const ByteCharset& charset) : charset_(charset) {}
  // The code set written in; none for a UTF-8 terminal.
  const std::optional<ByteCharset>& charset() const { return charset_; }

  // Bytes that bring the terminal from what it shows to `con`; empty when nothing
  // changed. Afterwards the terminal is taken to show `con`.
  std::string render(const Console& con);
  // The terminal shows `cells` already (handed over by the previous program).
  void assumeShown(const CellGrid& cells);
  // The terminal's contents are unknown: the next render repaints everything.
  void invalidate() { sentValid_ = false; }
  // Colour and cursor position of the terminal are unknown (someone else wrote).
  void forgetTerminalState() { term_ = TerminalState{}; }
  // The terminal has left and right margins (it answered so for DECLRMM): a scrolled
  // part of the screen narrower than its rows is moved as a rectangle.
  void useMargins(bool on) { margins_ = on; }

  // Where the terminal's cursor stands and which colour it writes in.
  struct TerminalState {
    int row = 0, col = 0;  // col 0 with a row: the cursor waits to wrap after column 80
    int attr = -1;         // -1: unknown
    int cursorVisible = -1;
  };

 private:
  const char* bytes() const { return charset_ ? charset_->shown.data() : nullptr; }

  std::optional<ByteCharset> charset_;
  bool margins_ = false;
  CellGrid sent_{};
  bool sentValid_ = false;
  TerminalState term_;
};

}  // namespace tabulon
