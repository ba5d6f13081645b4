/*
 * Turns a console into text that can be compared by line: the characters, then a letter per cell
 * for its attribute, then the legend of the letters. The file comparison itself is left to
 * matchesGoldenFile.
 */
#include "support/golden_screen.h"

#include <cstdio>
#include <map>
#include <vector>

#include "support/golden_file.h"
#include "support/screen_text.h"

namespace tabulon::test {

std::string goldenScreenText(const Console& c) {
  std::string out;
  // Rows end in "|", so that trailing blanks survive any editor.
  for (int r = 1; r <= kRows; ++r) out += rowText(c, r) + "|\n";
  out += "colours:\n";
  std::map<std::uint8_t, char> letter;
  std::vector<std::uint8_t> order;
  for (int r = 1; r <= kRows; ++r) {
    for (int col = 1; col <= kCols; ++col) {
      const std::uint8_t a = c.cell(r, col).attr;
      auto it = letter.find(a);
      if (it == letter.end()) {
        // Letters follow first appearance from the top left, so the same screen gives the same
        // text; the 27th attribute gets 'A'.
        const char l = order.size() < 26 ? static_cast<char>('a' + order.size())
                                         : static_cast<char>('A' + (order.size() - 26) % 26);
        it = letter.emplace(a, l).first;
        order.push_back(a);
      }
      out += it->second;
    }
    out += '\n';
  }
  for (std::uint8_t a : order) {
    char buf[48];
    // Attribute 0x1e reads as fg 14, bg 1; bit 7 is blinking and stays out of the background
    // number.
    std::snprintf(buf, sizeof buf, "%c = %02x (fg %d, bg %d%s)\n", letter[a], a, a & 15, (a >> 4) & 7,
                  a & 0x80 ? ", blinking" : "");
    out += buf;
  }
  return out;
}

::testing::AssertionResult matchesGoldenScreen(const Console& c, const std::string& name) {
  return matchesGoldenFile(goldenScreenText(c), name + ".screen", GoldenText::Utf8);
}

}  // namespace tabulon::test
