#include "support/screen_text.h"

#include <cstdio>

#include "platform/cp437.h"

namespace tabulon::test {

std::string rowText(const Console& c, int row, int from, int to) {
  std::string s;
  for (int col = from; col <= to; ++col) s += cp437::glyph(c.cell(row, col).ch);
  return s;
}

// Two hex digits a cell, blank-separated: "1e 1e 4f".
std::string rowAttrs(const Console& c, int row, int from, int to) {
  std::string s;
  char buf[4];
  for (int col = from; col <= to; ++col) {
    std::snprintf(buf, sizeof buf, "%02x", c.cell(row, col).attr);
    if (!s.empty()) s += ' ';
    s += buf;
  }
  return s;
}

std::string screenText(const Console& c) {
  std::string s;
  for (int r = 1; r <= kRows; ++r) s += rowText(c, r) + (r < kRows ? "\n" : "");
  return s;
}

std::string sameAttrs(const std::string& attr, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? " " : "") + attr;
  return s;
}

std::string desktopRow() {
  std::string s;
  for (int col = 1; col <= kCols; ++col) s += "▒";
  return s;
}

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace tabulon::test
