// The tournament file "CL2024.TUR" / "WM2026.TUR" in DATEN: reading it into the
// tournament model, writing it, loading and saving it whole.
//
// List syntax (texts in double quotes, numbers in plain decimal, items separated by
// commas), code page 437, CR LF. Every record stands on a line of its own, so that a
// fault is named by its line; blank lines do not count. In this order:
//   "TURNIER",1                       what the file is, and the layout's version
//   "UEFA-CL 2024"                    the rule set
//   "UEFA Champions League 2024/25"   the title
//   T                                 then T lines, team 1 first:
//   "FC Liverpool","LIV","ENG"          long name (1-20), label (1-5), code ("" or 3 letters)
//   S                                 then per stage, in their order:
//   "KO","Achtelfinale",2,0,0,0         kind, name, legs (1, 2), matches per team,
//                                       match for third place (0, 1), group count G,
//   "A",4,1,2,3,4                       then G lines: name, team count, the team numbers
//   M                                 then per match, in the order of the schedule:
//   2,"",1,0,97,"04.03.2025",12,"",5,"","","1:3","","",0
//                                       stage (0..S-1), group ("" outside group kinds),
//                                       round (match day; in a knockout round the leg),
//                                       replay (0, 1), number, date ("" or dd.mm.yyyy),
//                                       home team (0: not known yet), its placeholder,
//                                       guest team, its placeholder, status ("" or
//                                       "ABGESAGT"), goals after 90 minutes, after extra
//                                       time, on penalties ("" or "h:g", home first),
//                                       scorer count, then that many lines:
//   "H","Harry Kane","9",1,0              side the goal counts for ("H", "G"), name,
//                                         minute ("", "9", "90+2"), penalty (0, 1),
//                                         own goal (0, 1)
//   D                                 then D lines of decisions:
//   "LOS",0,"H",2,17,24                 kind, stage, group, count, the teams best first
//   F                                 then F lines of fair-play points: team, points
//   C                                 then C lines of coefficients: team, thousandths
// Stage kinds: "GRUPPEN", "LIGAPHASE", "KO", "FINALRUNDE", "ZWISCHENRUNDE"; decision
// kinds: "LOS", "FAIRPLAY", "KOEFFIZIENT", "KAMPFLOS".
#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "season/tournament.h"

namespace tabulon {

// A tournament of the largest format holds some 40 KB; a file past this is no
// tournament and is not read at all.
inline constexpr std::size_t kMaxTournamentFileBytes = 1 << 20;

// What one file may hold. Counts beyond these are refused before anything is kept.
inline constexpr int kMaxTournamentTeams = 128;
inline constexpr int kMaxTournamentStages = 16;
inline constexpr int kMaxStageGroups = 16;
inline constexpr int kMaxTournamentMatches = 1024;
inline constexpr int kMaxMatchScorers = 200;
inline constexpr int kMaxTournamentDecisions = 64;
inline constexpr int kMaxGoals = 99;
// Text widths in characters (code page 437, one byte each).
inline constexpr std::size_t kTournamentTitleWidth = 60;
inline constexpr std::size_t kTeamLongNameWidth = 20;
inline constexpr std::size_t kTeamLabelWidth = 5;
inline constexpr std::size_t kStageNameWidth = 30;
inline constexpr std::size_t kGroupNameWidth = 10;
inline constexpr std::size_t kPlaceholderWidth = 12;
inline constexpr std::size_t kScorerNameWidth = 40;
inline constexpr std::size_t kMinuteWidth = 8;

// The minute of a goal as the file holds it: "" (none), "9", "106", "90+2" (at most
// three digits, after a "+" at most two).
bool isGoalMinute(std::string_view minute);

// The tournament in `bytes`. On success `tournament` is replaced whole (fileName left
// empty) and true is returned; on failure it is left untouched and `error` says, in
// code page 437, what is wrong where: "Zeile 12: Mannschaft 40 gibt es nicht". Any
// bytes are safe: every count is checked against its limit before anything is kept,
// every team, stage and group a record names must exist, and a rule set the table of
// rules does not know (tournament_rules.h) is refused.
bool readTournament(std::string_view bytes, Tournament& tournament, std::string& error);

// The file's bytes in the layout above. For a file in this layout, readTournament +
// tournamentFileText gives its bytes back. A double quote inside a text, which no
// quoted item can hold, becomes ', a line break a blank.
std::string tournamentFileText(const Tournament& tournament);

// Loads DATEN/<name without trailing blanks> below workDir (a name that would leave
// DATEN fails), at most kMaxTournamentFileBytes; on success tournament.fileName is the
// name without trailing blanks, and `asRead`, when given, receives the bytes, for the
// changed-on-disk check of a later save. On failure `tournament` keeps its contents
// and `error`, when given, says why (the reader's message, or that the file cannot be
// read).
bool loadTournament(Tournament& tournament, const std::string& fileName, const std::filesystem::path& workDir,
                    std::string* asRead = nullptr, std::string* error = nullptr);

// Writes DATEN/<tournament.fileName> whole (the mode of the file it replaces kept):
// replaced while it still holds `asRead`, or made while there still is none (asRead
// nullopt); then asRead becomes the bytes written. False, leaving the file and asRead
// alone, when another program changed, made or removed it since it was read. A name
// that would leave DATEN fails with Error 52; a file that cannot be written (one made
// read-only, a full disk) with its Error, the old file kept.
bool saveTournament(const Tournament& tournament, const std::filesystem::path& workDir,
                    std::optional<std::string>& asRead);

// The alert text of a failed load, as the season list shows one: the file's name, and
// `why` as loadTournament gave it.
std::array<std::string, 3> tournamentLoadFailureLines(const std::string& fileName, const std::string& why);

}  // namespace tabulon
