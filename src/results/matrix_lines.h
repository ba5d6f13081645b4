// The results matrix as text, apart from any screen: the lines built from a season
// in one of three modes, and the forms in which they are printed and saved.
//
// Lines 1..5 are the header (a 5-character corner, then per team two blanks, the
// k-th character of its short name and a blank, so the labels read downwards); line
// r + 5 is home team r: its 5-character label, then one 4-character cell per guest
// team. Every line is 5 + 4N characters; cell c occupies characters 4c + 2 .. 4c + 5.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "season/season_data.h"

namespace tabulon {

namespace matrix {
constexpr int kResults = 1;    // " Nur Ergebnisse "
constexpr int kMatchDays = 2;  // " Nur Spieltage "
constexpr int kBoth = 3;       // " Ergebnisse Und Spieltage ": the result, else the date
}  // namespace matrix

// A result in its cell: " _:_" for none, " 2:1", "10:0"; a result of another length
// (10:10) has no room and shows as " %:%", which keeps the columns and still reads
// as a result.
std::string resultCell(std::string_view result);

// A match day's date (dd.mm.yyyy) as day and month in four characters, "o" for a
// leading zero: 05.08.2023 gives "o5o8", 23.10.2023 "2310"; a month outside 1..12
// gives " ?? ".
std::string matchDayCell(std::string_view date);

// The cell of a pairing that no match day holds (a faulty fixture plan).
inline constexpr std::string_view kNoMatchDayCell = " !! ";

// Lines 1..N+5 of the matrix (index 0 is line 1). Pre: mode 1..3, the season
// complete.
std::vector<std::string> matrixLines(const SeasonData& season, int mode);

// The printed matrix: a rule of 4N + 5 "─", the header, the rule, the team lines, the
// rule.
std::vector<std::string> printedMatrix(std::span<const std::string> lines);

// The boxed text file: a top line, each line with " │" after its label and after
// every cell, a separator after the header and between team lines, a bottom line;
// every line 6N + 7 characters. Code page 437.
std::vector<std::string> matrixFileLines(std::span<const std::string> lines, int teams);

// "MATR" followed by the season file name from its fifth character on, without
// trailing blanks ("MATR2023.BL1").
std::string matrixFileName(const SeasonData& season);

}  // namespace tabulon
