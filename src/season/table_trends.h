// What a fan reads beside the table's figures: how far each team moved since the
// previous match day, its form, and the matches the table still lacks. Pure
// functions of the season model, in the views and match days of the table rule.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "season/league_table.h"
#include "season/point_deductions.h"
#include "season/season_data.h"

namespace tabulon {

// Places each team moved in `view`'s table from the table after match day upTo - 1
// to the one after upTo: previous rank - rank (positive = up, 0 = same place), by
// team number (index 0 unused). nullopt when upTo is the first match day of the
// view's range (tableRange) or the view has not begun: there is nothing to compare.
std::optional<std::vector<int>> placesMoved(const SeasonData& season, TableView view, int upTo,
                                            const std::vector<PointDeduction>& deductions = {});

// The results of `team`'s last `count` matches with a result among match days
// range.first..upTo of `view` (the home view: its home matches only), oldest first:
// "S" win, "U" draw, "N" defeat. Shorter when the team has played fewer.
std::string teamForm(const SeasonData& season, int team, TableView view, int upTo, int count = 5);

// A match of the fixture plan.
struct Fixture {
  int matchDay = 0, home = 0, guest = 0;
  bool operator==(const Fixture&) const = default;
};

// The matches of match days range.first..upTo of `view` that have no result yet, in
// match-day and slot order: the table after upTo lacks them.
std::vector<Fixture> missingMatches(const SeasonData& season, TableView view, int upTo);

// "1 Spiel fehlt", "2 Spiele fehlen"; "" for none.
std::string missingMark(std::size_t missing);

}  // namespace tabulon
