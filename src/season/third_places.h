// The best third-placed teams of a group stage (4 of 6 in 1986-1994, 8 of 12 in 2026):
// their table with its cut, and which third meets which group winner in the next
// round, from the governing body's table of slots (2026: 495 rows, built into the
// programs from assets/third_place_slots_2026.txt).
#pragma once
#include <climits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "season/group_table.h"
#include "season/tournament.h"

namespace tabulon {

// Decisions among the third-placed teams are stored under this group name.
inline constexpr const char* kThirdsDecisionGroup = "Dritte";

// For each set of groups whose thirds go on: the group whose third meets each winner.
struct ThirdPlaceSlots {
  std::vector<std::string> winners;         // "1A", "1B", "1D", ... in the order of the columns
  std::map<std::string, std::string> rows;  // "ABCDEFGH" (letters in order) -> "HGBCAFDE", a group per column
  bool operator==(const ThirdPlaceSlots&) const = default;
};

// The layout of assets/third_place_slots_2026.txt: "#" comment lines, one of which,
// "# qualifying groups: 1A 1B ...", names the columns; then "ABCDEFGH: H G B C A F D E"
// a line. Survives any input: a row that does not fit the columns (another count of
// groups, a group twice, a third of a group that does not go on) is skipped.
ThirdPlaceSlots parseThirdPlaceSlots(std::string_view text);

// The built-in table of 2026.
const ThirdPlaceSlots& worldCup2026ThirdPlaceSlots();

// The table of the tournament's rule set; nullptr for a format without best thirds.
// 1986-1994: the rows of the combinations that were played.
const ThirdPlaceSlots* thirdPlaceSlots(const Tournament& t);

// The group whose third meets `winner` ("1E") when the thirds of `groups` go on
// (letters in any order); "" where the table does not say.
std::string thirdPlaceGroup(const ThirdPlaceSlots& slots, const std::string& groups, const std::string& winner);

struct ThirdPlacedTable {
  int stage = 0;
  int qualifying = 0;  // how many go on; 0 for a format without best thirds
  // Every group complete with its third decided, and the cut decided.
  bool complete = false;
  GroupTable table;                 // the thirds ranked, with reasons and what is pending at the cut
  std::vector<std::string> groups;  // the group of each row of `table`
  std::vector<bool> qualifies;      // each row: above the cut
  std::string qualifyingGroups;     // once complete: the groups whose thirds go on, letters in order
  bool groupsComplete = false;      // every group played to its end (a decision may still be open)
  // A group played to its end whose third place is shared: "Gruppe F: Irland und
  // Niederlande: Losentscheid nötig" (its row above stands for either team).
  std::vector<std::string> openThirds;
};

// The thirds of the group stage `stage` after match day `upTo` (provisional while a
// group is not complete).
ThirdPlacedTable thirdPlacedTable(const Tournament& t, int stage, int upTo = INT_MAX);

// Which third meets which group winner, once every group is complete.
struct ThirdPlacePairing {
  std::string winner;      // "1E"
  std::string thirdGroup;  // "D"
  int winnerTeam = 0;      // 0 while group E's winner is not decided
  int thirdTeam = 0;
  bool operator==(const ThirdPlacePairing&) const = default;
};
std::vector<ThirdPlacePairing> thirdPlacePairings(const Tournament& t, int stage);

}  // namespace tabulon
