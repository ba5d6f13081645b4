#include "season/group_decision.h"

#include <algorithm>

#include "framework/menus.h"
#include "framework/screen.h"
#include "platform/cp437.h"
#include "season/group_table.h"
#include "season/tournament_text.h"

namespace tabulon {

using cp437::operator""_cp;

void sayNothingToDecide(Context& ctx, bool complete) {
  warningBeep(ctx);
  showMessage(ctx,
              {complete ? "Hier ist nichts zu entscheiden: die Ergebnisse" : "Entschieden wird erst, wenn alle Spiele",
               complete ? "ordnen die Tabelle." : "der Gruppe gespielt sind.", "Taste ..."},
              false);
}

std::vector<int> chooseTeamOrder(Context& ctx, const Tournament& t, std::vector<int> teams, Criterion needed) {
  if (teams.size() > kMaxOrderedTeams) {
    // Only a hand-edited file gets here: a group that large, or a stored order of many
    // teams.
    showMessage(ctx,
                {"Unter " + std::to_string(teams.size()) + " Mannschaften wird hier nicht",
                 "entschieden, unter höchstens 14."_cp, "Taste ..."},
                true);
    return {};
  }
  std::string why = neededText(needed);
  why = why.substr(0, why.find(" n\x94tig"));
  std::vector<int> order;
  while (teams.size() > 1) {
    MenuRequest req;
    req.count = static_cast<int>(teams.size());
    for (int i = 0; i < req.count; ++i) {
      // Wide enough for the title, which says what decides.
      std::string name = " " + tournamentTeamName(t, teams[static_cast<std::size_t>(i)]);
      name.resize(34, ' ');
      req.items[static_cast<std::size_t>(i + 1)] = name;
      if (i < 9) req.hotkeys[static_cast<std::size_t>(i + 1)] = static_cast<std::uint8_t>('1' + i);
    }
    req.title = "[ " + std::to_string(order.size() + 1) + ". Platz: " + why + " ]";
    req.topRow = 8;
    req.itemColumn = 24;
    req.selection = 1;
    req.saveUnder = true;
    req.restoreOnEsc = true;
    popupMenu(ctx, req);
    if (req.selection == 0) return {};
    restoreArea(ctx);
    order.push_back(teams[static_cast<std::size_t>(req.selection - 1)]);
    teams.erase(teams.begin() + req.selection - 1);
  }
  order.push_back(teams.front());
  return order;
}

DecisionKind decisionKindFor(Criterion needed) {
  switch (needed) {
    case Criterion::Coefficient:
    case Criterion::WorldRanking: return DecisionKind::Coefficient;
    case Criterion::FairPlayPoints:
    case Criterion::DisciplinaryPoints: return DecisionKind::FairPlay;
    default: return DecisionKind::Lots;
  }
}

SaveOutcome saveTableDecision(TournamentSession& s, const TableDecision& decision) {
  return saveTournamentChange(s, [&decision](Tournament& t) {
    std::erase_if(t.decisions, [&](const TableDecision& d) {
      return d.kind != DecisionKind::Walkover && d.stage == decision.stage && d.group == decision.group &&
             std::is_permutation(d.order.begin(), d.order.end(), decision.order.begin(), decision.order.end());
    });
    t.decisions.push_back(decision);
    return true;
  });
}

}  // namespace tabulon
