#include "season/tournament_table_lines.h"

#include <algorithm>

#include "framework/padding.h"
#include "platform/cp437.h"
#include "season/tournament_rules.h"
#include "season/tournament_table_row.h"
#include "season/tournament_text.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr std::size_t kNameWidth = 20;

std::string number(long long n, std::size_t width) { return rightAligned(std::to_string(n), width); }

std::string whenText(const GroupTable& table) {
  if (table.complete) return "Abschlusstabelle";
  if (table.upTo == 0) return "vor dem 1. Spieltag";
  return "nach dem " + std::to_string(table.upTo) + ". Spieltag";
}

// Zones, boundaries and notes of a page of ranked rows.
void finish(TablePageLines& page, const GroupTable& table, const std::vector<TableZone>& zones,
            std::vector<std::string> first) {
  page.zones = zones;
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    const int place = static_cast<int>(i) + 1;
    for (std::size_t z = 0; z < zones.size(); ++z)
      if (place >= zones[z].first && place <= zones[z].last) page.lines[i].zone = static_cast<int>(z);
    page.lines[i].zoneEndsHere =
        i + 1 < page.lines.size() &&
        std::any_of(zones.begin(), zones.end(), [&](const TableZone& z) { return z.last == place || z.first == place + 1; });
  }
  auto section = [&](const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    page.notes.push_back("");
    page.notes.insert(page.notes.end(), lines.begin(), lines.end());
  };
  if (!zones.empty()) section({zoneKey(zones)});
  section(first);
  std::vector<std::string> reasons, pending;
  for (const TableReason& r : table.reasons) reasons.push_back(r.text);
  for (const PendingDecision& p : table.pending) pending.push_back(p.text);
  section(reasons);
  section(pending);
  if (std::any_of(table.rows.begin(), table.rows.end(), [](const GroupTableRow& r) { return r.byDecision; }))
    section({"* Platz durch Entscheid"});
}

}  // namespace

std::vector<TableZone> stageZones(const Tournament& t, int stage) {
  const Stage* s = t.stageAt(stage);
  if (!s) return {};
  const TournamentRules& rules = rulesOf(t);
  if (s->kind == StageKind::LeaguePhase) return rules.leaguePhaseZones;
  if (s->kind == StageKind::FinalGroup) return {};
  if (s->kind == StageKind::Groups && !rules.groupZones.empty()) return rules.groupZones;
  // The World Cup: who goes on, by the next stage's name.
  const Stage* next = t.stageAt(stage + 1);
  const std::string nextName = next ? next->name : "";
  if (s->kind == StageKind::SecondGroups) {
    // 1974 and 1978: the winners to the final, the second to the match for third place.
    if (next && next->thirdPlace) {
      const Stage* final = t.stageAt(stage + 2);
      return {{1, 1, final ? final->name : std::string(), 2}, {2, 2, next->name, 1}};
    }
    return {{1, 1, nextName, 2}};
  }
  const int year = ruleSetYear(t.ruleSet);
  return {{1, year == 1930 || year == 1950 ? 1 : 2, nextName, 2}};
}

TablePageLines groupTablePage(const Tournament& t, const GroupTable& table) {
  TablePageLines page;
  const Stage* s = t.stageAt(table.stage);
  const TableLayout layout =
      exportTableLayout(t, ranksByGoalAverage(t) && (!s || s->kind != StageKind::LeaguePhase), false);
  page.heading = (s ? s->name : std::string()) + (table.group.empty() ? "" : "   Gruppe " + table.group) + "   " + whenText(table);
  page.header = tableHeaderText(layout);
  for (const GroupTableRow& r : table.rows) page.lines.push_back({tableRowText(t, r, layout), r.team, r.rank});
  finish(page, table, stageZones(t, table.stage), {});
  return page;
}

std::vector<std::string> tableLines(const TablePageLines& page) {
  if (page.heading.empty() && page.lines.empty()) return {};
  std::size_t width = page.header.size();
  for (const TableLine& l : page.lines) width = std::max(width, l.text.size());
  const std::string rule(width, '\xC4');
  std::vector<std::string> lines{page.heading, page.header, rule};
  for (const TableLine& l : page.lines) {
    lines.push_back(l.text);
    if (l.zoneEndsHere) lines.push_back(std::string(width, '-'));
  }
  lines.push_back(rule);
  lines.insert(lines.end(), page.notes.begin(), page.notes.end());
  return lines;
}

TablePageLines thirdPlacedPage(const Tournament& t, const ThirdPlacedTable& thirds) {
  TablePageLines page;
  if (thirds.qualifying == 0) return page;
  const TableLayout layout = exportTableLayout(t, false, true);
  GroupTable shown = thirds.table;
  shown.complete = thirds.complete;
  page.heading = "Gruppendritte   " + whenText(shown);
  page.header = tableHeaderText(layout);
  for (std::size_t i = 0; i < thirds.table.rows.size(); ++i) {
    const GroupTableRow& r = thirds.table.rows[i];
    page.lines.push_back({tableRowText(t, r, layout, {std::nullopt, "", thirds.groups[i]}), r.team, r.rank});
  }
  std::vector<TableZone> zones;
  if (thirds.qualifying > 0 && !thirds.table.rows.empty()) {
    const Stage* next = t.stageAt(thirds.stage + 1);
    zones.push_back({1, thirds.qualifying, next ? next->name : std::string("weiter"), 2});
  }
  std::vector<std::string> pairings;
  for (const ThirdPlacePairing& p : thirdPlacePairings(t, thirds.stage))
    pairings.push_back(p.winner + " " + tournamentTeamName(t, p.winnerTeam) + " - 3" + p.thirdGroup + " " +
                       tournamentTeamName(t, p.thirdTeam));
  pairings.insert(pairings.end(), thirds.openThirds.begin(), thirds.openThirds.end());
  finish(page, thirds.table, zones, pairings);
  return page;
}

std::vector<std::string> opponentLines(const Tournament& t, int stage, int team, int upTo) {
  std::vector<std::string> lines;
  for (const OpponentResult& r : leaguePhaseOpponents(t, stage, team, upTo))
    lines.push_back(number(r.round, 2) + ". Spieltag  " + (r.home ? "H" : "A") + "  " +
                    padded(tournamentTeamName(t, r.opponent), kNameWidth) + "  " + (r.score ? scoreText(*r.score) : "-:-"));
  return lines;
}

}  // namespace tabulon
