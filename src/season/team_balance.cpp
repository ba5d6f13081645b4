/*
 * Collects one team's matches from the fixture plan and sums up those with a result. teamMatches
 * walks the dated match days, makes a display line for each match of the wanted view and passes
 * its goals to countMatch. The figure functions then turn the finished balance into fixed-width
 * text, and they must be given the same points rule that was used for counting.
 */
#include "season/team_balance.h"

#include "framework/numeric_template.h"

namespace tabulon {

namespace {

std::string matchLine(const SeasonData& s, int matchDay, int home, int guest) {
  const std::string& result = s.result(home, guest);
  // A missing result is filled with three blanks, the width of a result such as "2:1".
  return " " + s.matchDayDate(matchDay) + "  " + s.team(home).longName + " - " + s.team(guest).longName + "  " +
         (result.empty() ? std::string(3, ' ') : result) + '\xFF';
}

struct PointsRule {
  int win, draw, drawMinus, lossMinus;
};

// Under rule 2 each match adds two points in total, so plus and minus points together are twice
// the matches. Other rules leave the minus points at 0.
PointsRule pointsRule(int rule) { return rule == 2 ? PointsRule{2, 1, 1, 2} : PointsRule{3, 1, 0, 0}; }

}  // namespace

void countMatch(TeamBalance& b, int rule, int own, int other) {
  const PointsRule points = pointsRule(rule);
  if (own > other) {
    b.plusPoints += points.win;
    ++b.wins;
  } else if (own == other) {
    b.plusPoints += points.draw;
    b.minusPoints += points.drawMinus;
    ++b.draws;
  } else {
    b.minusPoints += points.lossMinus;
    ++b.losses;
  }
  b.goalsFor += own;
  b.goalsAgainst += other;
}

TeamMatches teamMatches(const SeasonData& s, int team, TeamView view) {
  TeamMatches out;
  auto add = [&](int matchDay, int home, int guest, bool atHome) {
    out.lines.push_back(matchLine(s, matchDay, home, guest));
    const std::string& r = s.result(home, guest);
    // A match without a result keeps its line but does not enter the balance.
    if (r.empty()) return;
    const int hg = homeGoals(r), ag = guestGoals(r);
    // countMatch wants the team's own goals first, so they are swapped for an away match: a 1:3
    // away counts as 3 to 1.
    if (atHome) countMatch(out.balance, s.pointsRule, hg, ag);
    else countMatch(out.balance, s.pointsRule, ag, hg);
  };
  const int last = lastDatedMatchDay(s);
  for (int md = 1; md <= last; ++md) {
    for (int slot = 1; slot + 1 <= s.teamCount; slot += 2) {
      const int home = s.fixture(md, slot), guest = s.fixture(md, slot + 1);
      if (home == team && view != TeamView::Away) add(md, home, guest, true);
      if (guest == team && view != TeamView::Home) add(md, home, guest, false);
    }
  }
  return out;
}

std::string balanceFigures(const TeamBalance& b, int pointsRule) {
  return formatTemplate("  ##    ## ## ##   ###:###   ", {double(b.matches()), double(b.wins), double(b.draws),
                                                            double(b.losses), double(b.goalsFor),
                                                            double(b.goalsAgainst)}) +
         pointsFigures(b, pointsRule);
}

std::string pointsFigures(const TeamBalance& b, int pointsRule) {
  if (pointsRule == 2) return formatTemplate("##:##", {double(b.plusPoints), double(b.minusPoints)});
  return formatTemplate(" ###", {double(b.plusPoints)});
}

}  // namespace tabulon
