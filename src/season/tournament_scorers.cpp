#include "season/tournament_scorers.h"

#include <algorithm>
#include <map>

#include "framework/numeric_template.h"
#include "framework/padding.h"
#include "platform/cp437.h"
#include "season/tournament_text.h"

namespace tabulon {

using cp437::operator""_cp;

ScorerTable scorerTable(const Tournament& t) {
  ScorerTable table;
  std::map<std::pair<std::string, int>, ScorerRow> players;
  for (const TournamentMatch& m : t.matches) {
    for (const Scorer& s : m.scorers) {
      ++table.goals;
      if (s.ownGoal) {
        ++table.ownGoals;
        continue;
      }
      const int team = s.forHome ? m.home.team : m.guest.team;
      ScorerRow& row = players[{s.name, team}];
      row.name = s.name;
      row.team = team;
      ++row.goals;
      if (s.penalty) ++row.penalties;
    }
  }
  for (auto& [key, row] : players) table.rows.push_back(row);
  std::sort(table.rows.begin(), table.rows.end(), [](const ScorerRow& a, const ScorerRow& b) {
    if (a.goals != b.goals) return a.goals > b.goals;
    if (a.penalties != b.penalties) return a.penalties < b.penalties;
    return alphabetKey(a.name) < alphabetKey(b.name);
  });
  for (std::size_t i = 0; i < table.rows.size(); ++i)
    table.rows[i].rank = i > 0 && table.rows[i].goals == table.rows[i - 1].goals ? table.rows[i - 1].rank
                                                                                 : static_cast<int>(i) + 1;
  return table;
}

std::vector<std::string> scorerLines(const Tournament& t, const ScorerTable& table) {
  std::vector<std::string> lines{" Pl.  Spieler                    Mannschaft           Tore  Elfm."};
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const ScorerRow& r = table.rows[i];
    const bool shared = i > 0 && table.rows[i - 1].rank == r.rank;
    const std::string rank = shared ? "    " : formatTemplate("###.", {double(r.rank)});
    const std::string team = t.hasTeam(r.team) ? tournamentTeamName(t, r.team) : "";
    lines.push_back(rank + "  " + fixedWidth(r.name, 26) + " " + fixedWidth(team, 20) +
                    formatTemplate(" ####  ", {double(r.goals)}) +
                    (r.penalties > 0 ? formatTemplate("####", {double(r.penalties)}) : std::string(4, ' ')));
  }
  lines.push_back("");
  lines.push_back(table.ownGoals > 0
                      ? formatTemplate("Tore: ###, davon ### Eigentore"_cp, {double(table.goals), double(table.ownGoals)})
                      : formatTemplate("Tore: ###", {double(table.goals)}));
  return lines;
}

}  // namespace tabulon
