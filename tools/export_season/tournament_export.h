// A tournament file's contents for other programs: JSON in the openfootball layout of
// its competition (uefa.cl.json, worldcup.json), which tabulon-import reads back to
// the same tournament file, and CSV, a line a match with all its scores. In UTF-8.
#pragma once
#include <optional>
#include <string>

#include "export_season/season_export.h"
#include "import_season/tournament_json.h"
#include "season/tournament.h"

namespace tabulon::exporting {

// The competition of a tournament by its rule set; nullopt for one of neither.
std::optional<import::Competition> competitionOf(const Tournament& t);

// Pre: t as readTournament gives it, of a competition (competitionOf).
// {"name": "UEFA Champions League 2024/25" or "World Cup 2026", "matches": [{"round",
// "num" (where the number is not the match's place in the schedule), "date",
// "team1", "team2", "score": {"ft", "et", "p"}, "status": "canceled", "goals1",
// "goals2", "group"}]}, the rounds as the shipped data names them and the teams under
// their names in the data where the table of teams knows them (a side not known yet
// under its placeholder, or "N.N."). What the layout has no place for follows it:
// "title" where it is not the usual one, and the user's "decisions", "fairPlay" and
// "coefficients".
std::string tournamentJson(const Tournament& t);

// Header "Nr.,Runde,Gruppe,Spieltag,Datum,Heim,Gast,Tore Heim,Tore Gast,n. V. Heim,
// n. V. Gast,i. E. Heim,i. E. Gast,Anmerkung", then a line a match in the order of
// the schedule: the stage's name, the group, the match day (in a knockout round the
// leg), the date JJJJ-MM-TT, the teams (a placeholder where the team is not known
// yet), the goals after 90 minutes, after extra time and on penalties (empty where
// there are none), and "Wiederholung", "Entscheidungsspiel" or "abgesagt". RFC 4180
// quoting, CR LF.
std::string tournamentCsv(const Tournament& t, CsvTexts texts = CsvTexts::Neutralised);

// --format txt for a tournament: every group table (or the league-phase table) after
// its last match day with its reason lines, the third-placed teams where the format
// has them, every knockout tie with its winner and by what, and the bracket, as the
// tournament's outputs give them as lines (season/tournament_report.h); a line ends
// with LF.
std::string tournamentText(const Tournament& t);

}  // namespace tabulon::exporting
