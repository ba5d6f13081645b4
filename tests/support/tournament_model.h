// Small tournaments built in a test: teams by name, matches as "home", "guest" and
// scores written as on paper ("2:1", extra time and penalties where played).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "season/tournament.h"
#include "season/tournament_file.h"
#include "support/temp_dir.h"

namespace tabulon::test {

// "2:1" as a pair; none for "".
inline std::optional<GoalPair> goals(const std::string& text) {
  if (text.empty()) return std::nullopt;
  GoalPair g;
  if (std::sscanf(text.c_str(), "%d:%d", &g.home, &g.guest) != 2) ADD_FAILURE() << "bad score " << text;
  return g;
}

// The number of the team named `name` (UTF-8); 0 when none is.
inline int teamNumber(const Tournament& t, const std::string& name) {
  const std::string cp = cp437::fromUtf8(name);
  for (std::size_t i = 0; i < t.teams.size(); ++i)
    if (t.teams[i].longName == cp) return static_cast<int>(i) + 1;
  return 0;
}

inline int addTeam(Tournament& t, const std::string& name) {
  if (const int n = teamNumber(t, name)) return n;
  TournamentTeam team;
  team.longName = cp437::fromUtf8(name);
  team.label = team.longName.substr(0, 5);
  t.teams.push_back(team);
  return static_cast<int>(t.teams.size());
}

struct MatchEntry {
  std::string home, guest;
  std::string fullTime;         // "" not played
  std::string extraTime = "";   // after 120 minutes
  std::string penalties = "";
  int round = 1;                // match day, or the leg
  bool replay = false;
};

// Appends a match of `stage` (group `group`); teams are added on first mention, a
// side named "" stays empty (team 0).
inline TournamentMatch& addMatch(Tournament& t, int stage, const std::string& group, const MatchEntry& entry) {
  TournamentMatch m;
  m.stage = stage;
  m.group = group;
  m.round = entry.round;
  m.replay = entry.replay;
  m.number = static_cast<int>(t.matches.size()) + 1;
  if (!entry.home.empty()) m.home.team = addTeam(t, entry.home);
  if (!entry.guest.empty()) m.guest.team = addTeam(t, entry.guest);
  m.score.fullTime = goals(entry.fullTime);
  m.score.extraTime = goals(entry.extraTime);
  m.score.penalties = goals(entry.penalties);
  t.matches.push_back(m);
  if (!group.empty() || t.stages[static_cast<std::size_t>(stage)].kind != StageKind::Knockout) {
    auto& groups = t.stages[static_cast<std::size_t>(stage)].groups;
    auto g = std::find_if(groups.begin(), groups.end(), [&](const TournamentGroup& x) { return x.name == group; });
    if (g == groups.end()) g = groups.insert(groups.end(), TournamentGroup{group, {}});
    for (int team : {t.matches.back().home.team, t.matches.back().guest.team})
      if (team && std::find(g->teams.begin(), g->teams.end(), team) == g->teams.end()) g->teams.push_back(team);
  }
  return t.matches.back();
}

// One group "A" of a group stage under `ruleSet`.
inline Tournament oneGroup(const std::string& ruleSet, const std::vector<MatchEntry>& matches,
                           StageKind kind = StageKind::Groups) {
  Tournament t;
  t.ruleSet = ruleSet;
  Stage s;
  s.kind = kind;
  s.name = "Gruppenphase";
  t.stages.push_back(s);
  for (const MatchEntry& m : matches) addMatch(t, 0, kind == StageKind::LeaguePhase ? "" : "A", m);
  return t;
}

// A knockout stage appended to `t`.
inline int addKnockout(Tournament& t, const std::string& name, int legs) {
  Stage s;
  s.kind = StageKind::Knockout;
  s.name = cp437::fromUtf8(name);
  s.legs = legs;
  t.stages.push_back(s);
  return static_cast<int>(t.stages.size()) - 1;
}

#ifdef TABULON_TOURNAMENTS_DIR
// A tournament of the demo as shipped (assets/tournaments), as the programs load it.
inline Tournament shippedTournament(const std::string& fileName) {
  const std::string bytes = readBytes(std::string(TABULON_TOURNAMENTS_DIR) + "/" + fileName);
  Tournament t;
  std::string error;
  EXPECT_TRUE(readTournament(bytes, t, error)) << fileName << ": " << error;
  t.fileName = fileName;
  return t;
}
#endif

}  // namespace tabulon::test
