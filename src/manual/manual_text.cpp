#include "manual/manual_text.h"

#include <cctype>

namespace tabulon {

namespace {

std::string shown(std::string_view text, int width) {
  std::string out;
  for (char c : text) {
    if (static_cast<int>(out.size()) == width) break;
    const auto u = static_cast<unsigned char>(c);
    out += u < 32 || u == 127 ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Lower case of a CP437 character: A-Z and the three umlauts.
char folded(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 142: return static_cast<char>(132);  // Ä ä
    case 153: return static_cast<char>(148);  // Ö ö
    case 154: return static_cast<char>(129);  // Ü ü
    default: return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
}

std::string foldedText(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = folded(c);
  return out;
}

}  // namespace

std::vector<ManualChapter> parseManual(std::string_view bytes) {
  std::vector<ManualChapter> chapters;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = end + 1;
    if (line.substr(0, 2) == "##") chapters.push_back({shown(line.substr(2), kManualTitleWidth), {}});
    else if (!chapters.empty()) chapters.back().lines.push_back(shown(line, kManualLineWidth));
  }
  return chapters;
}

std::optional<ManualPlace> findInManual(const std::vector<ManualChapter>& manual, const std::string& term,
                                        ManualPlace from, bool inclusive) {
  if (term.empty() || manual.empty()) return std::nullopt;
  const std::string wanted = foldedText(term);
  const int chapters = static_cast<int>(manual.size());
  if (from.chapter < 0 || from.chapter >= chapters) from = {};
  // Every line once, from the start place's line round to it again (its part before
  // the place comes last).
  int c = from.chapter, l = from.line;
  std::size_t col = static_cast<std::size_t>(from.column) + (inclusive ? 0 : 1);
  for (int pass = 0; pass < 2; ++pass) {
    for (int n = 0; n < chapters; ++n, c = (c + 1) % chapters, l = 0) {
      const auto& lines = manual[static_cast<std::size_t>(c)].lines;
      for (; l < static_cast<int>(lines.size()); ++l, col = 0) {
        const std::string text = foldedText(lines[static_cast<std::size_t>(l)]);
        if (col <= text.size())
          if (const auto at = text.find(wanted, col); at != std::string::npos) return ManualPlace{c, l, static_cast<int>(at)};
      }
    }
  }
  return std::nullopt;
}

}  // namespace tabulon
