#include "season/third_places.h"

#include <algorithm>
#include <set>

#include "season/semicolon_fields.h"
#include "season/tournament_rules.h"

namespace tabulon {

std::string_view builtInThirdPlaceSlotsText();  // generated from assets/third_place_slots_2026.txt

namespace {

// The combinations of 1986, 1990 and 1994, and the one of the regulations' table
// cited in the README; the others stay open.
constexpr std::string_view kSlots1986 =
    "# qualifying groups: 1A 1B 1C 1D\n"
    "ABEF: E A B F\n"
    "ADEF: D A F E\n"
    "BCDF: C D B F\n"
    "BDEF: E D B F\n";

std::vector<std::string> words(std::string_view s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\r') ++j;
    if (j > i) out.emplace_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

bool isGroupLetter(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

ThirdPlaceSlots parseThirdPlaceSlots(std::string_view text) {
  ThirdPlaceSlots slots;
  constexpr std::string_view kHeader = "# qualifying groups:";
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.substr(0, kHeader.size()) == kHeader) {
      if (!slots.winners.empty()) continue;
      for (const std::string& w : words(line.substr(kHeader.size())))
        if (w.size() == 2 && w[0] == '1' && isGroupLetter(w[1])) slots.winners.push_back(w);
      continue;
    }
    if (line.empty() || line.front() == '#' || slots.winners.empty()) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string key(trimmedField(line.substr(0, colon)));
    const std::vector<std::string> groups = words(line.substr(colon + 1));
    if (key.size() != slots.winners.size() || groups.size() != slots.winners.size()) continue;
    if (!std::all_of(key.begin(), key.end(), isGroupLetter)) continue;
    std::string sorted = key;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) continue;
    std::string row;
    for (const std::string& g : groups) {
      if (g.size() != 1 || key.find(g[0]) == std::string::npos || row.find(g[0]) != std::string::npos) break;
      row += g;
    }
    if (row.size() != slots.winners.size()) continue;
    slots.rows.emplace(sorted, row);
  }
  return slots;
}

const ThirdPlaceSlots& worldCup2026ThirdPlaceSlots() {
  static const ThirdPlaceSlots slots = parseThirdPlaceSlots(builtInThirdPlaceSlotsText());
  return slots;
}

const ThirdPlaceSlots* thirdPlaceSlots(const Tournament& t) {
  if (ruleSetCompetition(t.ruleSet) != "FIFA-WM") return nullptr;
  const int year = ruleSetYear(t.ruleSet);
  if (year == 2026) return &worldCup2026ThirdPlaceSlots();
  if (year >= 1986 && year <= 1994) {
    static const ThirdPlaceSlots slots = parseThirdPlaceSlots(kSlots1986);
    return &slots;
  }
  return nullptr;
}

std::string thirdPlaceGroup(const ThirdPlaceSlots& slots, const std::string& groups, const std::string& winner) {
  std::string key = groups;
  std::sort(key.begin(), key.end());
  const auto row = slots.rows.find(key);
  const auto column = std::find(slots.winners.begin(), slots.winners.end(), winner);
  if (row == slots.rows.end() || column == slots.winners.end()) return "";
  return row->second.substr(static_cast<std::size_t>(column - slots.winners.begin()), 1);
}

ThirdPlacedTable thirdPlacedTable(const Tournament& t, int stage, int upTo) {
  ThirdPlacedTable out;
  out.stage = stage;
  out.qualifying = rulesOf(t).thirdsQualifying;
  if (out.qualifying == 0 || stage < 0 || stage >= static_cast<int>(t.stages.size())) return out;
  const Stage& s = t.stages[static_cast<std::size_t>(stage)];
  if (s.kind != StageKind::Groups) return out;
  std::vector<int> thirds;
  std::map<int, std::string> groupOf;
  bool complete = true;
  bool groupsComplete = true;
  int lastRound = 0;
  for (const TournamentGroup& g : s.groups) {
    const GroupTable table = groupTable(t, stage, g.name, upTo);
    lastRound = std::max(lastRound, table.upTo);
    complete = complete && table.complete && groupPlaceTeam(table, 3) != 0;
    groupsComplete = groupsComplete && table.complete;
    if (table.rows.size() < 3) {
      complete = false;
      continue;
    }
    // Which of the teams sharing third place is the third is the group's decision.
    if (table.complete && groupPlaceTeam(table, 3) == 0)
      for (const PendingDecision& p : table.pending)
        if (std::find(p.teams.begin(), p.teams.end(), table.rows[2].team) != p.teams.end())
          out.openThirds.push_back("Gruppe " + g.name + ": " + p.text);
    thirds.push_back(table.rows[2].team);
    groupOf[table.rows[2].team] = g.name;
  }
  out.table = rankAcrossGroups(t, stage, thirds, rulesOf(t).thirds, kThirdsDecisionGroup, complete, upTo);
  out.table.upTo = lastRound;
  const auto& rows = out.table.rows;
  for (const GroupTableRow& row : rows) out.groups.push_back(groupOf[row.team]);
  // A place shared across the cut leaves both sides open.
  const bool cutDecided = static_cast<int>(rows.size()) <= out.qualifying ||
                          rows[static_cast<std::size_t>(out.qualifying)].rank > out.qualifying;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    bool above = rows[i].rank <= out.qualifying;
    if (above && !cutDecided && rows[i].rank == rows[static_cast<std::size_t>(out.qualifying)].rank) above = false;
    out.qualifies.push_back(above);
  }
  // Only what decides the cut is pending; below and above it the thirds may share places.
  std::erase_if(out.table.pending, [&](const PendingDecision& p) {
    int first = INT_MAX, last = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (std::find(p.teams.begin(), p.teams.end(), rows[i].team) != p.teams.end()) {
        first = std::min(first, static_cast<int>(i) + 1);
        last = std::max(last, static_cast<int>(i) + 1);
      }
    return !(first <= out.qualifying && last > out.qualifying);
  });
  out.groupsComplete = groupsComplete && !s.groups.empty();
  out.complete = complete && cutDecided;
  if (out.complete) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (out.qualifies[i]) out.qualifyingGroups += out.groups[i];
    std::sort(out.qualifyingGroups.begin(), out.qualifyingGroups.end());
  }
  return out;
}

std::vector<ThirdPlacePairing> thirdPlacePairings(const Tournament& t, int stage) {
  std::vector<ThirdPlacePairing> out;
  const ThirdPlaceSlots* slots = thirdPlaceSlots(t);
  if (!slots) return out;
  const ThirdPlacedTable thirds = thirdPlacedTable(t, stage);
  if (!thirds.complete) return out;
  for (const std::string& winner : slots->winners) {
    ThirdPlacePairing p;
    p.winner = winner;
    p.thirdGroup = thirdPlaceGroup(*slots, thirds.qualifyingGroups, winner);
    p.winnerTeam = groupPlaceTeam(groupTable(t, stage, winner.substr(1)), 1);
    for (std::size_t i = 0; i < thirds.groups.size(); ++i)
      if (!p.thirdGroup.empty() && thirds.groups[i] == p.thirdGroup) p.thirdTeam = thirds.table.rows[i].team;
    out.push_back(p);
  }
  return out;
}

}  // namespace tabulon
