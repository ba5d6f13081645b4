/*
 * Pins the text of the all-time table, of one club's seasons and of the lines meant for a file,
 * down to the column. Two small seasons of four teams are summed into one table, and its rows then
 * feed the formatters, so the expected strings follow from three results and one deduction.
 */
#include "all_time/all_time_lines.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "support/season_model.h"

namespace tabulon {
namespace {

using cp437::operator""_cp;

TEST(AllTimeLines, TheTableAndAClubsSeasonsInTheirColumns) {
  AllTimeTable table(parseClubTable(""));
  test::SeasonText first = test::fourTeams();
  first.results[0][1] = "12:0", first.results[2][3] = "1:1";
  test::SeasonText two = test::fourTeams();
  two.results[0][1] = "0:1";
  table.add(test::seasonModel(first, "LIGA1999.BL1"), 1999, {{1, 2, 1, "Lizenz"}});
  table.add(test::seasonModel(two, "LIGA2000.BL1"), 2000);
  EXPECT_EQ(allTimeHeading("1. Fußball - Bundesliga"_cp, table),
            "1. Fußball - Bundesliga   Ewige Tabelle   2 Spielzeiten 1999/00 - 2000/01"_cp);
  EXPECT_EQ(allTimeHeading("", table), "Ewige Tabelle   2 Spielzeiten 1999/00 - 2000/01");
  const std::string header = allTimeColumnHeader();
  EXPECT_EQ(header, "  Pl. Verein               Sz.   Sp.   gw   ue   vl    Tore     Diff.  Pkt.");
  const auto rows = table.rows(AllTimePoints::ThreePoint);
  // Team 1: a 12:0 win less 2 points, then a 0:1 defeat; behind Team 2's 3 points.
  ASSERT_EQ(rows[1].club->name, "Team 1");
  const AllTimeRow& one = rows[1];
  EXPECT_EQ(allTimeLine(one), "   2. Team 1                 2     2    1    0    1    12:1       +11     1");
  EXPECT_EQ(allTimeLine(one).size(), header.size());
  // find gives the position of the P, so + 3 is the full stop: the last digit of the points stands
  // right under it and ends the line.
  EXPECT_EQ(header.find("Pkt.") + 3, allTimeLine(one).size() - 1);

  EXPECT_EQ(clubHeading(*one.club), "Team 1   2 Spielzeiten   1999/00 - 2000/01");
  const auto seasons = seasonsByYear(*one.club);
  EXPECT_EQ(clubColumnHeader(), " Saison       Pl.   Sp.   gw   ue   vl    Tore     Diff.  Pkt.");
  // The win's 3 points less 2 leave 1; the deduction itself follows as -2, to the right of the
  // points column.
  EXPECT_EQ(clubSeasonLine(seasons[0], AllTimePoints::ThreePoint),
            " 1999/2000     1.     1    1    0    0    12:0       +12     1  -2");
  EXPECT_EQ(clubTotalLine(one), " Gesamt     2 Sz.     2    1    0    1    12:1       +11     1");

  const std::vector<std::string> file = allTimeFileLines("", table, AllTimePoints::ThreePoint);
  // Four lines come before the rows, with the column header at index 2 and the rule at 3, and two
  // after them, the last being the points note.
  ASSERT_EQ(file.size(), 4u + rows.size() + 2u);
  EXPECT_EQ(file[2], "    " + header);
  EXPECT_EQ(file[3], "    " + std::string(header.size(), '\xC4'));
  EXPECT_EQ(file[4], "    " + allTimeLine(rows[0]));
  EXPECT_EQ(file.back(), "    " + pointsNote(AllTimePoints::ThreePoint));
  EXPECT_EQ(clubFileLines(one, AllTimePoints::OwnRule).size(), 4u + 2u + 3u);
  EXPECT_EQ(allTimeFileName("LIGA2025.BL1"), "GESA2025.BL1");
}

}  // namespace
}  // namespace tabulon
