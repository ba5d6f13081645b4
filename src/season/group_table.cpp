#include "season/group_table.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/cp437.h"
#include "season/tournament_table_row.h"
#include "season/tournament_text.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

struct Stats {
  int played = 0, wins = 0, draws = 0, losses = 0, goalsFor = 0, goalsAgainst = 0, points = 0, awayGoals = 0,
      awayWins = 0;
};

struct Counted {
  int home = 0, guest = 0;
  GoalPair score;
};

void count(std::map<int, Stats>& stats, const Counted& m, int pointsForWin) {
  Stats& h = stats[m.home];
  Stats& g = stats[m.guest];
  ++h.played;
  ++g.played;
  h.goalsFor += m.score.home;
  h.goalsAgainst += m.score.guest;
  g.goalsFor += m.score.guest;
  g.goalsAgainst += m.score.home;
  g.awayGoals += m.score.guest;
  if (m.score.home > m.score.guest) {
    ++h.wins, ++g.losses, h.points += pointsForWin;
  } else if (m.score.home < m.score.guest) {
    ++g.wins, ++h.losses, ++g.awayWins, g.points += pointsForWin;
  } else {
    ++h.draws, ++g.draws, ++h.points, ++g.points;
  }
}

const TournamentRules& fallbackRules() {
  static const TournamentRules rules = [] {
    TournamentRules r;
    r.groups = {{Criterion::GoalDifference, Criterion::GoalsScored, Criterion::Lots}};
    r.leaguePhase = r.groups;
    r.leaguePhaseBeforeLastDay = r.groups;
    return r;
  }();
  return rules;
}

bool headToHead(Criterion c) {
  return c == Criterion::HeadToHeadPoints || c == Criterion::HeadToHeadGoalDifference ||
         c == Criterion::HeadToHeadGoals || c == Criterion::HeadToHeadAwayGoals;
}

// "+2", "-1", "0".
std::string signedNumber(long long n) { return n > 0 ? "+" + std::to_string(n) : std::to_string(n); }

// 136000 thousandths: "136,000".
std::string thousandths(long long n) {
  const bool negative = n < 0;
  if (negative) n = -n;
  std::string frac = std::to_string(n % 1000);
  frac.insert(0, 3 - frac.size(), '0');
  return (negative ? "-" : "") + std::to_string(n / 1000) + "," + frac;
}

class Ranker {
 public:
  Ranker(const Tournament& t, const TournamentRules& rules, const RankingRules& ranking, int stage, std::string group,
         std::vector<Counted> counted, std::vector<const TournamentMatch*> playOffs, bool decide)
      : t_(t),
        rules_(rules),
        ranking_(ranking),
        stage_(stage),
        group_(std::move(group)),
        counted_(std::move(counted)),
        playOffs_(std::move(playOffs)),
        decide_(decide) {
    for (const Counted& m : counted_) count(stats_, m, rules_.pointsForWin);
  }

  Stats& stats(int team) { return stats_[team]; }

