// A group of a tournament as lines, for screen, printer and file alike: the table
// after a match day (points as the era counted them, goal average where it counted),
// the group's matches, and a line for every place decided below points and for
// every decision still needed; a group's short form for an overview of all groups;
// the table of the third-placed teams with its cut and the pairings it gives.
#pragma once
#include <string>
#include <vector>

#include "season/group_table.h"
#include "season/third_places.h"
#include "season/tournament.h"

namespace tabulon {

// Width of the table's lines.
inline constexpr std::size_t kGroupLineWidth = 66;

// The column header, then a line a team: " 1.  Deutschland   3  3  0  0  12:2  +10  9"
// (tournament_table_row.h: groupScreenLayout), the goal average where the era ranked
// by it. A place the user's decision set ends with "*". A shared place shows its number
// once. With `groups` (the thirds: a group a row) each line starts with the group.
std::vector<std::string> groupTableLines(const Tournament& t, const GroupTable& table,
                                         const std::vector<std::string>& groups = {});

// The widest note line of a group on screen and paper (the printer's 80 less its
// margin and the notes' indent).
inline constexpr std::size_t kGroupNoteWidth = 74;

// The reasons, top to bottom, then what is still needed ("Japan und Senegal:
// Fair-Play-Wertung nötig"), each wrapped to kGroupNoteWidth. `reasonLines`, where
// given, gets how many of the lines are the reasons'.
std::vector<std::string> groupNoteLines(const GroupTable& table, std::size_t* reasonLines = nullptr);

// A match of a group: "3. Sp.  14.06.2026  Deutschland - Curaçao  7:1" (a play-off
// "Entsch."), its scores as matchScoreText (knockout_lines.h) gives them; without them
// while `withScore` is false. Given a `width`, a line longer than that (a score with
// extra time, "1:1 2:1 n.V.") moves its score left into the blanks after the pairing.
std::string groupMatchLine(const Tournament& t, const TournamentMatch& m, bool withScore, std::size_t width = 0);

// The group's matches in the order of the schedule, play-offs last (indices into
// t.matches).
std::vector<int> groupMatches(const Tournament& t, int stage, const std::string& group);

// A group's short form, `width` characters a line: its title, then a team a line
// with its place, its name cut to fit and its points (" 1 Spanien        9").
std::vector<std::string> groupOverviewLines(const Tournament& t, const GroupTable& table, std::size_t width);

// A group whole, for printer and file: title, the table after `upTo`, the matches up
// to it with their scores, the notes.
std::vector<std::string> groupPrintLines(const Tournament& t, int stage, const std::string& group, int upTo);

// Every group of the stage after its last match day, one after the other.
// `groupStarts`, where given, gets the index of each group's first line.
std::vector<std::string> stagePrintLines(const Tournament& t, int stage, std::vector<std::size_t>* groupStarts = nullptr);

// The third-placed teams: header, a line a team with its group, the cut line after
// the last that goes on; then, once every group is complete, which groups' thirds go
// on and, where the format has a table of slots, whom each meets.
std::vector<std::string> thirdPlacedLines(const Tournament& t, const ThirdPlacedTable& thirds);

// What a table of thirds that is not final says: that a group is still to be played,
// or that a decision is still missing.
std::string thirdsProvisionalText(const ThirdPlacedTable& thirds);

// The pairings of the thirds with the group winners, a line each: "1E Deutschland -
// 3D Paraguay"; empty while a group is not complete.
std::vector<std::string> thirdPlacePairingLines(const Tournament& t, int stage);

}  // namespace tabulon
