// Seasons for the results-matrix tests.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "season/season_data.h"
#include "season/season_file.h"
#include "support/season_text.h"

namespace tabulon::test {

// Six teams with everything a matrix cell can show: a favourite in yellow on red
// (code 194), a blank inside a short label, results of 3, 4 and 5 characters and none,
// a date without a month, and a faulty plan: match day 5 repeats the first pairing
// of match day 1, so the pairing it replaced (and its return match) is on no match day.
inline SeasonText smallMatrixSeason() {
  SeasonText s = roundRobin(6);
  s.favouriteKey = "Bayer";
  s.shortNames = {"Bayer\xC2 ", "Bor M  ", "K\x94ln   ", "Mainz  ", "Union  ", "Werder "};
  s.dates[2] = "15.00.2023";  // match day 3
  s.firstHalf[4][0] = s.firstHalf[0][0];
  s.firstHalf[4][1] = s.firstHalf[0][1];
  s.results.assign(6, std::vector<std::string>(6));
  s.results[0][1] = "2:1";
  s.results[1][0] = "10:0";
  s.results[2][3] = "10:10";
  s.results[3][2] = "0:0";
  s.results[4][5] = "3:3";
  return s;
}

// The plan of roundRobin(n) with a favourite: team `favourite` whose short name
// carries the colour code `colour`.
inline SeasonText matrixSeason(int n, int favourite, char colour) {
  SeasonText s = roundRobin(n);
  s.favouriteKey = "FAV";
  s.shortNames[static_cast<std::size_t>(favourite - 1)] = std::string("FAV  ") + colour + " ";
  return s;
}

// The season as R holds it after loading `text` from LIGA2023.BL1.
inline SeasonData loadedSeason(SeasonText text) {
  SeasonData season;
  EXPECT_TRUE(readSeason(text.bytes(), season));
  season.seasonFileName = "LIGA2023.BL1";
  completeSeason(season);
  return season;
}

}  // namespace tabulon::test
