#include "season/knockout_ties.h"

#include <algorithm>

#include "platform/cp437.h"
#include "season/group_table.h"
#include "season/tournament_text.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

// A side's identity for pairing legs and replays: the team, else the placeholder.
std::string sideKey(const MatchSide& s) {
  if (s.team > 0) return "t" + std::to_string(s.team);
  if (!s.placeholder.empty()) return "p" + s.placeholder;
  return "";
}

bool sameSides(const TournamentMatch& a, const TournamentMatch& b, bool swapped) {
  const std::string ah = sideKey(a.home), ag = sideKey(a.guest);
  const std::string bh = sideKey(swapped ? b.guest : b.home), bg = sideKey(swapped ? b.home : b.guest);
  return !ah.empty() && !ag.empty() && ah == bh && ag == bg;
}

bool samePair(const TournamentMatch& a, const TournamentMatch& b) { return sameSides(a, b, false) || sameSides(a, b, true); }

// "4:3" from `winner`'s side of a pair of the first and second side's values.
std::string fromWinner(const GoalPair& g, bool firstWon) {
  return scoreText(asSeenBy(g, firstWon));
}

const TableDecision* tieDecision(const Tournament& t, const KnockoutTie& tie, DecisionKind kind) {
  for (const TableDecision& d : t.decisions)
    if (d.kind == kind && d.stage == tie.stage && !d.order.empty() &&
        (d.order.front() == tie.first.team || d.order.front() == tie.second.team))
      return &d;
  return nullptr;
}

class Decider {
 public:
  Decider(const Tournament& t, KnockoutTie& tie)
      : t_(t),
        tie_(tie),
        rules_(rulesOf(t).knockout),
        final_(isFinalStage(t, tie.stage)),
        thirdPlace_(t.stageAt(tie.stage) && t.stageAt(tie.stage)->thirdPlace) {}

  void run() {
    const Stage* stage = t_.stageAt(tie_.stage);
    if (!t_.hasTeam(tie_.first.team) || !t_.hasTeam(tie_.second.team)) return;
    if (const TableDecision* d = tieDecision(t_, tie_, DecisionKind::Walkover)) {
      win(d->order.front() == tie_.first.team, TieDecider::Walkover, " kampflos weiter");
      return;
    }
    for (int i : tie_.matches)
      if (match(i).status == MatchStatus::Cancelled) {
        undecided("abgesagt, Entscheidung nötig"_cp);
        return;
      }
    std::vector<const TournamentMatch*> legs, replays;
    for (int i : tie_.matches) (match(i).replay ? replays : legs).push_back(&match(i));
    if (stage && stage->legs == 2) twoLegs(legs);
    else singleMatch(legs, replays);
  }

 private:
  const TournamentMatch& match(int i) const { return t_.matches[static_cast<std::size_t>(i)]; }

  void win(bool firstWon, TieDecider by, const std::string& how) {
    tie_.state = TieState::Decided;
    tie_.decidedBy = by;
    tie_.winner = firstWon ? tie_.first.team : tie_.second.team;
    tie_.loser = firstWon ? tie_.second.team : tie_.first.team;
    // A final and a match for third place are won, not gone through.
    std::string text = how;
    if (final_ || thirdPlace_) {
      const std::size_t at = text.find("weiter");
      if (at != std::string::npos) text.replace(at, 6, "gewinnt");
    }
    tie_.text = tournamentTeamName(t_, tie_.winner) + text;
  }

  void undecided(const std::string& why) {
    tie_.state = TieState::Undecided;
    tie_.text = "nicht entschieden: " + why;
  }

