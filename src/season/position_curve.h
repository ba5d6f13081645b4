// The position curve: every team's place in the table after each match day.
#pragma once
#include <vector>

#include "season/point_deductions.h"
#include "season/season_data.h"

namespace tabulon {

// places[md - 1][team] (team 1..N; index 0 unused) is the team's rank in the whole
// season's table after match day md, for md = 1 .. upTo; teams level on everything
// share the rank, as the table shows it. Deductions count from their match day on.
using CurvePlaces = std::vector<std::vector<int>>;
CurvePlaces curvePlaces(const SeasonData& season, int upTo, const std::vector<PointDeduction>& deductions = {});

}  // namespace tabulon
