// The results of one round of a tournament (a match day, a leg) as the user types them,
// with E's keys and checks (goal_fields.h): per match the score after 90 minutes, and
// where the match needs them (knockout_ties.h: scoreFields) the score after extra time
// and the penalty shoot-out. No screen here; the entry screen draws the form and hands
// it the keys.
//
// Beside the scores, where the module enters them, the goals of each match: a line per
// goal of each side with the minute, the player and what kind of goal it was.
//
// Leaving a field commits nothing: a match is checked only when the round is saved
// (each score both goal fields typed or both empty, scoreRefusal's rules, and the
// goals' lines: no more scorers than goals, each with its player and a minute).
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/goal_fields.h"
#include "platform/keys.h"
#include "season/tournament.h"
#include "season/tournament_rounds.h"

namespace tabulon {

enum class ScorePart { FullTime = 0, ExtraTime = 1, Penalties = 2 };

// One goal as typed: the minute ("9", "90+2"), the player (for an own goal the
// player of the other side), and its kind.
enum class GoalKind { Normal, Penalty, OwnGoal };
struct ScorerLine {
  std::string minute;  // code page 437, digits and "+"
  std::string name;    // code page 437
  GoalKind kind = GoalKind::Normal;
  bool empty() const { return minute.empty() && name.empty() && kind == GoalKind::Normal; }
  bool operator==(const ScorerLine&) const = default;
};
inline constexpr std::size_t kScorerMinuteWidth = 5;  // "120+3"

struct EntryMatch {
  int match = 0;  // index into Tournament::matches
  std::array<GoalFields, 3> parts;  // by ScorePart
  // Opened by the user's key where the match does not need it (an extra time the
  // rules would refuse is still typed, and refused with its reason at the save).
  std::array<bool, 3> opened{};
  // The goals that count for the home side [0] and the guest side [1], in the order
  // of the file; as read beside them.
  std::array<std::vector<ScorerLine>, 2> scorers, scorersStart;
  MatchSide home, guest;  // as read, for the changed-on-disk check
  MatchScore asRead;
  std::vector<Scorer> scorersAsRead;
  bool edited() const;
};

struct TournamentEntryForm {
  TournamentRound round;
  std::vector<EntryMatch> matches;  // in the order of the schedule
  int current = 0;                  // index into matches
  ScorePart part = ScorePart::FullTime;
  GoalField field = GoalField::Home;
  bool fresh = true;
};

// The round's matches with their scores; matches whose teams are not known yet, and
// cancelled ones, are locked. The cursor in the 90-minute home field of the first
// match that can take a result and has none, else of the first.
TournamentEntryForm tournamentEntryForm(const Tournament& t, const TournamentRound& round);

// The score the typed fields give (a part with both fields empty is none). Pre: no
// part half typed.
MatchScore enteredScore(const EntryMatch& m);

// The goals typed, both sides together, by minute (the file's order where the minute
// is the same); empty lines left out.
std::vector<Scorer> enteredScorers(const EntryMatch& m);

// The goals of each side that the typed score gives (after extra time where typed);
// 0 for a side while the score is not typed.
std::array<int, 2> sideGoals(const EntryMatch& m);

// Whether `minute` reads as a minute of a match: 1 to 130, "+" and 1 to 30 minutes of
// added time behind it ("45+2").
bool validMinute(const std::string& minute);

// The parts a match shows: the 90 minutes always; extra time and penalties where the
// score typed so far needs them, where the user opened them, or where they hold digits.
std::vector<ScorePart> shownParts(const Tournament& t, const EntryMatch& m);

// E's keys over the shown parts (Enter, Tab and ":" go on to the next field shown,
// extra time and penalties after the 90 minutes of their match), except that cursor
// up and down go to the match above or below, in the same part where it shows there.
FormKey handleEntryKey(const Tournament& t, TournamentEntryForm& form, const Key& key);

// Opens `part` for the match with the cursor and puts the cursor into its home field.
// False for a locked match.
bool openPart(TournamentEntryForm& form, ScorePart part);

// " Löschen ": the match with the cursor loses every score and its goals; the cursor to
// its 90 minutes. False for a locked match, which keeps everything the file holds.
bool clearCurrentMatch(TournamentEntryForm& form);

bool hasChanges(const TournamentEntryForm& form);

// The first part with one goal field typed and the other empty: the match and the part.
std::optional<std::pair<int, ScorePart>> firstHalfTyped(const TournamentEntryForm& form);

// Why the round cannot be saved as typed: the first edited match whose score
// scoreRefusal refuses, or whose goals do not fit it (more scorers of a side than its
// goals, a goal without its player, a minute that is none), judged with all the round's typed scores in place (a second
// leg sees its first leg as typed). Pre: nothing half typed.
struct EntryRefusal {
  int index = 0;  // into form.matches
  std::string text;  // code page 437
};
std::optional<EntryRefusal> entryRefusal(const Tournament& t, const TournamentEntryForm& form);

// Writes the edited scores, and the goals where they were changed, into `t`. False,
// leaving `t` alone, when one of the round's matches is not as the form read it
// (another program changed its teams, scores or goals).
bool applyEntryForm(const TournamentEntryForm& form, Tournament& t);

}  // namespace tabulon
