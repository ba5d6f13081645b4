#include "support/golden_screen.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "support/screen_text.h"

namespace tabulon::test {

namespace {

std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

}  // namespace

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
    std::snprintf(buf, sizeof buf, "%c = %02x (fg %d, bg %d%s)\n", letter[a], a, a & 15, (a >> 4) & 7,
                  a & 0x80 ? ", blinking" : "");
    out += buf;
  }
  return out;
}

::testing::AssertionResult matchesGoldenScreen(const Console& c, const std::string& name) {
  const std::string path = std::string(TABULON_GOLDEN_DIR) + "/" + name + ".screen";
  const std::string actual = goldenScreenText(c);
  if (const char* update = std::getenv("TABULON_UPDATE_GOLDEN"); update && *update == '1') {
    std::ofstream(path, std::ios::binary) << actual;
    return ::testing::AssertionSuccess() << "written " << path;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no golden file " << path << " (TABULON_UPDATE_GOLDEN=1 makes it)\n" << actual;
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (expected == actual) return ::testing::AssertionSuccess();
  const auto e = lines(expected), a = lines(actual);
  auto failure = ::testing::AssertionFailure();
  failure << "screen differs from " << path << " (line: expected / actual)\n";
  for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
    const std::string el = i < e.size() ? e[i] : "<none>", al = i < a.size() ? a[i] : "<none>";
    if (el != al) failure << i + 1 << ": " << el << "\n" << i + 1 << ": " << al << "\n";
  }
  return failure;
}

}  // namespace tabulon::test
