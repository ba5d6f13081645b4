#include "season/group_lines.h"

#include <algorithm>

#include "framework/numeric_template.h"
#include "framework/padding.h"
#include "platform/cp437.h"
#include "season/knockout_lines.h"
#include "season/tournament_rules.h"
#include "season/tournament_table_row.h"
#include "season/tournament_text.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

std::string number(long long n, std::size_t width) { return rightAligned(std::to_string(n), width); }

// "Gruppe A", "Gruppe 1"; the stage's name for a stage of one unnamed group.
std::string groupName(const Tournament& t, int stage, const std::string& group) {
  const Stage* s = t.stageAt(stage);
  if (group.empty()) return s ? s->name : "";
  return "Gruppe " + group;
}

}  // namespace

std::vector<std::string> groupTableLines(const Tournament& t, const GroupTable& table,
                                         const std::vector<std::string>& groups) {
  const TableLayout layout = groupScreenLayout(t, !groups.empty());
  std::vector<std::string> lines{tableHeaderText(layout)};
  for (std::size_t i = 0; i < table.rows.size(); ++i)
    lines.push_back(tableRowText(t, table.rows[i], layout, {std::nullopt, "", i < groups.size() ? groups[i] : ""},
                                 i > 0 ? &table.rows[i - 1] : nullptr));
  return lines;
}

std::vector<std::string> groupNoteLines(const GroupTable& table, std::size_t* reasonLines) {
  std::vector<std::string> lines;
  auto add = [&lines](const std::string& text) {
    for (std::string& line : wrappedNote(text, kGroupNoteWidth)) lines.push_back(std::move(line));
  };
  for (const TableReason& r : table.reasons) add((r.storedDecision ? "* " : "") + r.text);
  if (reasonLines) *reasonLines = lines.size();
  for (const PendingDecision& p : table.pending) add(p.text);
  return lines;
}

std::string groupMatchLine(const Tournament& t, const TournamentMatch& m, bool withScore, std::size_t width) {
  const std::string day = m.replay ? "Entsch." : formatTemplate("##. Sp.", {double(m.round)});
  const std::string pairing = tournamentTeamName(t, m.home.team) + " - " + tournamentTeamName(t, m.guest.team);
  const std::string front = day + "  " + fixedWidth(m.date, 10) + "  ";
  const std::string score = withScore ? matchScoreText(m) : std::string("-:-");
  std::size_t column = 43;
  if (width > 0 && front.size() + column + 1 + score.size() > width)
    column = std::max(pairing.size(), (width > front.size() + 1 + score.size() ? width - front.size() - 1 - score.size() : 0));
  return front + fixedWidth(pairing, column) + " " + score;
}

std::vector<int> groupMatches(const Tournament& t, int stage, const std::string& group) {
  std::vector<int> out, playOffs;
  for (std::size_t i = 0; i < t.matches.size(); ++i) {
    const TournamentMatch& m = t.matches[i];
    if (m.stage != stage || m.group != group) continue;
    (m.replay ? playOffs : out).push_back(static_cast<int>(i));
  }
  std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
    return t.matches[static_cast<std::size_t>(a)].round < t.matches[static_cast<std::size_t>(b)].round;
  });
  out.insert(out.end(), playOffs.begin(), playOffs.end());
  return out;
}

std::vector<std::string> groupOverviewLines(const Tournament& t, const GroupTable& table, std::size_t width) {
  std::vector<std::string> lines{fixedWidth(groupName(t, table.stage, table.group), width)};
  const std::size_t nameWidth = width > 6 ? width - 6 : 1;
  int lastRank = 0;
  for (const GroupTableRow& r : table.rows) {
    const std::string rank = r.rank == lastRank ? "  " : number(r.rank, 2);
    lastRank = r.rank;
    lines.push_back(fixedWidth(rank + " " + fixedWidth(tournamentTeamName(t, r.team), nameWidth) + number(r.points, 3), width));
  }
  return lines;
}

