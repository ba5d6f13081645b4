#include "season/position_curve.h"

#include "season/league_table.h"

namespace tabulon {

CurvePlaces curvePlaces(const SeasonData& season, int upTo, const std::vector<PointDeduction>& deductions) {
  CurvePlaces places;
  for (int md = 1; md <= upTo; ++md) {
    std::vector<int> row(static_cast<std::size_t>(season.teamCount) + 1, 0);
    for (const TableRow& r : leagueTable(season, TableView::Whole, md, deductions)) row[static_cast<std::size_t>(r.team)] = r.rank;
    places.push_back(std::move(row));
  }
  return places;
}

}  // namespace tabulon
