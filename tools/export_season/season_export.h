// A season file's contents for other programs: CSV (a line a match), JSON in the
// football.json layout that the import reads back to the same season file, and a
// plain text of the league table and the results per match day. All in UTF-8.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "season/point_deductions.h"
#include "season/season_data.h"
#include "season/tip_round.h"
#include "season/tip_schedule.h"

namespace tabulon::exporting {

// What the formats need beside the model: the season's starting year and the
// extension of its file ("BL1"), where the file's name tells them.
struct SeasonOrigin {
  std::string fileName;  // e.g. "LIGA2024.BL2"
  int startingYear = 0;
  std::string extension;  // empty where the name is not LIGA????.???
};

// The origin from the name of a season file, else from the date of match day 1.
SeasonOrigin seasonOrigin(const std::string& fileName, const SeasonData& season);

// Why a season cannot be exported: a match day without a date of the form
// dd.mm.yyyy, or with one that is no day of the calendar (31.02.2030, 99.99.9999,
// which the import would refuse), a fixture slot without a team of the season;
// nullopt when it can.
std::optional<std::string> incompleteness(const SeasonData& season);

// A date of the files, dd.mm.yyyy, as yyyy-mm-dd; "" for a text of another length.
std::string isoDate(const std::string& fileDate);

// A text in a CSV file that starts with =, +, - or @ (or a tab or a carriage return)
// is taken by a spreadsheet for a formula and run (=HYPERLINK(...)). Neutralised, it
// gets a leading ' as spreadsheets expect, which they show as the text itself; Exact
// keeps it as it is, for programs that read the CSV back.
enum class CsvTexts { Neutralised, Exact };

// One text field of a CSV line: neutralised as `texts` says, then quoted as RFC 4180
// says where it holds a comma, a double quote or a line break. Every CSV of the
// exports writes its texts (names of teams, clubs, places) through this.
std::string csvTextField(const std::string& text, CsvTexts texts);

// Pre for the three: incompleteness(season) is nullopt; `season` as readSeason gives it.
// Header "Spieltag,Datum,Heim,Gast,Tore Heim,Tore Gast", then one line a match in
// match-day and slot order (goals empty where there is no result); RFC 4180 quoting,
// CR LF.
std::string seasonCsv(const SeasonData& season, CsvTexts texts = CsvTexts::Neutralised);
// {"name": ..., "matches": [{"round": "Matchday k", "date", "team1", "team2",
// "score": {"ft": [h, g]}}]}; the clubs under their names in the data where the
// club table knows them.
std::string seasonJson(const SeasonData& season, const SeasonOrigin& origin);
// The league's name and the season, the table after the last match day with a
// result (the deductions taken off from their match day on, marked "*" and named
// under it), then every match day's results.
std::string seasonText(const SeasonData& season, const SeasonOrigin& origin,
                       const std::vector<PointDeduction>& deductions = {});

// A prediction round (Tipprunde) over `schedule`: header "Spieltag,Datum,Heim,Gast,
// Mitspieler,Tipp Heim,Tipp Gast,Tore Heim,Tore Gast,Punkte", then a line a match and
// player, in match-day and slot order and the players' order; the tip empty where the
// player gave none, the goals where there is no result yet, the points where either
// is missing. The date as YYYY-MM-DD, empty where the match day has none.
std::string tipRoundCsv(const TipRound& round, const TipSchedule& schedule, CsvTexts texts = CsvTexts::Neutralised);

}  // namespace tabulon::exporting
