#include "platform/screen_diff.h"

#include "platform/cp437.h"

namespace tabulon {

void ScreenDiff::appendAttr(std::string& out, std::uint8_t attr) {
  if (termAttr_ == attr) return;
  // PC colour numbers have red and blue the other way round from ANSI.
  auto ansi = [](int pc) { return (pc & 0b1010) | ((pc & 1) << 2) | ((pc >> 2) & 1); };
  int fg = ansi(attr & 15), bg = ansi((attr >> 4) & 7);
  bool blink = attr & 0x80;
  out += "\x1b[";
  if (termAttr_ < 0) out += "0;";
  out += std::to_string(fg < 8 ? 30 + fg : 90 + fg - 8) + ";" + std::to_string(40 + bg);
  if (termAttr_ < 0 || blink != bool(termAttr_ & 0x80)) out += blink ? ";5" : ";25";
  out += "m";
  termAttr_ = attr;
}

std::string ScreenDiff::render(const Console& con) {
  std::string out;
  if (!sentValid_) {
    out += "\x1b[0m\x1b[2J";
    termAttr_ = -1;
    termRow_ = termCol_ = 0;
  }
  const CellGrid& now = con.cells();
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      std::size_t i = static_cast<std::size_t>((r - 1) * kCols + (c - 1));
      if (sentValid_ && now[i] == sent_[i]) continue;
      if (termRow_ != r || termCol_ != c) {
        out += "\x1b[" + std::to_string(r) + ";" + std::to_string(c) + "H";
      }
      appendAttr(out, now[i].attr);
      out += utf8_ ? std::string(cp437::glyph(now[i].ch)) : std::string(1, cp437::asciiFallback(now[i].ch));
      termRow_ = r;
      // After column 80 the terminal waits to wrap: position it anew next time.
      termCol_ = c < kCols ? c + 1 : 0;
      sent_[i] = now[i];
    }
  }
  sentValid_ = true;
  int visible = con.cursorVisible() ? 1 : 0;
  if (visible && (termRow_ != con.cursorRow() || termCol_ != con.cursorCol() || !out.empty())) {
    out += "\x1b[" + std::to_string(con.cursorRow()) + ";" + std::to_string(con.cursorCol()) + "H";
    termRow_ = con.cursorRow();
    termCol_ = con.cursorCol();
  }
  if (visible != termCursorVisible_) {
    out += visible ? "\x1b[?25h" : "\x1b[?25l";
    termCursorVisible_ = visible;
  }
  return out;
}

void ScreenDiff::assumeShown(const CellGrid& cells) {
  sent_ = cells;
  sentValid_ = true;
}

}  // namespace tabulon
