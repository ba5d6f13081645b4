// Turns the difference between what is drawn and what the terminal shows into the
// fewest bytes: changed cells only, cursor moves only where the next changed cell is
// not where the cursor stands, colour changes only.
#pragma once
#include <string>

#include "platform/console.h"

namespace tabulon {

class ScreenDiff {
 public:
  explicit ScreenDiff(bool utf8) : utf8_(utf8) {}

  // Bytes that bring the terminal from what it shows to `con`; empty when nothing
  // changed. Afterwards the terminal is taken to show `con`.
  std::string render(const Console& con);
  // The terminal shows `cells` already (handed over by the previous program).
  void assumeShown(const CellGrid& cells);
  // The terminal's contents are unknown: the next render repaints everything.
  void invalidate() { sentValid_ = false; }
  // Colour and cursor position of the terminal are unknown (someone else wrote).
  void forgetTerminalState() {
    termAttr_ = -1;
    termRow_ = termCol_ = 0;
    termCursorVisible_ = -1;
  }

 private:
  void appendAttr(std::string& out, std::uint8_t attr);

  bool utf8_;
  CellGrid sent_{};
  bool sentValid_ = false;
  int termRow_ = 0, termCol_ = 0;  // 0: unknown
  int termAttr_ = -1;              // -1: unknown
  int termCursorVisible_ = -1;
};

}  // namespace tabulon