  // Level after extra time (or after 90 minutes where no extra time is played).
  void levelAfterExtraTime(const TournamentMatch& m, bool homeIsFirst, const std::vector<const TournamentMatch*>& replays) {
    const AfterExtraTime rule = final_ ? rules_.finalAfterExtraTime : rules_.afterExtraTime;
    if (m.score.penalties) {
      const GoalPair p = asSeenBy(*m.score.penalties, homeIsFirst);
      if (p.home == p.guest) {
        undecided("Elfmeterschießen "_cp + scoreText(p));
        return;
      }
      win(p.home > p.guest, TieDecider::Penalties, " weiter: Elfmeterschießen "_cp + fromWinner(p, p.home > p.guest));
      return;
    }
    if (rule == AfterExtraTime::Replay || !replays.empty()) {
      for (const TournamentMatch* r : replays) {
        const auto s = countingScore(*r);
        if (!s) return;  // still to be played
        const bool rHomeIsFirst = r->home.team == tie_.first.team;
        const GoalPair g = asSeenBy(*s, rHomeIsFirst);
        if (g.home != g.guest) {
          win(g.home > g.guest, TieDecider::Replay, " weiter im Wiederholungsspiel");
          return;
        }
        if (r->score.penalties) {
          levelAfterExtraTime(*r, rHomeIsFirst, {});
          return;
        }
      }
      if (rule == AfterExtraTime::Replay) {
        tie_.state = TieState::Open;
        tie_.text = "Wiederholungsspiel nötig"_cp;
        return;
      }
    }
    if (rule == AfterExtraTime::Lots) {
      if (const TableDecision* d = tieDecision(t_, tie_, DecisionKind::Lots)) {
        win(d->order.front() == tie_.first.team, TieDecider::Lots, " weiter durch Losentscheid");
        return;
      }
      undecided("Losentscheid nötig"_cp);
      return;
    }
    undecided(m.score.extraTime || !rules_.extraTime ? "Elfmeterschießen fehlt"_cp : "Verlängerung fehlt"_cp);
  }

  void singleMatch(const std::vector<const TournamentMatch*>& legs, const std::vector<const TournamentMatch*>& replays) {
    if (legs.empty() || !legs.front()->score.fullTime) return;
    const TournamentMatch& m = *legs.front();
    const bool homeIsFirst = m.home.team == tie_.first.team;
    const GoalPair ft = asSeenBy(*m.score.fullTime, homeIsFirst);
    if (ft.home != ft.guest) {
      win(ft.home > ft.guest, TieDecider::Match, " weiter");
      return;
    }
    if (m.score.extraTime) {
      const GoalPair et = asSeenBy(*m.score.extraTime, homeIsFirst);
      if (et.home != et.guest) {
        win(et.home > et.guest, TieDecider::ExtraTime, " weiter nach Verlängerung"_cp);
        return;
      }
    } else if (rules_.extraTime && !m.score.penalties && replays.empty()) {
      undecided("Verlängerung fehlt"_cp);
      return;
    }
    levelAfterExtraTime(m, homeIsFirst, replays);
  }

  void twoLegs(const std::vector<const TournamentMatch*>& legs) {
    const TournamentMatch* first = nullptr;
    const TournamentMatch* second = nullptr;
    for (const TournamentMatch* m : legs) (m->round == 2 ? second : first) = m;
    if (!first || !second || !first->score.fullTime || !second->score.fullTime) return;
    const GoalPair l1 = *first->score.fullTime, l2 = *second->score.fullTime;
    // The first side is at home in the first leg, away in the second.
    const GoalPair over90{l1.home + l2.guest, l1.guest + l2.home};
    const GoalPair away90{l2.guest, l1.guest};
    tie_.aggregate = over90;
    if (over90.home != over90.guest) {
      win(over90.home > over90.guest, TieDecider::Aggregate, " weiter: Gesamtergebnis " + fromWinner(over90, over90.home > over90.guest));
      return;
    }
    if (rules_.awayGoals) {
      tie_.awayGoals = away90;
      if (away90.home != away90.guest) {
        win(away90.home > away90.guest, TieDecider::AwayGoals,
            " weiter: Auswärtstore "_cp + fromWinner(away90, away90.home > away90.guest));
        return;
      }
    }
    if (!second->score.extraTime) {
      if (rules_.extraTime && !second->score.penalties) {
        undecided("Verlängerung fehlt"_cp);
        return;
      }
      levelAfterExtraTime(*second, false, {});
      return;
    }
    const GoalPair et = *second->score.extraTime;
    const GoalPair over120{l1.home + et.guest, l1.guest + et.home};
    tie_.aggregate = over120;
    if (over120.home != over120.guest) {
      win(over120.home > over120.guest, TieDecider::ExtraTime, " weiter nach Verlängerung"_cp);
      return;
    }
    if (rules_.awayGoals && rules_.awayGoalsInExtraTime) {
      const GoalPair away120{et.guest, l1.guest};
      tie_.awayGoals = away120;
      if (away120.home != away120.guest) {
        win(away120.home > away120.guest, TieDecider::AwayGoalsInExtraTime,
            " weiter nach Verlängerung: Auswärtstore "_cp + fromWinner(away120, away120.home > away120.guest));
        return;
      }
    }
    levelAfterExtraTime(*second, false, {});
  }

