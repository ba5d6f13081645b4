/*
 * Builds a season's result matrix as text, with home teams down the side and guests across the
 * top. matrixLines makes the plain form: five header lines, then one line per team, each with a
 * five-character label and four characters per guest. printedMatrix adds rules to those lines and
 * matrixFileLines cuts them up again to draw a box, so both depend on that layout.
 */
#include "results/matrix_lines.h"

#include "platform/cp437.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr std::string_view kProductName = "TABULON";
constexpr char kRule = '\xC4';  // ─

// Character i (from 0) of `s`, a blank past its end, so that short texts keep the
// columns.
char at(std::string_view s, std::size_t i) { return i < s.size() ? s[i] : ' '; }

std::string label(std::string_view shortName) {
  std::string l;
  for (std::size_t i = 0; i < 5; ++i) l += at(shortName, i);
  return l;
}

// Teams 6 to 12 spell the seven letters of the name down the diagonal: team 6 gets T, team 12 gets
// N. The other teams get a block.
std::string diagonalCell(int team) {
  if (team >= 6 && team <= 12) return std::string("  ") + kProductName[static_cast<std::size_t>(team - 6)] + " ";
  return "  \xFE ";  // ■
}

std::string pairingCell(const SeasonData& season, int home, int guest, int mode) {
  if (home == guest) return diagonalCell(home);
  const std::string& result = season.result(home, guest);
  // kResults shows a missing result as an open score, whereas kBoth then falls back to the date of
  // the match. Any other mode goes straight to the date.
  if (mode == matrix::kResults || (mode == matrix::kBoth && !result.empty())) return resultCell(result);
  const int day = season.findMatchDay(home, guest);
  // 0 means that the pairing stands on no match day.
  if (day == 0) return std::string(kNoMatchDayCell);
  return matchDayCell(season.matchDayDate(day));
}

std::string repeated(std::string_view piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

// The line of a box: its left end, N - 1 times the cell's end, the right end.
std::string boxLine(std::string_view first, std::string_view cell, std::string_view last, int teams) {
  return std::string(first) + repeated(cell, teams - 1) + std::string(last);
}

}  // namespace

// Each branch gives four characters, the cell width: "2:1" gets a blank in front, "10:1" fits as
// it is, and a text of any other length becomes " %:%".
std::string resultCell(std::string_view result) {
  if (result.empty()) return " _:_";
  if (result.size() == 3) return " " + std::string(result);
  if (result.size() == 4) return std::string(result);
  return " %:%";
}

// Packs day and month into four characters, with o for a leading zero: 05.08. becomes "o5o8" and
// 12.11. becomes "1211". The day is read from characters 0 and 1, the month from 3 and 4.
std::string matchDayCell(std::string_view date) {
  std::string day{at(date, 0), at(date, 1)};
  if (day[0] == '0' || leadingNumber(day) == 0) day = std::string("o") + day[1];
  int month = leadingNumber(date.substr(std::min<std::size_t>(3, date.size()), 2));
  // If characters 3 and 4 give no number, the second of them is tried alone.
  if (month == 0) month = leadingNumber(date.substr(std::min<std::size_t>(4, date.size()), 1));
  if (month < 1 || month > 12) return " ?? ";
  static constexpr std::string_view kMonths = " o1o2o3o4o5o6o7o8o9101112";
  // The blank at the front of kMonths makes the position 2 * month - 1: August starts at 15,
  // December at 23.
  return day + std::string(kMonths.substr(static_cast<std::size_t>(2 * month - 1), 2));
}

std::vector<std::string> matrixLines(const SeasonData& season, int mode) {
  const int n = season.teamCount;
  const std::string& season9 = season.seasonLabel;
  // "1995/" over "1996 ".
  const std::string corners[5] = {"SAI- ", "SON  ", label(season9),
                                  label(season9.size() > 5 ? season9.substr(5, 4) : ""), "     "};
  std::vector<std::string> lines;
  for (int k = 1; k <= 5; ++k) {
    std::string line = corners[k - 1];
    // The guests' names run downwards: header line k holds character k of each short name, in the
    // third column of its four-character cell.
    for (int t = 1; t <= n; ++t) line += std::string("  ") + at(season.team(t).shortName, static_cast<std::size_t>(k - 1)) + " ";
    lines.push_back(std::move(line));
  }
  for (int r = 1; r <= n; ++r) {
    std::string line = label(season.team(r).shortName);
    for (int c = 1; c <= n; ++c) line += pairingCell(season, r, c, mode);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> printedMatrix(std::span<const std::string> lines) {
  const std::string rule(lines.empty() ? 0 : lines[0].size(), kRule);
  std::vector<std::string> out{rule};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Index 5 is the first team line, so this rule closes the header.
    if (i == 5) out.push_back(rule);
    out.push_back(lines[i]);
  }
  out.push_back(rule);
  return out;
}

std::vector<std::string> matrixFileLines(std::span<const std::string> lines, int teams) {
  const std::string bar = " │"_cp;
  // The label with its bar takes 5 + 2 characters and each cell 4 + 2, so the first piece of a
  // rule is seven long and the others six. Changing a width means changing all three rules.
  const std::string separator = boxLine("──────┼"_cp, "─────┼"_cp, "─────┤"_cp, teams);
  std::vector<std::string> out{boxLine(std::string(7, kRule), "─────┬"_cp, "─────┐"_cp, teams)};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    std::string boxed = label(line) + bar;
    for (int c = 1; c <= teams; ++c) {
      // Guest c starts at position 4 * c + 1: guest 1 at 5, right after the label, guest 18 at 73.
      for (std::size_t p = 0; p < 4; ++p) boxed += at(line, static_cast<std::size_t>(4 * c + 1) + p);
      boxed += bar;
    }
    out.push_back(std::move(boxed));
    // After the header and between the team lines, not after the last.
    if (i + 1 >= 5 && i + 1 < lines.size()) out.push_back(separator);
  }
  out.push_back(boxLine(std::string(7, kRule), "─────┴"_cp, "─────┘"_cp, teams));
  return out;
}

std::string matrixFileName(const SeasonData& season) { return "MATR" + seasonSuffix(season); }

}  // namespace tabulon
