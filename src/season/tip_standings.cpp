#include "season/tip_standings.h"

#include <algorithm>

namespace tabulon {

namespace {

int playerCount(const TipRound& round) { return static_cast<int>(round.players.size()); }

const TipMatchDay& dayOf(const TipSchedule& schedule, int day) { return schedule.days[static_cast<std::size_t>(day - 1)]; }

// Each player's points on match day `day` (index player - 1).
std::vector<int> dayPoints(const TipRound& round, const TipSchedule& schedule, int day) {
  std::vector<int> points(static_cast<std::size_t>(playerCount(round)), 0);
  if (day < 1 || day > schedule.dayCount()) return points;
  for (const TipMatch& m : dayOf(schedule, day).matches)
    for (int p = 1; p <= playerCount(round); ++p)
      if (const auto score = tipScoreOn(round, p, m)) points[static_cast<std::size_t>(p - 1)] += score->points;
  return points;
}

std::vector<int> winnersOf(const std::vector<int>& points) {
  const int best = points.empty() ? 0 : *std::max_element(points.begin(), points.end());
  std::vector<int> winners;
  if (best <= 0) return winners;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (points[i] == best) winners.push_back(static_cast<int>(i) + 1);
  return winners;
}

bool ahead(const TipStandingRow& a, const TipStandingRow& b) {
  if (a.points != b.points) return a.points > b.points;
  if (a.dayWins != b.dayWins) return a.dayWins > b.dayWins;
  return a.exact > b.exact;
}

bool level(const TipStandingRow& a, const TipStandingRow& b) { return !ahead(a, b) && !ahead(b, a); }

// Whether any tip counted on match days 1 .. upTo.
bool anyTipCounted(const TipRound& round, const TipSchedule& schedule, int upTo) {
  for (int d = 1; d <= upTo; ++d)
    for (const TipMatch& m : dayOf(schedule, d).matches)
      for (int p = 1; p <= playerCount(round); ++p)
        if (tipScoreOn(round, p, m)) return true;
  return false;
}

}  // namespace

std::optional<TipScore> tipScoreOn(const TipRound& round, int player, const TipMatch& match) {
  const GoalPair* tip = round.tip(player, match.key);
  const auto result = match.countsAgainst(round.rule);
  if (!tip || !result) return std::nullopt;
  return scoreTip(round.rule, *tip, *result);
}

int tipDayPoints(const TipRound& round, const TipSchedule& schedule, int player, int day) {
  const std::vector<int> points = dayPoints(round, schedule, day);
  return player >= 1 && player <= playerCount(round) ? points[static_cast<std::size_t>(player - 1)] : 0;
}

std::vector<int> tipDayWinners(const TipRound& round, const TipSchedule& schedule, int day) {
  return winnersOf(dayPoints(round, schedule, day));
}

std::vector<TipStandingRow> tipStandings(const TipRound& round, const TipSchedule& schedule, int upTo) {
  const int n = playerCount(round);
  upTo = std::clamp(upTo, 0, schedule.dayCount());
  std::vector<TipStandingRow> rows(static_cast<std::size_t>(n));
  for (int p = 1; p <= n; ++p) rows[static_cast<std::size_t>(p - 1)].player = p;
  for (int d = 1; d <= upTo; ++d) {
    std::vector<int> points(static_cast<std::size_t>(n), 0);
    for (const TipMatch& m : dayOf(schedule, d).matches)
      for (int p = 1; p <= n; ++p) {
        const auto score = tipScoreOn(round, p, m);
        if (!score) continue;
        TipStandingRow& row = rows[static_cast<std::size_t>(p - 1)];
        points[static_cast<std::size_t>(p - 1)] += score->points;
        row.exact += score->hit == TipHit::Exact;
        row.difference += score->hit == TipHit::Difference;
        row.tendency += score->hit == TipHit::Tendency;
      }
    for (int p = 1; p <= n; ++p) rows[static_cast<std::size_t>(p - 1)].points += points[static_cast<std::size_t>(p - 1)];
    for (int w : winnersOf(points)) ++rows[static_cast<std::size_t>(w - 1)].dayWins;
    if (d == upTo)
      for (int p = 1; p <= n; ++p) rows[static_cast<std::size_t>(p - 1)].dayPoints = points[static_cast<std::size_t>(p - 1)];
  }
  if (schedule.complete && upTo == schedule.dayCount()) {
    for (TipStandingRow& row : rows) {
      const int team = round.players[static_cast<std::size_t>(row.player - 1)].bonusTeam;
      const auto& w = schedule.bonusWinners;
      if (team != 0 && std::find(w.begin(), w.end(), team) != w.end()) {
        row.bonus = round.rule.bonus;
        row.points += row.bonus;
      }
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [&round](const TipStandingRow& a, const TipStandingRow& b) {
    if (!level(a, b)) return ahead(a, b);
    return round.players[static_cast<std::size_t>(a.player - 1)].name <
           round.players[static_cast<std::size_t>(b.player - 1)].name;
  });
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i].place = i > 0 && level(rows[i], rows[i - 1]) ? rows[i - 1].place : static_cast<int>(i) + 1;
  return rows;
}

std::optional<std::vector<int>> tipPlacesMoved(const TipRound& round, const TipSchedule& schedule, int upTo) {
  if (upTo < 2 || upTo > schedule.dayCount()) return std::nullopt;
  // Before the first counted tip everyone shares place 1: no movement to show yet.
  if (!anyTipCounted(round, schedule, upTo - 1)) return std::nullopt;
  std::vector<int> before(round.players.size()), moved(round.players.size());
  for (const TipStandingRow& row : tipStandings(round, schedule, upTo - 1))
    before[static_cast<std::size_t>(row.player - 1)] = row.place;
  for (const TipStandingRow& row : tipStandings(round, schedule, upTo))
    moved[static_cast<std::size_t>(row.player - 1)] = before[static_cast<std::size_t>(row.player - 1)] - row.place;
  return moved;
}

}  // namespace tabulon