  const Tournament& t_;
  KnockoutTie& tie_;
  const KnockoutRules& rules_;
  bool final_;
  bool thirdPlace_;
};

}  // namespace

bool isFinalStage(const Tournament& t, int stage) {
  int last = -1;
  for (std::size_t i = 0; i < t.stages.size(); ++i)
    if (t.stages[i].kind == StageKind::Knockout && !t.stages[i].thirdPlace) last = static_cast<int>(i);
  return last >= 0 && stage == last;
}

std::vector<KnockoutTie> knockoutTies(const Tournament& t, int stage) {
  std::vector<KnockoutTie> ties;
  const Stage* s = t.stageAt(stage);
  if (!s || s->kind != StageKind::Knockout) return ties;
  const bool twoLegged = s->legs == 2;
  std::vector<int> seconds, replays;
  for (std::size_t i = 0; i < t.matches.size(); ++i) {
    const TournamentMatch& m = t.matches[i];
    if (m.stage != stage) continue;
    if (m.replay) replays.push_back(static_cast<int>(i));
    else if (twoLegged && m.round == 2) seconds.push_back(static_cast<int>(i));
    else {
      KnockoutTie tie;
      tie.stage = stage;
      tie.matches = {static_cast<int>(i)};
      tie.first = m.home;
      tie.second = m.guest;
      ties.push_back(tie);
    }
  }
  auto at = [&](int i) -> const TournamentMatch& { return t.matches[static_cast<std::size_t>(i)]; };
  for (int i : seconds) {
    auto tie = std::find_if(ties.begin(), ties.end(), [&](const KnockoutTie& x) {
      return x.matches.size() == 1 && sameSides(at(x.matches.front()), at(i), true);
    });
    if (tie != ties.end()) {
      tie->matches.push_back(i);
      continue;
    }
    KnockoutTie alone;  // a second leg without its first
    alone.stage = stage;
    alone.matches = {i};
    alone.first = at(i).guest;
    alone.second = at(i).home;
    ties.push_back(alone);
  }
  for (int i : replays) {
    auto tie = std::find_if(ties.begin(), ties.end(), [&](const KnockoutTie& x) { return samePair(at(x.matches.front()), at(i)); });
    if (tie != ties.end()) tie->matches.push_back(i);
  }
  std::stable_sort(ties.begin(), ties.end(),
                   [](const KnockoutTie& a, const KnockoutTie& b) { return a.matches.front() < b.matches.front(); });
  for (KnockoutTie& tie : ties) Decider(t, tie).run();
  return ties;
}

std::optional<KnockoutTie> tieOfMatch(const Tournament& t, int matchIndex) {
  if (matchIndex < 0 || matchIndex >= static_cast<int>(t.matches.size())) return std::nullopt;
  for (KnockoutTie& tie : knockoutTies(t, t.matches[static_cast<std::size_t>(matchIndex)].stage))
    if (std::find(tie.matches.begin(), tie.matches.end(), matchIndex) != tie.matches.end()) return tie;
  return std::nullopt;
}

std::optional<KnockoutTie> tieOfMatchNumber(const Tournament& t, int number) {
  for (std::size_t i = 0; i < t.matches.size(); ++i)
    if (t.matches[i].number == number) return tieOfMatch(t, static_cast<int>(i));
  return std::nullopt;
}

