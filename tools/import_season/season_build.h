// Building a season of the model from the matches of the data: the team count and
// match days checked, the clubs named and numbered, the favourite chosen.
#pragma once
#include <string>
#include <vector>

#include "import_season/season_json.h"
#include "season/season_data.h"

namespace tabulon::import {

struct ImportOptions {
  int pointsRule = 3;
  std::string favourite;  // part of one team's name in the data, in any case; empty = none
  int colourCode = 194;   // the favourite's colours: code div 10 - 5 on code mod 10
};

struct BuiltSeason {
  // As a season file holds it: short names with blanks (not yet code 255), no file
  // name; the second half derived.
  SeasonData season;
  std::vector<std::string> dataNames;  // team t's name in the data at t - 1
  int startingYear = 0;                // year of the earliest match date
  std::vector<std::string> warnings;   // names the file shows otherwise than the data
  std::vector<std::string> derivedNames;  // clubs named without the club table
};

// Pre: none; a season the model cannot hold is refused with an ImportError that says
// why.
BuiltSeason buildSeason(const JsonSeason& data, const ImportOptions& options);

// Makes team t (1..N, 0 = none) the favourite in colour code `code`: the code is the
// sixth character of its short name, and that short name the favourite key.
void makeFavourite(SeasonData& season, int t, int code);

// The colour code a season's favourite is shown in (its short name's sixth character).
int favouriteCode(const SeasonData& season);

}  // namespace tabulon::import
