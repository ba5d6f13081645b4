#include "season/group_table_lines.h"

#include <algorithm>
#include <map>

#include "framework/numeric_template.h"
#include "framework/padding.h"
#include "platform/cp437.h"
#include "season/leagues.h"
#include "season/tournament_table_lines.h"
#include "season/tournament_table_row.h"
#include "season/tournament_text.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr std::size_t kNameWidth = 20;
constexpr int kFormLength = 5;
const std::string kMargin(4, ' ');

// The group's matches that count in its table, with both teams known.
std::vector<const TournamentMatch*> groupMatches(const Tournament& t, int stage, const std::string& group) {
  std::vector<const TournamentMatch*> out;
  for (const TournamentMatch& m : t.matches)
    if (m.stage == stage && m.group == group && !m.replay && t.hasTeam(m.home.team) && t.hasTeam(m.guest.team))
      out.push_back(&m);
  return out;
}

// The team's results in the group up to `upTo`, oldest first: S, U or N.
std::string teamForm(const std::vector<const TournamentMatch*>& matches, int team, int upTo) {
  std::vector<std::pair<int, char>> results;
  for (const TournamentMatch* m : matches) {
    if (m->round > upTo || (m->home.team != team && m->guest.team != team)) continue;
    const auto s = countingScore(*m);
    if (!s) continue;
    const int own = m->home.team == team ? s->home : s->guest, other = m->home.team == team ? s->guest : s->home;
    results.emplace_back(m->round, own > other ? 'S' : own == other ? 'U' : 'N');
  }
  std::stable_sort(results.begin(), results.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string form;
  for (std::size_t i = results.size() > kFormLength ? results.size() - kFormLength : 0; i < results.size(); ++i)
    form += results[i].second;
  return form;
}

// The stage's zones from match day 1 on: before it every team shares the first place.
std::vector<TableZone> zonesOf(const Tournament& t, int stage, int upTo) {
  if (upTo < 1) return {};
  return stageZones(t, stage);
}

std::string whenText(int upTo) {
  return upTo == 0 ? "Tabelle vor dem  1. Spieltag" : formatTemplate("Tabelle nach dem ##. Spieltag", {double(upTo)});
}

// A cell of the cross table: "  2:1 ", six wide.
std::string cellText(const GoalPair& g) {
  std::string guest = std::to_string(g.guest);
  return formatTemplate("###:", {double(g.home)}) + padded(guest, 2);
}

std::vector<std::string> crossTable(const Tournament& t, const std::vector<const TournamentMatch*>& matches,
                                    const std::vector<GroupTableRow>& rows, int upTo) {
  std::vector<std::string> out;
  std::string header(kNameWidth + 2, ' ');
  for (const GroupTableRow& r : rows) {
    std::string label = trimmed(t.team(r.team).label);
    const std::size_t left = label.size() < 6 ? (6 - label.size() + 1) / 2 : 0;
    header += padded(std::string(left, ' ') + label, 6);
  }
  out.push_back(trimmed(header));
  auto result = [&](int home, int guest) -> std::optional<GoalPair> {
    for (const TournamentMatch* m : matches)
      if (m->home.team == home && m->guest.team == guest && m->round <= upTo) return countingScore(*m);
    return std::nullopt;
  };
  auto played = [&](int home, int guest) {
    return std::any_of(matches.begin(), matches.end(),
                       [&](const TournamentMatch* m) { return m->home.team == home && m->guest.team == guest; });
  };
  for (const GroupTableRow& r : rows) {
    std::string line = " " + padded(tournamentTeamName(t, r.team), kNameWidth) + " ";
    for (const GroupTableRow& c : rows) {
      if (c.team == r.team) {
        line += "  --- ";
        continue;
      }
      std::optional<GoalPair> g = result(r.team, c.team);
      // A single round robin: the one match from this row's side.
      if (!g && !played(r.team, c.team))
        if (const auto back = result(c.team, r.team)) g = GoalPair{back->guest, back->home};
      line += g ? cellText(*g) : std::string(6, ' ');
    }
    out.push_back(trimmed(line));
  }
  return out;
}

// A note as long as a screen row holds (75, the printer's 80 with its margin) or
// longer, in lines.
void addWrapped(std::vector<std::string>& notes, const std::string& text) {
  for (std::string& line : wrappedNote(text, 75)) notes.push_back(std::move(line));
}

}  // namespace

std::string groupTitle(const Tournament& t, int stage, const std::string& group) {
  const Stage* s = t.stageAt(stage);
  if (!s) return "";
  const std::string name = trimmed(s->name);
  if (group.empty()) return name;
  bool first = true;
  for (int i = 0; i < stage; ++i)
    if (t.stages[static_cast<std::size_t>(i)].kind != StageKind::Knockout) first = false;
  return (first ? "" : name + " ") + "Gruppe " + group;
}

