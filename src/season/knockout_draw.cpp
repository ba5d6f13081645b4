#include "season/knockout_draw.h"

#include <algorithm>

#include "season/group_table.h"
#include "season/knockout_ties.h"
#include "season/tournament_format.h"
#include "season/tournament_table_lines.h"

namespace tabulon {

namespace {

bool validStage(const Tournament& t, int stage) { return stage >= 0 && stage < static_cast<int>(t.stages.size()); }

const Stage& stageAt(const Tournament& t, int stage) { return t.stages[static_cast<std::size_t>(stage)]; }

bool inStage(const Tournament& resolved, int stage, int team) {
  return std::any_of(resolved.matches.begin(), resolved.matches.end(), [&](const TournamentMatch& m) {
    return m.stage == stage && (m.home.team == team || m.guest.team == team);
  });
}

void addOnce(std::vector<int>& teams, int team) {
  if (team > 0 && std::find(teams.begin(), teams.end(), team) == teams.end()) teams.push_back(team);
}

// Everyone qualified for `stage`, drawn or not.
std::vector<int> qualified(const Tournament& resolved, int stage) {
  std::vector<int> out;
  for (int s = stage - 1; s >= 0; --s) {
    const Stage& before = stageAt(resolved, s);
    if (before.kind != StageKind::Knockout || before.thirdPlace) continue;
    for (const KnockoutTie& tie : knockoutTies(resolved, s))
      if (tie.state == TieState::Decided) addOnce(out, tie.winner);
    break;
  }
  const std::string& name = stageAt(resolved, stage).name;
  for (int s = 0; s < stage; ++s) {
    const Stage& table = stageAt(resolved, s);
    if (table.kind == StageKind::Knockout) continue;
    for (const TableZone& z : stageZones(resolved, s)) {
      if (z.name != name) continue;
      for (const TournamentGroup& g : table.groups) {
        const GroupTable gt = groupTable(resolved, s, g.name);
        for (int place = z.first; place <= z.last; ++place) addOnce(out, groupPlaceTeam(gt, place));
      }
    }
  }
  return out;
}

bool openSide(const Tournament& resolved, const MatchSide& side) { return !resolved.hasTeam(side.team); }

}  // namespace

std::vector<int> drawCandidates(const Tournament& t, int stage) {
  if (!validStage(t, stage) || stageAt(t, stage).kind != StageKind::Knockout) return {};
  const Tournament resolved = withResolvedSides(t);
  std::vector<int> out;
  for (int team : qualified(resolved, stage))
    if (!inStage(resolved, stage, team)) out.push_back(team);
  return out;
}

std::vector<int> sideDrawCandidates(const Tournament& t, int matchIndex, bool home) {
  if (matchIndex < 0 || matchIndex >= static_cast<int>(t.matches.size())) return {};
  const Tournament resolved = withResolvedSides(t);
  const TournamentMatch& m = resolved.matches[static_cast<std::size_t>(matchIndex)];
  if (!openSide(resolved, home ? m.home : m.guest)) return {};
  std::vector<int> places = sideCandidates(resolved, matchIndex, home);
  if (!places.empty() || !(home ? m.home : m.guest).placeholder.empty()) {
    std::erase_if(places, [&](int team) { return inStage(resolved, m.stage, team); });
    return places;
  }
  return drawCandidates(t, m.stage);
}

int firstOpenDrawMatch(const Tournament& t, int stage) {
  if (!validStage(t, stage)) return -1;
  const Tournament resolved = withResolvedSides(t);
  const bool twoLegs = stageAt(t, stage).legs == 2;
  for (std::size_t i = 0; i < resolved.matches.size(); ++i) {
    const TournamentMatch& m = resolved.matches[i];
    if (m.stage != stage || m.replay || (twoLegs && m.round == 2)) continue;
    if (openSide(resolved, m.home) || openSide(resolved, m.guest)) return static_cast<int>(i);
  }
  return -1;
}

bool drawSide(Tournament& t, int matchIndex, bool home, int team) {
  if (matchIndex < 0 || matchIndex >= static_cast<int>(t.matches.size()) || !t.hasTeam(team)) return false;
  const Tournament resolved = withResolvedSides(t);
  const TournamentMatch& seen = resolved.matches[static_cast<std::size_t>(matchIndex)];
  if (!openSide(resolved, home ? seen.home : seen.guest) || inStage(resolved, seen.stage, team)) return false;
  TournamentMatch& m = t.matches[static_cast<std::size_t>(matchIndex)];
  (home ? m.home : m.guest).team = team;
  if (stageAt(t, m.stage).legs != 2 || m.round == 2) return true;
  // The second leg: home and guest exchanged, the same placeholders.
  const MatchSide& side = home ? m.home : m.guest;
  const MatchSide& other = home ? m.guest : m.home;
  for (std::size_t i = 0; i < t.matches.size(); ++i) {
    TournamentMatch& second = t.matches[i];
    if (static_cast<int>(i) == matchIndex || second.stage != m.stage || second.round != 2 || second.replay) continue;
    // In the second leg this side plays the other way round.
    MatchSide& mirrored = home ? second.guest : second.home;
    const MatchSide& opposite = home ? second.home : second.guest;
    const bool samePlaceholders = mirrored.placeholder == side.placeholder && opposite.placeholder == other.placeholder;
    const bool sameOpponent = opposite.team == 0 || opposite.team == other.team;
    if (samePlaceholders && mirrored.team == 0 && sameOpponent) {
      mirrored.team = team;
      return true;
    }
  }
  TournamentMatch second;
  second.stage = m.stage;
  second.round = 2;
  second.home = m.guest;
  second.guest = m.home;
  second.number = 0;
  for (const TournamentMatch& x : t.matches) second.number = std::max(second.number, x.number);
  ++second.number;
  t.matches.push_back(second);
  return true;
}

bool addDrawnTie(Tournament& t, int stage, int first, int second) {
  if (!validStage(t, stage) || !t.hasTeam(first) || !t.hasTeam(second) || first == second) return false;
  const Tournament resolved = withResolvedSides(t);
  if (inStage(resolved, stage, first) || inStage(resolved, stage, second)) return false;
  int number = 0;
  for (const TournamentMatch& x : t.matches) number = std::max(number, x.number);
  const int legs = stageAt(t, stage).legs == 2 ? 2 : 1;
  for (int leg = 1; leg <= legs; ++leg) {
    TournamentMatch m;
    m.stage = stage;
    m.round = leg;
    m.number = ++number;
    m.home.team = leg == 1 ? first : second;
    m.guest.team = leg == 1 ? second : first;
    t.matches.push_back(m);
  }
  return true;
}

}  // namespace tabulon
