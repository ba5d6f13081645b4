/*
 * Derives places gained, form letters and open matches from the league table and the fixture plan.
 * The functions that take a view get its first match day from tableRange. Form and missing matches
 * both walk the plan in slot pairs (1-2, 3-4, ...) and share one test for a usable pair and one
 * for a result.
 */
#include "season/table_trends.h"

namespace tabulon {

namespace {

bool hasResult(const std::string& r) { return r.find(':') != std::string::npos; }

// Guards the result lookup: a slot number outside 1..teamCount, or a team paired with itself, is
// skipped as no match.
bool validPair(const SeasonData& s, int h, int g) {
  return h >= 1 && h <= s.teamCount && g >= 1 && g <= s.teamCount && h != g;
}

}  // namespace

std::optional<std::vector<int>> placesMoved(const SeasonData& s, TableView view, int upTo,
                                            const std::vector<PointDeduction>& deductions) {
  const MatchDayRange range = tableRange(s, view);
  if (!range.begun || upTo <= range.first || upTo > range.last) return std::nullopt;
  std::vector<int> before(static_cast<std::size_t>(s.teamCount) + 1, 0), moved(before.size(), 0);
  for (const TableRow& r : leagueTable(s, view, upTo - 1, deductions)) before[static_cast<std::size_t>(r.team)] = r.rank;
  // Rank 5 before and 3 now gives 5 - 3 = 2, two places up.
  for (const TableRow& r : leagueTable(s, view, upTo, deductions))
    moved[static_cast<std::size_t>(r.team)] = before[static_cast<std::size_t>(r.team)] - r.rank;
  return moved;
}

std::string teamForm(const SeasonData& s, int team, TableView view, int upTo, int count) {
  const MatchDayRange range = tableRange(s, view);
  std::string form;
  // range.begun is not tested here, so the lower bound of 1 keeps the lookup at real match days
  // whatever range.first holds.
  for (int md = std::max(range.first, 1); md <= std::min(upTo, s.matchDayCount()); ++md)
    for (int slot = 1; slot + 1 <= s.teamCount; slot += 2) {
      const int h = s.fixture(md, slot), g = s.fixture(md, slot + 1);
      if (!validPair(s, h, g) || (h != team && g != team)) continue;
      if ((view == TableView::Home && h != team) || (view == TableView::Away && g != team)) continue;
      const std::string& r = s.result(h, g);
      if (!hasResult(r)) continue;
      // Goals are turned to the team's side: a guest in a 1:3 has own 3 and other 1, hence 'S'.
      const int own = h == team ? homeGoals(r) : guestGoals(r), other = h == team ? guestGoals(r) : homeGoals(r);
      form += own > other ? 'S' : own == other ? 'U' : 'N';
    }
  // The oldest letters stand in front, so seven matches with count 5 lose the first two.
  if (form.size() > static_cast<std::size_t>(count)) form.erase(0, form.size() - static_cast<std::size_t>(count));
  return form;
}

std::vector<Fixture> missingMatches(const SeasonData& s, TableView view, int upTo) {
  const MatchDayRange range = tableRange(s, view);
  std::vector<Fixture> out;
  if (!range.begun) return out;
  for (int md = std::max(range.first, 1); md <= std::min(upTo, s.matchDayCount()); ++md)
    for (int slot = 1; slot + 1 <= s.teamCount; slot += 2) {
      const int h = s.fixture(md, slot), g = s.fixture(md, slot + 1);
      if (validPair(s, h, g) && !hasResult(s.result(h, g))) out.push_back({md, h, g});
    }
  return out;
}

std::string missingMark(std::size_t missing) {
  if (missing == 0) return "";
  return missing == 1 ? "1 Spiel fehlt" : std::to_string(missing) + " Spiele fehlen";
}

}  // namespace tabulon
