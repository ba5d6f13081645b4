// " Entscheid " on the screens of a group or of the league phase: the order of teams
// that the results cannot separate, as the user gives it, stored in the file.
#pragma once
#include <cstddef>
#include <vector>

#include "season/tournament_rules.h"
#include "season/tournament_session.h"

namespace tabulon {

// The teams a pop-up of the order offers at most: its rows from 9 to 22.
inline constexpr std::size_t kMaxOrderedTeams = 14;

// The teams in the order the user gives, best first: a pop-up asks for each place in
// turn ("[ 1. Platz: Losentscheid ]", what `needed` says), the teams by name with
// 1 to 9 as the keys of the first nine. Empty after Esc, and for more than
// kMaxOrderedTeams teams, after a message that says so.
std::vector<int> chooseTeamOrder(Context& ctx, const Tournament& t, std::vector<int> teams, Criterion needed);

// The beep and the message of " Entscheid " where the table needs no decision: the
// results order it (`complete`), or the group still has matches to play.
void sayNothingToDecide(Context& ctx, bool complete);

// What an order the user gives for `needed` is stored as.
DecisionKind decisionKindFor(Criterion needed);

// Saves `decision` into the file in place of an order of the same teams stored before.
SaveOutcome saveTableDecision(TournamentSession& s, const TableDecision& decision);

}  // namespace tabulon
