/*
 * Collects one team's matches as text lines and sums up its balance in the same pass. teamMatches
 * walks the dated match days, count books each result from the team's side, and balanceFigures
 * later formats the sums under the same points rule.
 */
#include "results/team_balance.h"

#include "framework/numeric_template.h"

namespace tabulon {

namespace {

// Points per result; drawMinus and lossMinus feed the minus points, which stay 0 under the
// three-point rule.
struct PointsRule {
  int win, draw, drawMinus, lossMinus;
};

// Every value other than 2 means three points for a win.
PointsRule pointsRule(int rule) { return rule == 2 ? PointsRule{2, 1, 1, 2} : PointsRule{3, 1, 0, 0}; }

std::string matchLine(const SeasonData& s, int matchDay, int home, int guest) {
  const std::string& result = s.result(home, guest);
  return " " + s.matchDayDate(matchDay) + "  " + s.team(home).longName + " - " + s.team(guest).longName + "  " +
         (result.empty() ? std::string(3, ' ') : result) + '\xFF';
}

// Counts a match with a result from the team's side: its goals first.
void count(TeamBalance& b, const PointsRule& rule, int own, int other) {
  // An away 2:1 arrives as own 1, other 2 and counts as a loss.
  if (own > other) {
    b.plusPoints += rule.win;
    ++b.wins;
  } else if (own == other) {
    b.plusPoints += rule.draw;
    b.minusPoints += rule.drawMinus;
    ++b.draws;
  } else {
    b.minusPoints += rule.lossMinus;
    ++b.losses;
  }
  b.goalsFor += own;
  b.goalsAgainst += other;
}

}  // namespace

TeamMatches teamMatches(const SeasonData& s, int team, TeamView view) {
  TeamMatches out;
  const PointsRule rule = pointsRule(s.pointsRule);
  auto add = [&](int matchDay, int home, int guest, bool atHome) {
    out.lines.push_back(matchLine(s, matchDay, home, guest));
    const std::string& r = s.result(home, guest);
    // A match without a result keeps its line but stays out of the balance.
    if (r.empty()) return;
    const int hg = homeGoals(r), ag = guestGoals(r);
    if (atHome) count(out.balance, rule, hg, ag);
    else count(out.balance, rule, ag, hg);
  };
  const int last = lastDatedMatchDay(s);
  for (int md = 1; md <= last; ++md) {
    // Slots go in pairs, home on the odd and guest on the even one: 1 and 2, 3 and 4.
    for (int slot = 1; slot + 1 <= s.teamCount; slot += 2) {
      const int home = s.fixture(md, slot), guest = s.fixture(md, slot + 1);
      if (home == team && view != TeamView::Away) add(md, home, guest, true);
      if (guest == team && view != TeamView::Home) add(md, home, guest, false);
    }
  }
  return out;
}

// Two wins, a draw and a loss show as 5:3 under rule 2, otherwise as 7 alone. The rule passed in
// must be the one the balance was counted with.
std::string balanceFigures(const TeamBalance& b, int pointsRule) {
  std::string figures =
      formatTemplate("  ##    ## ## ##   ###:###   ", {double(b.matches()), double(b.wins), double(b.draws),
                                                        double(b.losses), double(b.goalsFor), double(b.goalsAgainst)});
  if (pointsRule == 2) return figures + formatTemplate("##:##", {double(b.plusPoints), double(b.minusPoints)});
  return figures + formatTemplate(" ###", {double(b.plusPoints)});
}

}  // namespace tabulon