  // Orders `teams` (all of the table) into blocks of teams that share a place.
  void run(std::vector<int> teams) {
    for (int team : teams) stats_[team];
    if (needsOpponents()) computeOpponents();
    std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) { return stats_[a].points > stats_[b].points; });
    int place = 1;
    for (std::size_t i = 0; i < teams.size();) {
      std::size_t j = i;
      while (j < teams.size() && stats_[teams[j]].points == stats_[teams[i]].points) ++j;
      resolve({teams.begin() + static_cast<long>(i), teams.begin() + static_cast<long>(j)}, 0, place);
      place += static_cast<int>(j - i);
      i = j;
    }
  }

  struct Boundary {
    Criterion criterion;
    bool storedDecision = false;
    std::string text;  // without the teams: "Auswärtssiege 2:1"
  };

  std::vector<std::vector<int>> blocks;
  std::map<std::size_t, Boundary> boundaries;  // before block k
  std::vector<PendingDecision> pending;
  std::set<int> byUser;

 private:
  bool needsOpponents() const {
    return std::any_of(ranking_.criteria.begin(), ranking_.criteria.end(), [](Criterion c) {
      return c == Criterion::OpponentsPoints || c == Criterion::OpponentsGoalDifference ||
             c == Criterion::OpponentsGoals;
    });
  }

  void computeOpponents() {
    for (const Counted& m : counted_) {
      opponents_[m.home].push_back(m.guest);
      opponents_[m.guest].push_back(m.home);
    }
  }

  long long opponentsSum(int team, Criterion c) {
    long long sum = 0;
    for (int o : opponents_[team]) {
      const Stats& s = stats_[o];
      sum += c == Criterion::OpponentsPoints ? s.points
             : c == Criterion::OpponentsGoals ? s.goalsFor
                                              : s.goalsFor - s.goalsAgainst;
    }
    return sum;
  }

  std::optional<long long> userValue(int team, Criterion c) const {
    const auto& values = c == Criterion::FairPlayPoints || c == Criterion::DisciplinaryPoints ? t_.fairPlayPoints
                                                                                                : t_.coefficients;
    for (const TeamValue& v : values)
      if (v.team == team) return v.value;
    return std::nullopt;
  }

  // An integer value of an overall criterion or a user value, the higher the better.
  long long value(int team, Criterion c) {
    const Stats& s = stats_[team];
    switch (c) {
      case Criterion::GoalDifference: return s.goalsFor - s.goalsAgainst;
      case Criterion::GoalsScored: return s.goalsFor;
      case Criterion::AwayGoals: return s.awayGoals;
      case Criterion::Wins: return s.wins;
      case Criterion::AwayWins: return s.awayWins;
      case Criterion::OpponentsPoints:
      case Criterion::OpponentsGoalDifference:
      case Criterion::OpponentsGoals: return opponentsSum(team, c);
      case Criterion::DisciplinaryPoints: return -userValue(team, c).value_or(0);
      case Criterion::FairPlayPoints:
      case Criterion::Coefficient:
      case Criterion::WorldRanking: return userValue(team, c).value_or(0);
      default: return 0;
    }
  }

  // > 0 when a is better than b.
  int compare(int a, int b, Criterion c) {
    if (c == Criterion::GoalAverage) {
      const Stats& x = stats_[a];
      const Stats& y = stats_[b];
      // Conceding nothing is the best average; 0:0 counts as 0.
      const bool xInf = x.goalsAgainst == 0 && x.goalsFor > 0, yInf = y.goalsAgainst == 0 && y.goalsFor > 0;
      if (xInf || yInf) return xInf == yInf ? 0 : xInf ? 1 : -1;
      const long long l = static_cast<long long>(x.goalsFor) * std::max(y.goalsAgainst, 1);
      const long long r = static_cast<long long>(y.goalsFor) * std::max(x.goalsAgainst, 1);
      return l > r ? 1 : l < r ? -1 : 0;
    }
    const long long l = value(a, c), r = value(b, c);
    return l > r ? 1 : l < r ? -1 : 0;
  }

  std::string valueText(int a, int b, Criterion c) {
    auto pair = [&](auto format) { return format(value(a, c)) + ":" + format(value(b, c)); };
    auto plain = [](long long n) { return std::to_string(n); };
    switch (c) {
      case Criterion::GoalDifference: return "Tordifferenz " + pair(signedNumber);
      case Criterion::GoalAverage: {
        auto average = [&](int team) {
          return goalAverageText(stats_[team].goalsFor, stats_[team].goalsAgainst, 3, "\xEC");
        };
        return "Torquotient " + average(a) + ":" + average(b);
      }
      case Criterion::GoalsScored: return "Tore " + pair(plain);
      case Criterion::AwayGoals: return "Auswärtstore "_cp + pair(plain);
      case Criterion::Wins: return "Siege " + pair(plain);
      case Criterion::AwayWins: return "Auswärtssiege "_cp + pair(plain);
      case Criterion::OpponentsPoints: return "Punkte der Gegner " + pair(plain);
      case Criterion::OpponentsGoalDifference: return "Tordifferenz der Gegner " + pair(signedNumber);
      case Criterion::OpponentsGoals: return "Tore der Gegner " + pair(plain);
      case Criterion::FairPlayPoints: return "Fair-Play-Punkte " + pair(plain);
      case Criterion::DisciplinaryPoints:
        return "Disziplinarpunkte " + std::to_string(-value(a, c)) + ":" + std::to_string(-value(b, c));
      case Criterion::Coefficient: return "UEFA-Koeffizient " + pair(thousandths);
      case Criterion::WorldRanking: return "FIFA-Weltrangliste " + pair(thousandths);
      default: return "";
    }
  }

  // Head-to-head values among `among`, in the order of the criteria i..j-1.
  std::map<int, std::vector<long long>> headToHeadValues(const std::vector<int>& among, std::size_t i,
                                                          std::size_t j) {
    std::map<int, Stats> mini;
    for (int team : among) mini[team];
    for (const Counted& m : counted_)
      if (mini.count(m.home) && mini.count(m.guest)) count(mini, m, rules_.pointsForWin);
    std::map<int, std::vector<long long>> out;
    for (int team : among) {
      const Stats& s = mini[team];
      for (std::size_t k = i; k < j; ++k) {
        const Criterion c = ranking_.criteria[k];
        out[team].push_back(c == Criterion::HeadToHeadPoints           ? s.points
                            : c == Criterion::HeadToHeadGoalDifference ? s.goalsFor - s.goalsAgainst
                            : c == Criterion::HeadToHeadGoals          ? s.goalsFor
                                                                       : s.awayGoals);
      }
    }
    return out;
  }

  std::string headToHeadText(Criterion c, long long a, long long b) {
    const std::string pair = (c == Criterion::HeadToHeadGoalDifference ? signedNumber(a) + ":" + signedNumber(b)
                                                                        : std::to_string(a) + ":" + std::to_string(b));
    switch (c) {
      case Criterion::HeadToHeadPoints: return "direkter Vergleich " + pair + " Punkte";
      case Criterion::HeadToHeadGoalDifference: return "direkter Vergleich, Tordifferenz " + pair;
      case Criterion::HeadToHeadGoals: return "direkter Vergleich, Tore " + pair;
      default: return "direkter Vergleich, Auswärtstore "_cp + pair;
    }
  }

  void emitLevel(std::vector<int> teams) {
    std::sort(teams.begin(), teams.end(),
              [&](int a, int b) { return alphabetKey(t_.team(a).longName) < alphabetKey(t_.team(b).longName); });
    blocks.push_back(std::move(teams));
  }

  void mark(std::size_t boundaryBefore, Boundary b) { boundaries[boundaryBefore] = std::move(b); }

  // Splits `teams` by `better` (> 0: first better); each class goes on with `next`.
  // `reason(a, b)` gives the text between two neighbouring classes.
  template <class Better, class Next, class Reason>
  bool split(std::vector<int> teams, int place, Better better, Next next, Reason reason, Criterion c) {
    std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) { return better(a, b) > 0; });
    if (better(teams.front(), teams.back()) == 0) return false;
    for (std::size_t i = 0; i < teams.size();) {
      std::size_t j = i;
      while (j < teams.size() && better(teams[i], teams[j]) == 0) ++j;
      if (i > 0) mark(blocks.size(), {c, false, reason(teams[i - 1], teams[i])});
      const int start = place;
      next(std::vector<int>(teams.begin() + static_cast<long>(i), teams.begin() + static_cast<long>(j)), start);
      place += static_cast<int>(j - i);
      i = j;
    }
    return true;
  }

  const TableDecision* storedDecision(const std::vector<int>& teams) const {
    for (const TableDecision& d : t_.decisions) {
      if (d.kind == DecisionKind::Walkover || d.stage != stage_ || d.group != group_) continue;
      if (std::all_of(teams.begin(), teams.end(),
                      [&](int team) { return std::find(d.order.begin(), d.order.end(), team) != d.order.end(); }))
        return &d;
    }
    return nullptr;
  }

  // Where the results cannot decide: the stored decision, else what is needed.
  void decideByUser(std::vector<int> teams, Criterion needed) {
    if (const TableDecision* d = storedDecision(teams)) {
      auto pos = [&](int team) { return std::find(d->order.begin(), d->order.end(), team) - d->order.begin(); };
      std::sort(teams.begin(), teams.end(), [&](int a, int b) { return pos(a) < pos(b); });
      const std::string text = d->kind == DecisionKind::Lots       ? "Los"
                               : d->kind == DecisionKind::FairPlay ? "Fair-Play-Wertung"
                               : needed == Criterion::WorldRanking ? "FIFA-Weltrangliste"
                                                                   : "UEFA-Koeffizient";
      for (std::size_t i = 0; i < teams.size(); ++i) {
        if (i > 0) mark(blocks.size(), {needed, true, text});
        byUser.insert(teams[i]);
        blocks.push_back({teams[i]});
      }
      return;
    }
    PendingDecision p;
    p.needed = needed;
    emitLevel(teams);
    p.teams = blocks.back();
    std::string names;
    for (std::size_t i = 0; i < p.teams.size(); ++i)
      names += (i == 0 ? "" : i + 1 == p.teams.size() ? " und " : ", ") + tournamentTeamName(t_, p.teams[i]);
    p.text = names + ": " + neededText(needed);
    pending.push_back(std::move(p));
  }

  bool orderMatters(int place) const { return ranking_.placesRanked == 0 || place <= ranking_.placesRanked; }

  // The play-off between the two, if there is one with a result: > 0 when a won, 0
  // when it ended level.
  std::optional<std::pair<int, std::string>> playOff(int a, int b) const {
    for (const TournamentMatch* m : playOffs_) {
      const bool ab = m->home.team == a && m->guest.team == b, ba = m->home.team == b && m->guest.team == a;
      if (!ab && !ba) continue;
      const auto score = countingScore(*m);
      if (!score) continue;
      if (score->home == score->guest) return std::pair{0, std::string()};
      const bool aWon = (score->home > score->guest) == ab;
      const int w = std::max(score->home, score->guest), l = std::min(score->home, score->guest);
      return std::pair{aWon ? 1 : -1, "Entscheidungsspiel " + std::to_string(w) + ":" + std::to_string(l) +
                                          (m->score.extraTime ? " n.V." : "")};
    }
    return std::nullopt;
  }

  // Separates `teams` (level so far, from `place` on) by the criteria from `i` on.
  void resolve(std::vector<int> teams, std::size_t i, int place) {
    if (teams.size() == 1) {
      blocks.push_back(std::move(teams));
      return;
    }
    const auto& criteria = ranking_.criteria;
    if (i >= criteria.size()) {
      if (decide_ && orderMatters(place)) decideByUser(std::move(teams), Criterion::Lots);
      else emitLevel(std::move(teams));
      return;
    }
    const Criterion c = criteria[i];
    auto goOn = [&](std::size_t next) {
      return [this, next](std::vector<int> part, int start) { resolve(std::move(part), next, start); };
    };
    if (headToHead(c)) {
      std::size_t j = i;
      while (j < criteria.size() && headToHead(criteria[j])) ++j;
      const auto values = headToHeadValues(teams, i, j);
      auto better = [&](int a, int b) {
        const auto &x = values.at(a), &y = values.at(b);
        for (std::size_t k = 0; k < x.size(); ++k)
          if (x[k] != y[k]) return x[k] > y[k] ? 1 : -1;
        return 0;
      };
      auto reason = [&](int a, int b) {
        const auto &x = values.at(a), &y = values.at(b);
        std::size_t k = 0;
        while (k + 1 < x.size() && x[k] == y[k]) ++k;
        return headToHeadText(criteria[i + k], x[k], y[k]);
      };
      const std::size_t whole = teams.size();
      auto next = [&, whole](std::vector<int> part, int start) {
        if (ranking_.reapplyHeadToHead && part.size() > 1 && part.size() < whole) resolve(std::move(part), i, start);
        else resolve(std::move(part), j, start);
      };
      if (!split(teams, place, better, next, reason, c)) resolve(std::move(teams), j, place);
      return;
    }
    if (c == Criterion::PlayOff) {
      if (decide_ && teams.size() == 2 && place == ranking_.playOffLine) {
        const auto result = playOff(teams[0], teams[1]);
        if (result && result->first == 0) {
          resolve(std::move(teams), i + 1, place);
          return;
        }
        if (result) {
          const int first = result->first > 0 ? teams[0] : teams[1];
          const int second = first == teams[0] ? teams[1] : teams[0];
          blocks.push_back({first});
          mark(blocks.size(), {c, false, result->second});
          blocks.push_back({second});
          return;
        }
        decideByUser(std::move(teams), Criterion::PlayOff);
        return;
      }
      resolve(std::move(teams), i + 1, place);
      return;
    }
    if (c == Criterion::Alphabet) {
      emitLevel(std::move(teams));
      return;
    }
    if (isUserCriterion(c)) {
      if (!decide_ || !orderMatters(place)) {
        emitLevel(std::move(teams));
        return;
      }
      const bool hasValues = c != Criterion::Lots && std::all_of(teams.begin(), teams.end(), [&](int team) {
                               return userValue(team, c).has_value();
                             });
      if (!hasValues) {
        decideByUser(std::move(teams), c);
        return;
      }
      auto better = [&](int a, int b) { return compare(a, b, c); };
      auto reason = [&](int a, int b) { return valueText(a, b, c); };
      const std::vector<int> all = teams;
      if (split(teams, place, better, goOn(i + 1), reason, c))
        for (int team : all) byUser.insert(team);
      else
        resolve(std::move(teams), i + 1, place);
      return;
    }
    auto better = [&](int a, int b) { return compare(a, b, c); };
    auto reason = [&](int a, int b) { return valueText(a, b, c); };
    if (!split(teams, place, better, goOn(i + 1), reason, c)) resolve(std::move(teams), i + 1, place);
  }

  const Tournament& t_;
  const TournamentRules& rules_;
  const RankingRules& ranking_;
  int stage_;
  std::string group_;
  std::vector<Counted> counted_;
  std::vector<const TournamentMatch*> playOffs_;
  bool decide_;
  std::map<int, Stats> stats_;
  std::map<int, std::vector<int>> opponents_;
};

