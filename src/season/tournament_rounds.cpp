#include "season/tournament_rounds.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "framework/numeric_template.h"
#include "framework/padding.h"
#include "platform/cp437.h"
#include "season/group_table.h"
#include "season/knockout_lines.h"
#include "season/tournament_format.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

// `name` cut so that it and `tail` fit the label's width.
std::string label(const std::string& name, const std::string& tail) {
  const std::size_t room = kRoundLabelWidth - std::min(kRoundLabelWidth, tail.size());
  std::string cut = trimmed(name.substr(0, room));
  return cut.empty() ? tail.substr(tail.find_first_not_of(' ')) : cut + tail;
}

bool groupKind(StageKind k) { return k != StageKind::Knockout; }

// The number of group-kind stages before `stage`: the first one's match days go
// without its name in the short label.
int groupStagesBefore(const Tournament& t, int stage) {
  int n = 0;
  for (int s = 0; s < stage; ++s)
    if (groupKind(t.stages[static_cast<std::size_t>(s)].kind)) ++n;
  return n;
}

TournamentRound makeRound(const Tournament& t, int stage, int round, bool replays) {
  const Stage& s = t.stages[static_cast<std::size_t>(stage)];
  const std::string name = trimmed(s.name);
  TournamentRound r{stage, round, replays, "", "", ""};
  if (groupKind(s.kind)) {
    if (replays) {
      r.label = label(name, " Entsch.");
      r.heading = name + ", Entscheidungsspiele";
    } else {
      const std::string day = std::to_string(round) + ". Spieltag";
      r.label = groupStagesBefore(t, stage) == 0 ? day : label(name, " " + std::to_string(round) + ". Sptg");
      r.heading = name + ", " + day;
    }
  } else if (replays) {
    r.label = label(name, " Wdh.");
    r.heading = name + ", Wiederholungsspiele";
  } else if (s.legs == 2) {
    r.label = label(name, round == 2 ? " R\x81" "ck" : " Hin");
    r.heading = name + (round == 2 ? ", R\x81" "ckspiele" : ", Hinspiele");
  } else {
    r.label = label(name, "");
    r.heading = name;
  }
  return r;
}

bool inRound(const TournamentMatch& m, const TournamentRound& r, const Tournament& t) {
  if (m.stage != r.stage || m.replay != r.replays) return false;
  if (!r.group.empty() && m.group != r.group) return false;
  if (r.replays) return true;
  const Stage& s = t.stages[static_cast<std::size_t>(r.stage)];
  if (s.kind == StageKind::Knockout)
    // A leg numbered other than 1 or 2 is a first leg, as the ties pair it.
    return s.legs != 2 || (m.round == 2) == (r.round == 2);
  return m.round == r.round;
}

}  // namespace

std::vector<TournamentRound> tournamentRounds(const Tournament& t) {
  // (stage, replays, round) of every match; a single-match knockout round is one round.
  std::map<std::tuple<int, bool, int>, bool> seen;
  for (const TournamentMatch& m : t.matches) {
    if (m.stage < 0 || m.stage >= static_cast<int>(t.stages.size())) continue;
    const Stage& s = t.stages[static_cast<std::size_t>(m.stage)];
    int round = m.round;
    if (m.replay || (s.kind == StageKind::Knockout && s.legs != 2)) round = 1;
    else if (s.kind == StageKind::Knockout) round = m.round == 2 ? 2 : 1;
    else if (round < 1) continue;
    seen[{m.stage, m.replay, round}] = true;
  }
  std::vector<TournamentRound> rounds;
  for (const auto& [key, unused] : seen) rounds.push_back(makeRound(t, std::get<0>(key), std::get<2>(key), std::get<1>(key)));
  return rounds;
}

std::vector<TournamentRound> groupRounds(const Tournament& t, int stage, const std::string& group) {
  std::vector<TournamentRound> rounds;
  if (stage < 0 || stage >= static_cast<int>(t.stages.size()) || !groupKind(t.stages[static_cast<std::size_t>(stage)].kind))
    return rounds;
  std::map<std::pair<bool, int>, bool> seen;
  for (const TournamentMatch& m : t.matches)
    if (m.stage == stage && m.group == group && (m.replay || m.round >= 1)) seen[{m.replay, m.replay ? 1 : m.round}] = true;
  const std::string name = trimmed(t.stages[static_cast<std::size_t>(stage)].name);
  const std::string where = group.empty() ? name : name + ", Gruppe " + group;
  for (const auto& [key, unused] : seen) {
    TournamentRound r{stage, key.second, key.first, "", "", group};
    r.label = key.first ? "Entscheidungsspiel" : std::to_string(key.second) + ". Spieltag";
    r.heading = where + ", " + r.label;
    rounds.push_back(r);
  }
  return rounds;
}

std::vector<EntryChoice> entryChoices(const Tournament& t) {
  std::vector<EntryChoice> out;
  for (int s = 0; s < static_cast<int>(t.stages.size()); ++s) {
    const Stage& stage = t.stages[static_cast<std::size_t>(s)];
    if (!groupKind(stage.kind)) continue;
    for (const TournamentGroup& g : stage.groups) {
      if (groupRounds(t, s, g.name).empty()) continue;
      EntryChoice c;
      c.stage = s;
      c.group = g.name;
      c.isGroup = true;
      if (g.name.empty()) c.label = trimmed(stage.name.substr(0, kRoundLabelWidth));
      else if (groupStagesBefore(t, s) == 0) c.label = "Gruppe " + g.name;
      else c.label = label(stage.name, " Gr. " + g.name);
      out.push_back(c);
    }
  }
  for (const TournamentRound& r : tournamentRounds(t)) {
    if (groupKind(t.stages[static_cast<std::size_t>(r.stage)].kind)) continue;
    EntryChoice c;
    c.label = r.label;
    c.stage = r.stage;
    c.round = r;
    out.push_back(c);
  }
  return out;
}