std::vector<std::string> groupPrintLines(const Tournament& t, int stage, const std::string& group, int upTo) {
  const GroupTable table = groupTable(t, stage, group, upTo);
  const Stage* s = t.stageAt(stage);
  std::string heading = (s ? s->name : std::string()) + (group.empty() ? "" : ", " + groupName(t, stage, group));
  if (table.upTo < table.lastRound) heading += formatTemplate(", nach dem ##. Spieltag", {double(table.upTo)});
  std::vector<std::string> lines{heading, ""};
  for (const std::string& line : groupTableLines(t, table)) lines.push_back(line);
  lines.push_back("");
  for (int i : groupMatches(t, stage, group)) {
    const TournamentMatch& m = t.matches[static_cast<std::size_t>(i)];
    if (m.replay || m.round <= table.upTo) lines.push_back("  " + groupMatchLine(t, m, true));
  }
  const std::vector<std::string> notes = groupNoteLines(table);
  if (!notes.empty()) lines.push_back("");
  for (const std::string& note : notes) lines.push_back("  " + note);
  return lines;
}

std::vector<std::string> stagePrintLines(const Tournament& t, int stage, std::vector<std::size_t>* groupStarts) {
  std::vector<std::string> lines{t.title, ""};
  const Stage* s = t.stageAt(stage);
  if (!s) return lines;
  for (const TournamentGroup& g : s->groups) {
    if (groupStarts) groupStarts->push_back(lines.size());
    for (const std::string& line : groupPrintLines(t, stage, g.name, INT_MAX)) lines.push_back(line);
    lines.push_back("");
  }
  return lines;
}

std::string thirdsProvisionalText(const ThirdPlacedTable& thirds) {
  return thirds.groupsComplete ? "Vorläufig: es fehlt noch ein Entscheid."_cp
                               : "Vorläufig: noch nicht alle Gruppen sind beendet."_cp;
}

std::vector<std::string> thirdPlacedLines(const Tournament& t, const ThirdPlacedTable& thirds) {
  std::vector<std::string> lines;
  const std::vector<std::string> table = groupTableLines(t, thirds.table, thirds.groups);
  lines.push_back(table.front());
  for (std::size_t i = 0; i < thirds.table.rows.size(); ++i) {
    lines.push_back(table[i + 1]);
    if (thirds.qualifying > 0 && static_cast<int>(i) + 1 == thirds.qualifying && i + 1 < thirds.table.rows.size())
      lines.push_back(std::string(4, ' ') + std::string(kGroupLineWidth - 4, '\xC4'));
  }
  std::vector<std::string> notes = groupNoteLines(thirds.table);
  notes.insert(notes.end(), thirds.openThirds.begin(), thirds.openThirds.end());
  if (!notes.empty()) lines.push_back("");
  for (const std::string& note : notes) lines.push_back("  " + note);
  lines.push_back("");
  if (!thirds.complete) {
    lines.push_back(thirdsProvisionalText(thirds));
    return lines;
  }
  std::string groups;
  for (char g : thirds.qualifyingGroups) groups += std::string(groups.empty() ? "" : " ") + g;
  lines.push_back("Weiter sind die Dritten der Gruppen " + groups + ".");
  return lines;
}

std::vector<std::string> thirdPlacePairingLines(const Tournament& t, int stage) {
  std::vector<std::string> lines;
  for (const ThirdPlacePairing& p : thirdPlacePairings(t, stage))
    lines.push_back(fixedWidth(p.winner, 3) + fixedWidth(p.winnerTeam ? tournamentTeamName(t, p.winnerTeam) : "?", 14) +
                    " - 3" + fixedWidth(p.thirdGroup, 2) + (p.thirdTeam ? tournamentTeamName(t, p.thirdTeam) : "?"));
  return lines;
}

}  // namespace tabulon
