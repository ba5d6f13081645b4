/*
 * Checks the results matrix as plain text, before a screen or printer is involved. The first tests
 * take single cells of four characters; the later ones load a season and hand it to matrixLines,
 * which returns five header lines followed by one line per team, so team r is at index r + 4.
 * Those lines are then the input for the printed and the file form. Text stays in code page 437,
 * one byte per character, which is why string lengths and offsets can be read as columns.
 */
#include "results/matrix_lines.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "results/matrix_seasons.h"

namespace tabulon {
namespace {

using test::loadedSeason;

// Applied to both sides of a comparison so that a failure prints readable characters. Lengths are
// checked on the unconverted string, because a square takes three bytes in UTF-8.
std::string utf8(const std::string& s) { return cp437::toUtf8(s); }

TEST(MatrixCells, MatchDayDatesBecomeDayAndMonthWithOForALeadingZero) {
  // Day and month fill two characters each; the dots and the year are dropped. A month outside 1
  // to 12 replaces the whole cell by question marks, even when the day is valid.
  const std::pair<const char*, const char*> cases[] = {
      {"01.08.1995", "o1o8"}, {"15.10.1995", "1510"}, {"05.08.2023", "o5o8"}, {"23.12.2023", "2312"},
      {"00.05.2023", "o0o5"},  // a day of value 0
      {" 7.11.2023", " 711"},  // a blank is no zero
      {"12. 3.2024", "12o3"},  // the month's first character a blank
      {"12.x3.2024", "12o3"},  // no number there: the fifth character alone
      {"15.00.2023", " ?? "}, {"15.xx.2023", " ?? "}, {"15.13.2023", " ?? "},
  };
  for (const auto& [date, cell] : cases) EXPECT_EQ(matchDayCell(date), cell) << date;
}

TEST(MatrixCells, ResultsInFourCharactersAndTooWideOnesMarked) {
  // A result of three characters gets a leading blank and one of four fills the cell. The lengths
  // 2, 5 and 6 all end in the percent form, so a cell keeps its width.
  const std::pair<const char*, const char*> cases[] = {
      {"", " _:_"}, {"2:1", " 2:1"}, {"10:0", "10:0"}, {"10:10", " %:%"}, {"1:", " %:%"}, {"123:45", " %:%"},
  };
  for (const auto& [result, cell] : cases) EXPECT_EQ(resultCell(result), cell) << result;
}

TEST(MatrixLines, HeaderLabelsReadDownwardsAndCellsFollowTheMode) {
  const SeasonData season = loadedSeason(test::smallMatrixSeason());
  // In code page 437: a blank in a short label is held as code 255, "\x94" is ö and
  // "\xFE" the square of the diagonal.
  const std::vector<std::string> header = {"SAI-   B   B   K   M   U   W ",  //
                                           "SON    a   o   \x94   a   n   e ",
                                           "2023/  y   r   l   i   i   r ",  //
                                           "2024   e   \xFF   n   n   o   d ",
                                           "       r   M   \xFF   z   n   e "};
  struct Case {
    int mode;
    int team;
    std::string line;
  };
  // A line is five characters of the short name plus four per opponent: 5 + 6 * 4 = 29. The season
  // stores 3:3 only for row 5, column 6, so in the combined mode row 6 still shows the missing
  // pairing in column 5.
  const Case cases[] = {
      {matrix::kResults, 1, "Bayer  \xFE  2:1 _:_ _:_ _:_ _:_"},
      {matrix::kResults, 2, "Bor\xFFM10:0  \xFE  _:_ _:_ _:_ _:_"},
      {matrix::kResults, 3, "K\x94ln\xFF _:_ _:_  \xFE  %:% _:_ _:_"},
      {matrix::kMatchDays, 1, "Bayer  \xFE o5o8o8o8o6o8o9o8o7o8"},
      // Match day 3 has no month; the pairing 5-6 was taken out of the plan.
      {matrix::kMatchDays, 5, "Union ?? o7o8o5o8o8o8  \xFE  !! "},
      // The results where there are some, the match days elsewhere.
      {matrix::kBoth, 5, "Union ?? o7o8o5o8o8o8  \xFE  3:3"},
      {matrix::kBoth, 6, "Werdeo2o8o8o8 ?? 10o8 !!   T "},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = matrixLines(season, c.mode);
    ASSERT_EQ(lines.size(), 11u);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(utf8(lines[k]), utf8(header[k])) << "header line " << k + 1;
    for (const std::string& l : lines) EXPECT_EQ(l.size(), 29u) << utf8(l);
    EXPECT_EQ(utf8(lines[static_cast<std::size_t>(c.team + 4)]), utf8(c.line)) << "mode " << c.mode << " team " << c.team;
  }
}

TEST(MatrixLines, TheDiagonalSpellsTheProductNameInRowsSixToTwelve) {
  const SeasonData season = loadedSeason(test::roundRobin(18));
  const std::vector<std::string> lines = matrixLines(season, matrix::kResults);
  std::string diagonal;
  // The diagonal cell of row r starts at 5 + 4 * (r - 1) = 4 * r + 1, counted from 0, so row 6 is
  // read from offset 25. Five squares, seven letters and six squares make up the 18 rows.
  for (int r = 1; r <= 18; ++r) diagonal += lines[static_cast<std::size_t>(r + 4)].substr(static_cast<std::size_t>(4 * r + 1), 4);
  EXPECT_EQ(utf8(diagonal), "  ■   ■   ■   ■   ■   T   A   B   U   L   O   N   ■   ■   ■   ■   ■   ■ ");
}

TEST(MatrixLines, PrintedAndFileFormsHaveTheirSizes) {
  struct Case {
    int teams;
    std::size_t printedLines, printedWidth, fileLines, fileWidth;
  };
  // Printing adds three rules to the 5 + 18 = 23 lines, hence 26, and keeps the width of 5 + 18 *
  // 4 = 77. The file form takes two lines and six columns per team plus seven of each: 43 by 115,
  // and 47 by 127 for twenty teams.
  for (const Case& c : {Case{18, 26, 77, 43, 115}, Case{20, 28, 85, 47, 127}}) {
    const SeasonData season = loadedSeason(test::roundRobin(c.teams));
    const std::vector<std::string> lines = matrixLines(season, matrix::kBoth);
    const std::vector<std::string> printed = printedMatrix(lines);
    ASSERT_EQ(printed.size(), c.printedLines) << c.teams;
    for (std::size_t i : {std::size_t{0}, std::size_t{6}, c.printedLines - 1}) EXPECT_EQ(printed[i], std::string(c.printedWidth, '\xC4')) << i;
    EXPECT_EQ(printed[1], lines[0]);
    EXPECT_EQ(printed[7], lines[5]);
    const std::vector<std::string> file = matrixFileLines(lines, c.teams);
    ASSERT_EQ(file.size(), c.fileLines) << c.teams;
    for (const std::string& l : file) EXPECT_EQ(l.size(), c.fileWidth) << c.teams << " " << utf8(l);
  }
  SeasonData season;
  season.seasonFileName = "LIGA1995.BL1";
  EXPECT_EQ(matrixFileName(season), "MATR1995.BL1");
}

}  // namespace
}  // namespace tabulon
