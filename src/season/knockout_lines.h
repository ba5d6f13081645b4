// The knockout rounds as text lines (code page 437), for screen, printer and file: each
// tie with its matches, aggregate and winner, a round's ties, the bracket in line
// characters, and the fixture list by match number.
#pragma once
#include <string>
#include <vector>

#include "season/knockout_ties.h"
#include "season/tournament.h"

namespace tabulon {

// All scores of a match: "2:1", "1:1 2:1 n.V.", "1:1 2:2 n.V. 4:3 i.E."; "-:-" while
// not played, "abgesagt" for a cancelled match.
std::string matchScoreText(const TournamentMatch& m);

// `head`, then the score text whole within the columns of a line (kLineScreenWidth):
// where both do not fit, the blanks at the end of head give way first (one stays),
// then the end of its text.
std::string withScore(const std::string& head, const std::string& score);

// A tie: one match "Spiel 104  19.07.2026  Spanien - Argentinien  0:0 1:0 n.V.", two legs
// a line of the pairing with the aggregate (and the away goals where they counted) and
// a line per leg "  04.03.2025  Real Madrid - Atlético Madrid  2:1"; a replay a line
// of its own; then "  » " and how it was decided ("» offen" while open). Pass the
// tournament withResolvedSides gives, so that placeholders show as teams where known.
std::vector<std::string> tieLines(const Tournament& resolved, const KnockoutTie& tie);

// The stage's name, then its ties, an empty line between them.
std::vector<std::string> knockoutRoundLines(const Tournament& resolved, int stage);

// The bracket from the first knockout round that halves towards the final (the round of
// 16 where the play-offs feed it), in line characters, the winners carried into the
// next column and the final's winner after it; where that does not fit `lineWidth`
// columns, the upper and the lower half each up to the semi-final, then the final (and
// the match for third place) as ties. Empty for a tournament without a final.
std::vector<std::string> bracketLines(const Tournament& t, int lineWidth = 80);

// Every match by number: number, date, round, home, guest and all scores, the
// placeholders replaced by the team where the results decide it.
std::vector<std::string> fixtureLines(const Tournament& t);

}  // namespace tabulon