GroupTablePage groupTablePage(const Tournament& t, int stage, const std::string& group, int upTo) {
  GroupTablePage page;
  page.stage = stage;
  page.group = group;
  const Stage* s = t.stageAt(stage);
  if (!s) return page;
  const GroupTable table = groupTable(t, stage, group, upTo);
  page.upTo = table.upTo;
  page.lastRound = table.lastRound;
  const std::string title = groupTitle(t, stage, group);
  page.heading = trimmed(t.title) + "   " + title + "   " + whenText(page.upTo);
  const TableLayout layout = trendTableLayout(title);
  page.columnHeader = tableHeaderText(layout);

  const auto matches = groupMatches(t, stage, group);
  std::map<int, int> before;  // the ranks after the match day before
  if (page.upTo >= 2)
    for (const GroupTableRow& r : groupTable(t, stage, group, page.upTo - 1).rows) before[r.team] = r.rank;
  const std::vector<TableZone> zones = zonesOf(t, stage, page.upTo);
  bool anyDecided = false;
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const GroupTableRow& row = table.rows[i];
    GroupTableLine line;
    line.team = row.team;
    line.form = teamForm(matches, row.team, page.upTo);
    const auto was = before.find(row.team);
    const int moved = was == before.end() ? 0 : was->second - row.rank;
    line.text = tableRowText(t, row, layout, {moved, line.form, ""}, i > 0 ? &table.rows[i - 1] : nullptr);
    anyDecided = anyDecided || row.byDecision;
    const TableZone* zone = zoneAt(zones, row.rank);
    line.zoneColour = zone ? zone->colour : -1;
    line.zoneEndsHere = i + 1 < table.rows.size() && zone != zoneAt(zones, table.rows[i + 1].rank);
    page.lines.push_back(std::move(line));
  }
  if (s->kind != StageKind::LeaguePhase) page.matrix = crossTable(t, matches, table.rows, page.upTo);
  page.reasons = table.reasons;
  page.pending = table.pending;

  std::vector<std::string>& notes = page.notes;
  for (const TableReason& r : table.reasons) addWrapped(notes, r.text);
  for (const PendingDecision& p : table.pending) addWrapped(notes, p.text);
  if (anyDecided) notes.push_back("* Platz durch Entscheid");
  std::vector<std::string> missing;
  for (const TournamentMatch* m : matches)
    if (m->round <= page.upTo && !countingScore(*m) && m->status != MatchStatus::Cancelled)
      missing.push_back(formatTemplate("  ##. Spieltag  ", {double(m->round)}) + tournamentTeamName(t, m->home.team) +
                        " - " + tournamentTeamName(t, m->guest.team));
  if (!missing.empty()) {
    if (!notes.empty()) notes.push_back("");
    notes.push_back("Noch offen:");
    notes.insert(notes.end(), missing.begin(), missing.end());
  }
  if (!zones.empty()) {
    if (!notes.empty()) notes.push_back("");
    notes.push_back(zoneKey(zones));
  }
  return page;
}

int lastRoundWithResult(const Tournament& t, int stage, const std::string& group) {
  int last = 0;
  for (const TournamentMatch* m : groupMatches(t, stage, group))
    if (countingScore(*m)) last = std::max(last, m->round);
  return last;
}

std::vector<std::string> reasonsOfTeam(const GroupTablePage& page, int team) {
  std::vector<std::string> out;
  // Why it stands above the next first, then why below the one before.
  for (const TableReason& r : page.reasons)
    if (r.above == team) out.push_back(r.text);
  for (const TableReason& r : page.reasons)
    if (r.below == team) out.push_back(r.text);
  for (const PendingDecision& p : page.pending)
    if (std::find(p.teams.begin(), p.teams.end(), team) != p.teams.end()) out.push_back(p.text);
  return out;
}

std::vector<std::string> groupTablePrintLines(const GroupTablePage& page) {
  const std::string rule = kMargin + std::string(page.columnHeader.size(), '\xC4');
  std::vector<std::string> lines{kMargin + page.heading, "", kMargin + page.columnHeader, rule};
  for (const GroupTableLine& line : page.lines) {
    std::string text = line.text;
    if (text.size() > kGroupLineMovedOffset) {
      char& c = text[kGroupLineMovedOffset];
      if (c == '\x18') c = '+';
      else if (c == '\x19') c = '-';
    }
    lines.push_back(kMargin + text);
    if (line.zoneEndsHere) lines.push_back(kMargin + std::string(page.columnHeader.size(), '-'));
  }
  lines.push_back(rule);
  if (!page.matrix.empty()) {
    lines.push_back("");
    for (const std::string& m : page.matrix) lines.push_back(kMargin + m);
  }
  if (!page.notes.empty()) lines.push_back("");
  for (const std::string& note : page.notes) lines.push_back(note.empty() ? "" : kMargin + note);
  return lines;
}

std::vector<std::string> teamMatchLines(const Tournament& t, int stage, const std::string& group, int team, int upTo) {
  std::vector<std::string> lines{tournamentTeamName(t, team) + " - " + groupTitle(t, stage, group), ""};
  int points = 0, goalsFor = 0, goalsAgainst = 0;
  const int win = rulesOf(t).pointsForWin;
  std::vector<const TournamentMatch*> own;
  for (const TournamentMatch* m : groupMatches(t, stage, group))
    if (m->home.team == team || m->guest.team == team) own.push_back(m);
  std::stable_sort(own.begin(), own.end(), [](const TournamentMatch* a, const TournamentMatch* b) { return a->round < b->round; });
  for (const TournamentMatch* m : own) {
    const bool home = m->home.team == team;
    const int other = home ? m->guest.team : m->home.team;
    std::string line = formatTemplate("##. Spieltag  & ", {double(m->round), m->date.empty() ? std::string(10, ' ') : m->date}) +
                       padded(tournamentTeamName(t, other), kNameWidth) + (home ? "  H  " : "  A  ");
    const auto s = m->round <= upTo ? countingScore(*m) : std::nullopt;
    if (s) {
      const GoalPair g = asSeenBy(*s, home);
      line += formatTemplate("##:", {double(g.home)}) + std::to_string(g.guest) + (m->score.extraTime ? " n.V." : "");
      goalsFor += g.home;
      goalsAgainst += g.guest;
      points += g.home > g.guest ? win : g.home == g.guest ? 1 : 0;
    }
    lines.push_back(trimmed(line));
  }
  lines.push_back("");
  lines.push_back(formatTemplate("Punkte ##   Tore ", {double(points)}) + std::to_string(goalsFor) + ":" +
                  std::to_string(goalsAgainst));
  return lines;
}

}  // namespace tabulon