void fillTable(GroupTable& table, const Tournament& t, Ranker& ranker);

bool inGroup(const TournamentMatch& m, int stage, const std::string& group) {
  return m.stage == stage && m.group == group;
}

}  // namespace

std::optional<GoalPair> countingScore(const TournamentMatch& match) {
  if (match.status == MatchStatus::Cancelled) return std::nullopt;
  if (match.score.extraTime) return match.score.extraTime;
  return match.score.fullTime;
}

const TournamentRules& rulesOf(const Tournament& t) {
  const TournamentRules* r = tournamentRules(t.ruleSet);
  return r ? *r : fallbackRules();
}

std::string neededText(Criterion needed) {
  switch (needed) {
    case Criterion::PlayOff: return "Entscheidungsspiel nötig"_cp;
    case Criterion::FairPlayPoints:
    case Criterion::DisciplinaryPoints: return "Fair-Play-Wertung nötig"_cp;
    case Criterion::Coefficient: return "UEFA-Koeffizient nötig"_cp;
    case Criterion::WorldRanking: return "FIFA-Weltrangliste nötig"_cp;
    default: return "Losentscheid nötig"_cp;
  }
}

int lastGroupRound(const Tournament& t, int stage, const std::string& group) {
  int last = 0;
  for (const TournamentMatch& m : t.matches)
    if (inGroup(m, stage, group) && !m.replay) last = std::max(last, m.round);
  return last;
}

