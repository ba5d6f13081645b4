// Season models for the tests of the output functions' computations: from a season
// text, or from a season file shipped with the demo.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "season/season_file.h"
#include "support/season_text.h"
#include "support/temp_dir.h"

namespace tabulon::test {

// The model as R holds it after loading `text` from the file `fileName`.
inline SeasonData seasonModel(SeasonText text, const std::string& fileName = "LIGA2023.BL1") {
  SeasonData s;
  EXPECT_TRUE(readSeason(text.bytes(), s));
  s.seasonFileName = fileName;
  completeSeason(s);
  return s;
}

// A season of assets/seasons, as loaded by R.
inline SeasonData shippedSeason(const std::string& fileName) {
  const std::string bytes = readBytes(std::string(TABULON_SEASONS_DIR) + "/" + fileName);
  SeasonData s;
  EXPECT_TRUE(readSeason(bytes, s)) << fileName;
  s.seasonFileName = fileName;
  completeSeason(s);
  return s;
}

// The number of the first team whose long name holds `part`, 0 when none does.
inline int teamNamed(const SeasonData& s, std::string_view part) {
  for (int t = 1; t <= s.teamCount; ++t)
    if (s.team(t).longName.find(part) != std::string::npos) return t;
  return 0;
}

// Four teams "Team 1" .. "Team 4", all six match days dated, no results:
// 1-2 3-4 | 3-1 4-2 | 1-4 2-3, then the same with home and guest exchanged.
inline SeasonText fourTeams() {
  SeasonText s = roundRobin(4);
  s.firstHalf = {{1, 2, 3, 4}, {3, 1, 4, 2}, {1, 4, 2, 3}};
  s.results.assign(4, std::vector<std::string>(4));
  return s;
}

// The date of match day m in roundRobin seasons.
inline std::string roundRobinDate(int m) {
  char d[40];
  std::snprintf(d, sizeof d, "%02d.%02d.2023", m % 28 + 1, m / 28 + 8);
  return d;
}

// Eighteen teams "Team 1" .. "Team 18", every match day dated; team 5 is the
// favourite, in the colours of `code` (194: yellow on red, 57: blinking black on grey).
inline SeasonText eighteenWithFavourite(int code = 194) {
  SeasonText s = roundRobin(18);
  s.favouriteKey = "T05";
  s.shortNames[4] = std::string("T05  ") + static_cast<char>(code) + " ";
  return s;
}

}  // namespace tabulon::test
