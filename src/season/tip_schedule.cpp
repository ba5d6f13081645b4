#include "season/tip_schedule.h"

#include <algorithm>

#include "framework/numeric_template.h"
#include "framework/padding.h"
#include "season/league_table.h"
#include "season/group_table.h"
#include "season/knockout_ties.h"
#include "season/leagues.h"
#include "season/tournament_format.h"
#include "season/tournament_rounds.h"
#include "season/tournament_text.h"

namespace tabulon {

namespace {

// The label's five characters; the code-255 fillers completeSeason put there are blanks.
std::string labelOf(const TeamEntry& team) {
  std::string label = fixedWidth(team.shortName, 5);
  for (char& c : label)
    if (c == '\xFF') c = ' ';
  return label;
}

}  // namespace

std::optional<GoalPair> TipMatch::countsAgainst(const TipRule& rule) const {
  if (knockout && rule.afterExtraTime && endResult) return endResult;
  return fullTime;
}

std::string TipMatch::shownUnder(const TipRule& rule) const {
  const auto result = countsAgainst(rule);
  if (!result) return resultShown;
  std::string text = goalPairText(*result);
  if (knockout && rule.afterExtraTime && endResult) text += penalties ? "iE" : "nV";
  return text;
}

int TipSchedule::lastPlayedDay() const {
  int last = 0;
  for (int d = 1; d <= dayCount(); ++d)
    for (const TipMatch& m : days[static_cast<std::size_t>(d - 1)].matches)
      if (m.played) last = d;
  return last;
}

int TipSchedule::firstOpenDay() const {
  for (int d = 1; d <= dayCount(); ++d)
    for (const TipMatch& m : days[static_cast<std::size_t>(d - 1)].matches)
      if (!m.played) return d;
  return std::max(1, dayCount());
}

bool TipSchedule::hasKnockout() const {
  for (const TipMatchDay& d : days)
    for (const TipMatch& m : d.matches)
      if (m.knockout) return true;
  return false;
}

TipSchedule tipScheduleOf(const SeasonData& season, const std::vector<PointDeduction>& deductions) {
  TipSchedule schedule;
  schedule.title = seasonTitle(season);
  schedule.bonusWhat = "Meister";
  for (int t = 1; t <= season.teamCount; ++t) schedule.teams.push_back(trimmed(season.team(t).longName));
  bool all = season.matchDayCount() > 0, none = true;
  for (int md = 1; md <= season.matchDayCount(); ++md) {
    TipMatchDay day;
    day.name = std::to_string(md) + ". Spieltag";
    day.label = day.name;
    day.date = season.matchDayDate(md);
    for (int s = 1; s + 1 <= season.teamCount; s += 2) {
      const int home = season.fixture(md, s), guest = season.fixture(md, s + 1);
      if (home < 1 || home > season.teamCount || guest < 1 || guest > season.teamCount) continue;
      TipMatch m;
      m.key = {home, guest};
      m.home = season.team(home).longName;
      m.guest = season.team(guest).longName;
      m.homeLabel = labelOf(season.team(home));
      m.guestLabel = labelOf(season.team(guest));
      const std::string& result = season.result(home, guest);
      m.played = !result.empty();
      m.fullTime = parseGoals(result);
      m.resultShown = m.fullTime ? goalPairText(*m.fullTime) : result;
      all = all && m.played;
      none = none && !m.played;
      day.matches.push_back(std::move(m));
    }
    schedule.days.push_back(std::move(day));
  }
  schedule.complete = all;
  schedule.bonusOpen = none;
  if (all) {
    for (const TableRow& row : leagueTable(season, TableView::Whole, season.matchDayCount(), deductions))
      if (row.rank == 1) schedule.bonusWinners.push_back(row.team);
  }
  return schedule;
}

namespace {

// "dd.mm.yyyy" as a number that sorts by date; 0 for none.
int dateKey(const std::string& d) {
  if (d.size() != 10) return 0;
  return leadingNumber(d.substr(6, 4)) * 10000 + leadingNumber(d.substr(3, 2)) * 100 + leadingNumber(d.substr(0, 2));
}

std::string sideName(const Tournament& t, const MatchSide& side) {
  if (side.team >= 1 && side.team <= static_cast<int>(t.teams.size())) return tournamentTeamName(t, side.team);
  return side.placeholder.empty() ? "?" : side.placeholder;
}

std::string sideLabel(const Tournament& t, const MatchSide& side) {
  return fixedWidth(side.team >= 1 && side.team <= static_cast<int>(t.teams.size())
                        ? t.teams[static_cast<std::size_t>(side.team - 1)].label
                        : side.placeholder,
                    5);
}

TipMatch tipMatchOf(const Tournament& t, const TournamentMatch& tm) {
  TipMatch m;
  m.key = {tm.number, 0};
  m.home = sideName(t, tm.home);
  m.guest = sideName(t, tm.guest);
  m.homeLabel = sideLabel(t, tm.home);
  m.guestLabel = sideLabel(t, tm.guest);
  m.fullTime = tm.score.fullTime;
  m.played = tm.score.fullTime.has_value() || tm.status == MatchStatus::Cancelled;
  m.resultShown = m.fullTime ? goalPairText(*m.fullTime) : "";
  const bool knockoutStage = tm.stage >= 0 && tm.stage < static_cast<int>(t.stages.size()) &&
                             t.stages[static_cast<std::size_t>(tm.stage)].kind == StageKind::Knockout;
  m.knockout = knockoutStage || tm.score.extraTime.has_value();
  if (tm.score.extraTime) {
    GoalPair end = *tm.score.extraTime;
    if (tm.score.penalties) {
      end.home += tm.score.penalties->home;
      end.guest += tm.score.penalties->guest;
      m.penalties = true;
    }
    m.endResult = end;
  }
  return m;
}

// The winner of the tournament once it is complete: of the final, else the first of
// the last group stage (the 1950 final round); none where the results do not tell.
std::vector<int> winnerOf(const Tournament& t) {
  for (int s = static_cast<int>(t.stages.size()) - 1; s >= 0; --s) {
    const Stage& stage = t.stages[static_cast<std::size_t>(s)];
    if (stage.kind == StageKind::Knockout) {
      if (!isFinalStage(t, s)) continue;
      const auto ties = knockoutTies(t, s);
      if (ties.size() == 1 && ties[0].state == TieState::Decided && ties[0].winner != 0) return {ties[0].winner};
      return {};
    }
    if (stage.kind == StageKind::FinalGroup && stage.groups.size() == 1) {
      const int team = groupPlaceTeam(groupTable(t, s, stage.groups[0].name), 1);
      if (team != 0) return {team};
    }
    return {};
  }
  return {};
}

}  // namespace

TipSchedule tipScheduleOf(const Tournament& original) {
  // The sides as the results give them, also where the file holds none or an old one.
  const Tournament t = withResolvedSides(original);
  TipSchedule schedule;
  schedule.title = t.title;
  schedule.bonusWhat = "Sieger";
  schedule.tournament = true;
  for (int n = 1; n <= static_cast<int>(t.teams.size()); ++n) schedule.teams.push_back(tournamentTeamName(t, n));
  bool all = !t.matches.empty(), none = true;
  // The rounds as CL's and WM's lists offer them.
  for (const TournamentRound& round : tournamentRounds(t)) {
    TipMatchDay day;
    day.name = round.heading;
    day.label = round.label;
    int first = 0;
    for (int i : roundMatches(t, round)) {
      const TournamentMatch& tm = t.matches[static_cast<std::size_t>(i)];
      const int key = dateKey(tm.date);
      if (key != 0 && (first == 0 || key < first)) {
        first = key;
        day.date = tm.date;
      }
      TipMatch m = tipMatchOf(t, tm);
      all = all && m.played;
      none = none && !m.played;
      day.matches.push_back(std::move(m));
    }
    schedule.days.push_back(std::move(day));
  }
  schedule.complete = all;
  schedule.bonusOpen = none;
  if (all) schedule.bonusWinners = winnerOf(t);
  return schedule;
}

}  // namespace tabulon
