// The matches a prediction round tips, whatever file they come from: the match days
// of a season, or the rounds of a tournament (the match days of its group stage or
// league phase, then its knockout rounds), each match with what the tips count
// against. Standings, sheets and the export work on this alone.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "season/point_deductions.h"
#include "season/season_data.h"
#include "season/tip_round.h"
#include "season/tournament.h"

namespace tabulon {

struct TipMatch {
  TipKey key;
  std::string home, guest;  // long names, code page 437, as the file holds them
  std::string homeLabel, guestLabel;  // the 5-character labels, blanks for fillers
  // Played: the file holds a result (then no tip may be given any more). `fullTime`
  // is the result after 90 minutes where it reads as one; `endResult` the end result
  // after extra time and penalties of a knockout match that went beyond 90 minutes.
  bool played = false;
  std::optional<GoalPair> fullTime;
  std::optional<GoalPair> endResult;
  bool penalties = false;  // endResult holds a shoot-out's goals
  bool knockout = false;
  std::string resultShown;  // as the file holds the result after 90 minutes: "2:1", "" while open

  // What a tip counts against under `rule`; nullopt: nothing to score (not played,
  // or a result that reads as no goals).
  std::optional<GoalPair> countsAgainst(const TipRule& rule) const;
  // That result as the screens show it in five cells: "2:1", the end result "3:2nV"
  // after extra time or "5:4iE" after penalties; resultShown where there is none.
  std::string shownUnder(const TipRule& rule) const;
};

struct TipMatchDay {
  std::string name;   // "17. Spieltag", "Achtelfinale, Hinspiele"
  std::string label;  // at most 20 characters, as a list shows it: "17. Spieltag", "Achtelfinale Hin"
  std::string date;  // dd.mm.yyyy of the match day (a tournament round: its first day), "" when none
  std::vector<TipMatch> matches;
};

struct TipSchedule {
  std::string title;  // "1. Fußball - Bundesliga   Saison 2025/2026" (code page 437)
  std::vector<TipMatchDay> days;  // match day d is days[d - 1]
  std::vector<std::string> teams;  // team n is teams[n - 1]: what a bonus tip names
  std::string bonusWhat;           // "Meister", "Sieger"
  // The days are a tournament's rounds, which go by their names ("Finale"), not by
  // their numbers.
  bool tournament = false;
  // Every match has a result: the bonus tips are scored.
  bool complete = false;
  // No match has a result yet: bonus tips may still be given.
  bool bonusOpen = true;
  // The teams a bonus tip on which comes true (the champion, several where they share
  // the first place; the winner of the final). Empty until complete.
  std::vector<int> bonusWinners;

  int dayCount() const { return static_cast<int>(days.size()); }
  // The highest match day with a played match; 0 when none has one.
  int lastPlayedDay() const;
  // The first match day with a match not yet played (where the tips are typed next);
  // the last one when all are played; 1 for a schedule without days.
  int firstOpenDay() const;
  // Whether a match counts as knockout: only then does the rule say how its tips count.
  bool hasKnockout() const;
};

// The match days of a season with their pairings in slot order; the champion from
// the table after the last match day, the season's point deductions counted.
TipSchedule tipScheduleOf(const SeasonData& season, const std::vector<PointDeduction>& deductions = {});

// The rounds of a tournament as its lists offer them (tournament_rounds.h): a group
// stage's or the league phase's match days, a knockout round's legs and replays,
// each with its matches in the order of the schedule (a side not yet known under its
// placeholder, "W74"). A match is keyed by its number. Knockout matches, and any that went to
// extra time, count as knockout under the rule. The bonus tip names the winner: of the
// final, or the first of a final round.
TipSchedule tipScheduleOf(const Tournament& tournament);

}  // namespace tabulon