int entryChoiceToOpen(const Tournament& t, const std::vector<EntryChoice>& choices) {
  const std::vector<TournamentRound> rounds = tournamentRounds(t);
  if (rounds.empty()) return 0;
  const TournamentRound& open = rounds[static_cast<std::size_t>(roundToOpen(t, rounds))];
  // A match day of all groups: the first group with a match of it still to play.
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const EntryChoice& c = choices[i];
    if (c.stage != open.stage) continue;
    if (!c.isGroup) {
      if (c.round == open) return static_cast<int>(i);
      continue;
    }
    TournamentRound mine = open;
    mine.group = c.group;
    for (int m : roundMatches(t, mine)) {
      const TournamentMatch& x = t.matches[static_cast<std::size_t>(m)];
      if (x.status != MatchStatus::Cancelled && !x.score.fullTime) return static_cast<int>(i);
    }
  }
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i].stage == open.stage && (choices[i].isGroup || choices[i].round == open)) return static_cast<int>(i);
  return 0;
}

std::vector<int> roundMatches(const Tournament& t, const TournamentRound& round) {
  std::vector<int> out;
  if (round.stage < 0 || round.stage >= static_cast<int>(t.stages.size())) return out;
  for (std::size_t i = 0; i < t.matches.size(); ++i) {
    const TournamentMatch& m = t.matches[i];
    if (inRound(m, round, t)) out.push_back(static_cast<int>(i));
  }
  return out;
}

int roundToOpen(const Tournament& t, const std::vector<TournamentRound>& rounds) {
  int lastPlayed = 0;
  for (std::size_t r = 0; r < rounds.size(); ++r)
    for (int i : roundMatches(t, rounds[r])) {
      const TournamentMatch& m = t.matches[static_cast<std::size_t>(i)];
      if (m.status == MatchStatus::Cancelled) continue;
      if (m.score.fullTime) lastPlayed = static_cast<int>(r);
      else if (t.hasTeam(m.home.team) && t.hasTeam(m.guest.team)) return static_cast<int>(r);
    }
  return lastPlayed;
}

std::vector<std::string> roundLines(const Tournament& t, const TournamentRound& round) {
  const Tournament resolved = withResolvedSides(t);
  std::vector<std::string> lines{round.heading, ""};
  int played = 0, goals = 0, homeWins = 0, draws = 0, awayWins = 0;
  bool grouped = false;
  for (int i : roundMatches(resolved, round)) grouped = grouped || !resolved.matches[static_cast<std::size_t>(i)].group.empty();
  for (int i : roundMatches(resolved, round)) {
    const TournamentMatch& m = resolved.matches[static_cast<std::size_t>(i)];
    std::string home = sideLabel(resolved, i, true), guest = sideLabel(resolved, i, false);
    home.resize(std::max<std::size_t>(home.size(), 20), ' ');
    guest.resize(std::max<std::size_t>(guest.size(), 20), ' ');
    std::string group = grouped ? m.group : "";
    if (grouped) group.resize(std::max<std::size_t>(group.size(), 2), ' ');
    // A score with extra time and penalties stays whole on the screen and on paper.
    const std::string line = withScore((grouped ? group + "  " : "") + (m.date.empty() ? std::string(10, ' ') : m.date) +
                                        "  " + home + " - " + guest + "  ",
                                       matchScoreText(m));
    lines.push_back(trimmed(line));
    if (!m.scorers.empty()) {
      std::string goalLine = "      Tore:";
      for (std::size_t k = 0; k < m.scorers.size(); ++k) {
        const Scorer& sc = m.scorers[k];
        std::string piece = " " + sc.name + (sc.minute.empty() ? "" : " " + sc.minute + ".") +
                            (sc.penalty ? " (FE)" : "") + (sc.ownGoal ? " (ET)" : "") + (k + 1 < m.scorers.size() ? "," : "");
        if (goalLine.size() + piece.size() > 74) {
          lines.push_back(goalLine);
          goalLine = "           ";
        }
        goalLine += piece;
      }
      lines.push_back(goalLine);
    }
    if (const auto s = countingScore(m)) {
      ++played;
      goals += s->home + s->guest;
      (s->home > s->guest ? homeWins : s->home == s->guest ? draws : awayWins) += 1;
    }
  }
  lines.push_back("");
  if (played == 0) {
    lines.push_back("Es liegen noch keine Ergebnisse vor.");
    return lines;
  }
  auto counted = [](int n, const char* one, const char* more) { return std::to_string(n) + " " + (n == 1 ? one : more); };
  lines.push_back(counted(played, "Spiel", "Spiele") + ", " + counted(goals, "Tor", "Tore") + ", " +
                  formatTemplate("#.## Tore/Spiel", {double(goals) / played}));
  // A single match of a knockout round is played on neutral ground: no home side.
  const Stage* stage = resolved.stageAt(round.stage);
  if (stage && stage->kind == StageKind::Knockout && stage->legs == 1)
    lines.push_back(counted(homeWins + awayWins, "Sieg", "Siege") + ", " + counted(draws, "Unentschieden", "Unentschieden"));
  else
    lines.push_back(counted(homeWins, "Heimsieg", "Heimsiege") + ", " + counted(draws, "Unentschieden", "Unentschieden") +
                    ", " + counted(awayWins, "Ausw\x84rtssieg", "Ausw\x84rtssiege"));
  return lines;
}

}  // namespace tabulon