GroupTable groupTable(const Tournament& t, int stage, const std::string& group, int upTo) {
  GroupTable table;
  table.stage = stage;
  table.group = group;
  table.lastRound = lastGroupRound(t, stage, group);
  table.upTo = std::clamp(upTo, 0, table.lastRound);
  const TournamentRules& rules = rulesOf(t);
  const bool leaguePhase = stage >= 0 && stage < static_cast<int>(t.stages.size()) &&
                           t.stages[static_cast<std::size_t>(stage)].kind == StageKind::LeaguePhase;

  std::vector<int> teams;
  if (stage >= 0 && stage < static_cast<int>(t.stages.size()))
    for (const TournamentGroup& g : t.stages[static_cast<std::size_t>(stage)].groups)
      if (g.name == group) teams = g.teams;
  std::vector<Counted> counted;
  std::vector<const TournamentMatch*> playOffs;
  bool allPlayed = true;
  for (const TournamentMatch& m : t.matches) {
    if (!inGroup(m, stage, group)) continue;
    for (int team : {m.home.team, m.guest.team})
      if (t.hasTeam(team) && std::find(teams.begin(), teams.end(), team) == teams.end())
        teams.push_back(team);
    const auto score = countingScore(m);
    const bool known = t.hasTeam(m.home.team) && t.hasTeam(m.guest.team);
    if (m.replay) {
      if (known) playOffs.push_back(&m);
      continue;
    }
    if (!score || !known) {
      if (m.status != MatchStatus::Cancelled) allPlayed = false;
      continue;
    }
    if (m.round <= table.upTo) counted.push_back({m.home.team, m.guest.team, *score});
  }
  std::erase_if(teams, [&](int team) { return !t.hasTeam(team); });
  table.complete = allPlayed && table.upTo == table.lastRound && table.lastRound > 0;

  const int lastDay = leaguePhase && t.stages[static_cast<std::size_t>(stage)].matchesPerTeam > 0
                          ? t.stages[static_cast<std::size_t>(stage)].matchesPerTeam
                          : table.lastRound;
  const RankingRules& ranking = !leaguePhase                ? rules.groups
                                : table.upTo >= lastDay     ? rules.leaguePhase
                                                            : rules.leaguePhaseBeforeLastDay;
  Ranker ranker(t, rules, ranking, stage, group, std::move(counted), std::move(playOffs), table.complete);
  ranker.run(teams);
  fillTable(table, t, ranker);
  return table;
}

