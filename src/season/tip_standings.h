// The standings of a prediction round after a match day: each player's points on that
// match day and in total, exact results, goal differences, tendencies and match-day
// wins, in order. Bonus tips count once the season or tournament is complete.
//
// The order: points, then match-day wins (a shared win counts for each winner), then
// exact results; players level on all three share the place and stand by name.
#pragma once
#include <optional>
#include <vector>

#include "season/tip_round.h"
#include "season/tip_schedule.h"

namespace tabulon {

// The score of player `player`'s tip on `match`; nullopt where there is no tip or
// nothing to count it against yet.
std::optional<TipScore> tipScoreOn(const TipRound& round, int player, const TipMatch& match);

struct TipStandingRow {
  int player = 0;  // 1..
  int place = 0;   // players level on every criterion share one
  int dayPoints = 0;  // on the match day shown
  int points = 0;     // match days 1 .. shown, and the bonus
  int exact = 0, difference = 0, tendency = 0;
  int dayWins = 0;
  int bonus = 0;  // the bonus points in `points`
  bool operator==(const TipStandingRow&) const = default;
};

// Every player's row after match day `upTo` (0 .. dayCount; 0 is before the first), in
// order.
std::vector<TipStandingRow> tipStandings(const TipRound& round, const TipSchedule& schedule, int upTo);

// Places moved since the standings after upTo - 1, per player (index player - 1):
// positive up, negative down. nullopt for upTo below 2 or while no tip counted before
// upTo: nothing to compare.
std::optional<std::vector<int>> tipPlacesMoved(const TipRound& round, const TipSchedule& schedule, int upTo);

// The winners of match day `day`: the players with the most points on it, where that is
// more than 0 (several share a win). Empty for a match day without points.
std::vector<int> tipDayWinners(const TipRound& round, const TipSchedule& schedule, int day);

// Player `player`'s points on match day `day`.
int tipDayPoints(const TipRound& round, const TipSchedule& schedule, int player, int day);

}  // namespace tabulon
