// The all-time table and a club's own view as text. The screen draws these lines; the
// printer and the GESA text export get them with a margin, between rules.
#pragma once
#include <string>
#include <vector>

#include "season/all_time.h"

namespace tabulon {

// "1. Fußball - Bundesliga   Ewige Tabelle   16 Spielzeiten 2010/11 - 2025/26"; for an
// unknown league without its name in front.
std::string allTimeHeading(const std::string& leagueName, const AllTimeTable& table);

// The column header over allTimeLine, as wide as the lines.
std::string allTimeColumnHeader();
// Rank, name, seasons, matches, wins, draws, losses, goals, difference, points.
std::string allTimeLine(const AllTimeRow& row);

// Which points the table shows, for the line under it.
std::string pointsNote(AllTimePoints points);

// "FC Bayern München   16 Spielzeiten   2010/11 - 2025/26".
std::string clubHeading(const AllTimeClub& club);
std::string clubColumnHeader();
// Season, final place, matches, wins, draws, losses, goals, difference, points; a
// deduction after the points ("-3").
std::string clubSeasonLine(const ClubSeason& season, AllTimePoints points);
// The sums of the club's seasons under the lines.
std::string clubTotalLine(const AllTimeRow& row);

// Heading, an empty line, the column header, a rule, the lines, a rule and the points
// note, each from column 5.
std::vector<std::string> allTimeFileLines(const std::string& leagueName, const AllTimeTable& table,
                                          AllTimePoints points);
std::vector<std::string> clubFileLines(const AllTimeRow& row, AllTimePoints points);

// "GESA" and the suffix of the latest season read: GESA2025.BL1.
std::string allTimeFileName(const std::string& lastSeasonFile);

}  // namespace tabulon