GroupTable rankAcrossGroups(const Tournament& t, int stage, const std::vector<int>& teams, const RankingRules& ranking,
                            const std::string& decisionGroup, bool decide, int upTo) {
  GroupTable table;
  table.stage = stage;
  table.group = decisionGroup;
  table.upTo = upTo;
  table.complete = decide;
  std::vector<Counted> counted;
  for (const TournamentMatch& m : t.matches) {
    if (m.stage != stage || m.replay || m.round > upTo) continue;
    const auto score = countingScore(m);
    if (score && t.hasTeam(m.home.team) && t.hasTeam(m.guest.team))
      counted.push_back({m.home.team, m.guest.team, *score});
  }
  Ranker ranker(t, rulesOf(t), ranking, stage, decisionGroup, std::move(counted), {}, decide);
  ranker.run(teams);
  fillTable(table, t, ranker);
  return table;
}

namespace {

void fillTable(GroupTable& table, const Tournament& t, Ranker& ranker) {
  int place = 1;
  for (std::size_t k = 0; k < ranker.blocks.size(); ++k) {
    for (int team : ranker.blocks[k]) {
      const Stats& s = ranker.stats(team);
      GroupTableRow row;
      row.team = team;
      row.rank = place;
      row.played = s.played;
      row.wins = s.wins;
      row.draws = s.draws;
      row.losses = s.losses;
      row.goalsFor = s.goalsFor;
      row.goalsAgainst = s.goalsAgainst;
      row.points = s.points;
      row.awayGoals = s.awayGoals;
      row.awayWins = s.awayWins;
      row.byDecision = ranker.byUser.count(team) > 0;
      table.rows.push_back(row);
    }
    place += static_cast<int>(ranker.blocks[k].size());
    const auto b = ranker.boundaries.find(k + 1);
    if (b != ranker.boundaries.end() && k + 1 < ranker.blocks.size()) {
      TableReason r;
      r.above = ranker.blocks[k].back();
      r.below = ranker.blocks[k + 1].front();
      r.criterion = b->second.criterion;
      r.storedDecision = b->second.storedDecision;
      r.text = tournamentTeamName(t, r.above) + " vor " + tournamentTeamName(t, r.below) + ": " + b->second.text;
      table.reasons.push_back(std::move(r));
    }
  }
  table.pending = std::move(ranker.pending);
}

}  // namespace

int groupPlaceTeam(const GroupTable& table, int place) {
  if (!table.complete || place < 1 || place > static_cast<int>(table.rows.size())) return 0;
  const GroupTableRow& row = table.rows[static_cast<std::size_t>(place - 1)];
  if (row.rank != place) return 0;
  if (place < static_cast<int>(table.rows.size()) && table.rows[static_cast<std::size_t>(place)].rank == place)
    return 0;
  return row.team;
}

std::vector<OpponentResult> leaguePhaseOpponents(const Tournament& t, int stage, int team, int upTo) {
  std::vector<OpponentResult> out;
  for (const TournamentMatch& m : t.matches) {
    if (m.stage != stage || m.replay || (m.home.team != team && m.guest.team != team)) continue;
    OpponentResult r;
    r.home = m.home.team == team;
    r.opponent = r.home ? m.guest.team : m.home.team;
    r.round = m.round;
    if (m.round <= upTo)
      if (const auto s = countingScore(m)) r.score = asSeenBy(*s, r.home);
    out.push_back(r);
  }
  std::stable_sort(out.begin(), out.end(), [](const OpponentResult& a, const OpponentResult& b) { return a.round < b.round; });
  return out;
}

}  // namespace tabulon