ScoreFields scoreFields(const Tournament& t, int matchIndex, const MatchScore& entered) {
  ScoreFields fields;
  if (matchIndex < 0 || matchIndex >= static_cast<int>(t.matches.size()) || !entered.fullTime) return fields;
  const TournamentMatch& m = t.matches[static_cast<std::size_t>(matchIndex)];
  const TournamentRules& rules = rulesOf(t);
  const Stage* stage = t.stageAt(m.stage);
  if (!stage) return fields;
  const GoalPair ft = *entered.fullTime;
  if (stage->kind != StageKind::Knockout) {
    fields.extraTime = m.replay || (rules.extraTimeInGroups && ft.home == ft.guest);
    fields.extraTime = fields.extraTime && ft.home == ft.guest;
    return fields;
  }
  const KnockoutRules& k = rules.knockout;
  const AfterExtraTime after = isFinalStage(t, m.stage) ? k.finalAfterExtraTime : k.afterExtraTime;
  const bool shootOut = after == AfterExtraTime::Penalties;
  if (stage->legs == 2 && !m.replay) {
    if (m.round != 2) return fields;
    // The first leg: the match of the same pair with home and guest exchanged.
    const TournamentMatch* first = nullptr;
    for (const TournamentMatch& x : t.matches)
      if (x.stage == m.stage && !x.replay && x.round != 2 && sameSides(x, m, true)) first = &x;
    if (!first || !first->score.fullTime) return fields;
    const GoalPair l1 = *first->score.fullTime;
    // From the view of the second leg's guest (the first leg's home side).
    const bool level90 = l1.home + ft.guest == l1.guest + ft.home && (!k.awayGoals || ft.guest == l1.guest);
    fields.extraTime = level90 && k.extraTime;
    if (fields.extraTime && entered.extraTime) {
      const GoalPair et = *entered.extraTime;
      const bool level120 =
          l1.home + et.guest == l1.guest + et.home && (!(k.awayGoals && k.awayGoalsInExtraTime) || et.guest == l1.guest);
      fields.penalties = level120 && shootOut;
    }
    if (!k.extraTime) fields.penalties = level90 && shootOut;
    return fields;
  }
  const bool level90 = ft.home == ft.guest;
  fields.extraTime = level90 && k.extraTime;
  if (!k.extraTime) fields.penalties = level90 && shootOut;
  else if (fields.extraTime && entered.extraTime)
    fields.penalties = entered.extraTime->home == entered.extraTime->guest && shootOut;
  return fields;
}

std::optional<std::string> scoreRefusal(const Tournament& t, int matchIndex, const MatchScore& score) {
  if (!score.fullTime) {
    if (score.extraTime || score.penalties) return "Erst das Ergebnis nach 90 Minuten eintragen"_cp;
    return std::nullopt;
  }
  if (score.penalties && score.penalties->home == score.penalties->guest)
    return "Ein Elfmeterschießen endet nicht unentschieden"_cp;
  if (matchIndex < 0 || matchIndex >= static_cast<int>(t.matches.size())) return std::nullopt;
  const TournamentMatch& m = t.matches[static_cast<std::size_t>(matchIndex)];
  const ScoreFields fields = scoreFields(t, matchIndex, score);
  if (score.extraTime && !fields.extraTime) {
    const Stage* stage = t.stageAt(m.stage);
    if (stage && stage->kind == StageKind::Knockout && stage->legs == 2 && m.round != 2 && !m.replay)
      return "Keine Verlängerung im Hinspiel"_cp;
    return "Verlängerung nur bei Gleichstand nach 90 Minuten"_cp;
  }
  if (score.extraTime && (score.extraTime->home < score.fullTime->home || score.extraTime->guest < score.fullTime->guest))
    return "Nach Verlängerung weniger Tore als nach 90 Minuten"_cp;
  if (score.penalties && !fields.penalties) {
    if (fields.extraTime && !score.extraTime) return "Elfmeterschießen erst nach der Verlängerung"_cp;
    return "Elfmeterschießen nur bei Gleichstand nach Verlängerung"_cp;
  }
  return std::nullopt;
}

}  // namespace tabulon
