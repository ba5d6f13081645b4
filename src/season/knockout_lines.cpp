#include "season/knockout_lines.h"

#include <algorithm>
#include <map>
#include <set>

#include "framework/line_screen.h"
#include "framework/padding.h"
#include "platform/cp437.h"
#include "season/group_table.h"
#include "season/tournament_format.h"
#include "season/tournament_text.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr char kHorizontal = '\xC4', kVertical = '\xB3', kDownLeft = '\xBF', kUpLeft = '\xD9', kTee = '\xC3';

std::string sideName(const Tournament& t, const MatchSide& side) {
  if (t.hasTeam(side.team)) return tournamentTeamName(t, side.team);
  if (!side.placeholder.empty()) return placeholderText(side.placeholder);
  return "offen";
}

const TournamentMatch& matchAt(const Tournament& t, int i) { return t.matches[static_cast<std::size_t>(i)]; }

// "  04.03.2025  Real Madrid - Atlético Madrid  2:1"
std::string matchLine(const Tournament& t, const TournamentMatch& m, const std::string& prefix) {
  return prefix + (m.date.empty() ? "" : m.date + "  ") + sideName(t, m.home) + " - " + sideName(t, m.guest) + "  " +
         matchScoreText(m);
}

// The same side: the same team once known, else the same placeholder.
bool sameSide(const MatchSide& a, const MatchSide& b) {
  return a.team > 0 || b.team > 0 ? a.team == b.team : a.placeholder == b.placeholder;
}

// The goals of each side in the bracket: the match (after extra time), the aggregate,
// the replay that decided; the shoot-out in brackets.
std::pair<std::string, std::string> sideScores(const Tournament& t, const KnockoutTie& tie) {
  if (tie.matches.empty()) return {};
  const TournamentMatch* deciding = &matchAt(t, tie.matches.front());
  for (int i : tie.matches)
    if (matchAt(t, i).replay && countingScore(matchAt(t, i))) deciding = &matchAt(t, i);
  std::optional<GoalPair> goals = tie.aggregate;
  const bool homeIsFirst = sameSide(deciding->home, tie.first);
  if (!goals || deciding->replay) {
    const auto s = countingScore(*deciding);
    if (s) goals = asSeenBy(*s, homeIsFirst);
  }
  if (!goals) return {};
  const TournamentMatch& last = tie.aggregate ? matchAt(t, tie.matches.back()) : *deciding;
  std::string a = std::to_string(goals->home), b = std::to_string(goals->guest);
  if (last.score.penalties) {
    const bool lastHomeIsFirst = sameSide(last.home, tie.first);
    const GoalPair p = asSeenBy(*last.score.penalties, lastHomeIsFirst);
    a += " (" + std::to_string(p.home) + ")";
    b += " (" + std::to_string(p.guest) + ")";
  }
  return {a, b};
}

// The rounds of the bracket: from the final back as long as each round has twice the
// ties of the next.
std::vector<int> bracketStages(const Tournament& t) {
  int final = -1;
  for (std::size_t s = 0; s < t.stages.size(); ++s)
    if (t.stages[s].kind == StageKind::Knockout && !t.stages[s].thirdPlace) final = static_cast<int>(s);
  if (final < 0) return {};
  std::vector<int> rounds{final};
  std::size_t ties = knockoutTies(t, final).size();
  if (ties != 1) return {};
  for (int s = final - 1; s >= 0; --s) {
    const Stage& st = t.stages[static_cast<std::size_t>(s)];
    if (st.thirdPlace) continue;
    if (st.kind != StageKind::Knockout) break;
    const std::size_t n = knockoutTies(t, s).size();
    if (n != 2 * ties) break;
    rounds.insert(rounds.begin(), s);
    ties = n;
  }
  return rounds;
}

// The tie of `prev` that `side` comes from: the one its team won (or played, where the
// data cannot decide it), or the one its placeholder names.
int childOf(const Tournament& t, const MatchSide& side, const std::vector<KnockoutTie>& prev, const std::set<int>& used) {
  auto free = [&](int i) { return !used.count(i); };
  if (t.hasTeam(side.team)) {
    for (std::size_t i = 0; i < prev.size(); ++i)
      if (free(static_cast<int>(i)) && prev[i].winner == side.team) return static_cast<int>(i);
    for (std::size_t i = 0; i < prev.size(); ++i)
      if (free(static_cast<int>(i)) && prev[i].winner == 0 && (prev[i].first.team == side.team || prev[i].second.team == side.team))
        return static_cast<int>(i);
  }
  if (side.placeholder.size() > 1 && side.placeholder[0] == 'W') {
    const std::string n = side.placeholder.substr(1);
    for (std::size_t i = 0; i < prev.size(); ++i)
      for (int m : prev[i].matches)
        if (free(static_cast<int>(i)) && std::to_string(matchAt(t, m).number) == n) return static_cast<int>(i);
  }
  return -1;
}

struct Bracket {
  std::vector<int> stages;
  std::vector<std::vector<KnockoutTie>> ties;
  std::vector<std::vector<int>> order;  // per round: tie index at each position, -1 for an empty slot
};

Bracket makeBracket(const Tournament& t) {
  Bracket b;
  b.stages = bracketStages(t);
  for (int s : b.stages) b.ties.push_back(knockoutTies(t, s));
  if (b.stages.empty()) return b;
  b.order.resize(b.stages.size());
  b.order.back() = {0};
  for (std::size_t r = b.stages.size() - 1; r > 0; --r) {
    const auto& prev = b.ties[r - 1];
    std::set<int> used;
    std::vector<int> slots;
    for (int i : b.order[r]) {
      for (int side = 0; side < 2; ++side) {
        int child = -1;
        if (i >= 0) {
          const KnockoutTie& tie = b.ties[r][static_cast<std::size_t>(i)];
          child = childOf(t, side == 0 ? tie.first : tie.second, prev, used);
        }
        if (child >= 0) used.insert(child);
        slots.push_back(child);
      }
    }
    // The ties whose place the next round does not tell yet fill the empty slots.
    std::size_t next = 0;
    for (int& slot : slots) {
      if (slot >= 0) continue;
      while (next < prev.size() && used.count(static_cast<int>(next))) ++next;
      if (next < prev.size()) {
        slot = static_cast<int>(next);
        used.insert(slot);
      }
    }
    b.order[r - 1] = slots;
  }
  return b;
}

// Draws rounds [first, last] of `b` for the positions of the last round in
// [from, to), with the winner after the last round where `winner`.
struct Tree {
  std::vector<std::string> lines;
  std::size_t nameWidth = 0;
};

Tree drawTree(const Tournament& t, const Bracket& b, std::size_t first, std::size_t last, std::size_t from, std::size_t to,
              bool winner, int lineWidth) {
  const std::size_t rounds = last - first + 1;
  // Positions of each round that belong to this part of the tree.
  std::vector<std::pair<std::size_t, std::size_t>> span(rounds);
  for (std::size_t k = 0; k < rounds; ++k) {
    const std::size_t factor = std::size_t{1} << (rounds - 1 - k);
    span[k] = {from * factor, to * factor};
  }
  // Text of each side: name and score.
  std::vector<std::size_t> scoreWidth(rounds, 0);
  struct SideText {
    std::string name, score;
  };
  std::vector<std::vector<std::pair<SideText, SideText>>> texts(rounds);
  for (std::size_t k = 0; k < rounds; ++k) {
    const std::size_t r = first + k;
    // The widths of the whole round, so that both halves align.
    for (std::size_t p = 0; p < b.order[r].size(); ++p) {
      const int i = b.order[r][p];
      std::pair<SideText, SideText> pair;
      if (i >= 0) {
        const KnockoutTie& tie = b.ties[r][static_cast<std::size_t>(i)];
        const auto [sa, sb] = sideScores(t, tie);
        pair = {{sideName(t, tie.first), sa}, {sideName(t, tie.second), sb}};
      }
      scoreWidth[k] = std::max({scoreWidth[k], pair.first.score.size(), pair.second.score.size()});
      if (p >= span[k].first && p < span[k].second) texts[k].push_back(pair);
    }
  }
  // Every column takes its names, a blank, its scores and the connector's three.
  int fixed = 0;
  for (std::size_t k = 0; k < rounds; ++k) fixed -= static_cast<int>(1 + scoreWidth[k] + 3);
  const int columns = static_cast<int>(rounds) + (winner ? 1 : 0);
  const std::size_t nameWidth = static_cast<std::size_t>(std::clamp((lineWidth + fixed) / columns, 6, 20));

  const std::size_t firstSlots = span[0].second - span[0].first;
  const std::size_t height = 4 * firstSlots - 1;
  std::vector<std::size_t> start(rounds + 1, 0);
  for (std::size_t k = 0; k < rounds; ++k) start[k + 1] = start[k] + nameWidth + 1 + scoreWidth[k] + 3;
  const std::size_t width = start[rounds] + (winner ? nameWidth : 0);
  std::vector<std::string> grid(height, std::string(width, ' '));
  auto put = [&](std::size_t row, std::size_t col, const std::string& s) {
    for (std::size_t c = 0; c < s.size() && col + c < width; ++c) grid[row][col + c] = s[c];
  };

  std::vector<std::size_t> centers;  // of the previous round's positions
  for (std::size_t k = 0; k < rounds; ++k) {
    std::vector<std::size_t> next;
    const std::size_t w = nameWidth + 1 + scoreWidth[k];
    const std::size_t x = start[k] + w;  // the connector's horizontal
    for (std::size_t p = 0; p < texts[k].size(); ++p) {
      const std::size_t a = k == 0 ? 4 * p : centers[2 * p];
      const std::size_t c = k == 0 ? 4 * p + 2 : centers[2 * p + 1];
      const std::size_t m = (a + c) / 2;
      const auto& [sa, sb] = texts[k][p];
      auto side = [&](const SideText& s) {
        return fixedWidth(s.name, nameWidth) + " " + std::string(scoreWidth[k] - s.score.size(), ' ') + s.score;
      };
      put(a, start[k], side(sa));
      put(c, start[k], side(sb));
      grid[a][x] = kHorizontal;
      grid[a][x + 1] = kDownLeft;
      grid[c][x] = kHorizontal;
      grid[c][x + 1] = kUpLeft;
      for (std::size_t row = a + 1; row < c; ++row) grid[row][x + 1] = kVertical;
      grid[m][x + 1] = kTee;
      grid[m][x + 2] = kHorizontal;
      next.push_back(m);
    }
    centers = next;
  }
  if (winner && !centers.empty()) {
    const int i = b.order[last][span[rounds - 1].first];
    if (i >= 0 && b.ties[last][static_cast<std::size_t>(i)].winner)
      put(centers[0], start[rounds], tournamentTeamName(t, b.ties[last][static_cast<std::size_t>(i)].winner).substr(0, nameWidth));
  }
  std::string heading(width, ' ');
  for (std::size_t k = 0; k < rounds; ++k) {
    const std::string name = t.stages[static_cast<std::size_t>(b.stages[first + k])].name;
    for (std::size_t c = 0; c < name.size() && start[k] + c < width && c + 1 < start[k + 1] - start[k]; ++c)
      heading[start[k] + c] = name[c];
  }
  std::vector<std::string> lines{heading};
  for (std::string& row : grid) {
    row.erase(row.find_last_not_of(' ') + 1);
    lines.push_back(std::move(row));
  }
  lines.front().erase(lines.front().find_last_not_of(' ') + 1);
  return {lines, nameWidth};
}

bool fits(const std::vector<std::string>& lines, int lineWidth) {
  return std::all_of(lines.begin(), lines.end(), [&](const std::string& l) { return static_cast<int>(l.size()) <= lineWidth; });
}

// The narrowest names a bracket shows before it is split in halves.
constexpr std::size_t kLeastName = 14;

// "1/8", "Finale", ...: a round in the fixture list, 9 wide at most.
std::string roundLabel(const Tournament& t, const TournamentMatch& m) {
  const Stage* s = t.stageAt(m.stage);
  if (!s) return "";
  if (s->kind == StageKind::LeaguePhase) return std::to_string(m.round) + ". Spt.";
  if (s->kind != StageKind::Knockout) {
    if (m.replay) return "Entsch.";
    // The final round of 1950 is one group without a name; cut it would read "Finalrund".
    if (m.group.empty()) return s->name == "Finalrunde" ? "Finalrd." : s->name.substr(0, 9);
    return ("Gruppe " + m.group).substr(0, 9);
  }
  static const std::map<std::string, std::string> shortNames{
      {"Sechzehntelfinale", "1/16"}, {"Achtelfinale", "1/8"}, {"Viertelfinale", "1/4"},   {"Halbfinale", "1/2"},
      {"Finale", "Finale"},          {"Spiel um Platz 3", "Platz 3"}, {"Play-offs", "PO"}};
  const auto found = shortNames.find(s->name);
  std::string label = found != shortNames.end() ? found->second : s->name.substr(0, 5);
  if (m.replay) label += " Wdh.";
  else if (s->legs == 2) label += m.round == 2 ? " R\x81" "ck" : " Hin";
  return label.substr(0, 9);
}

}  // namespace

std::string matchScoreText(const TournamentMatch& m) {
  if (m.status == MatchStatus::Cancelled) return "abgesagt";
  if (!m.score.fullTime) return "-:-";
  std::string s = scoreText(*m.score.fullTime);
  if (m.score.extraTime) s += " " + scoreText(*m.score.extraTime) + " n.V.";
  if (m.score.penalties) s += " " + scoreText(*m.score.penalties) + " i.E.";
  return s;
}

std::string withScore(const std::string& head, const std::string& score) {
  const std::size_t width = kLineScreenWidth;
  if (head.size() + score.size() <= width) return head + score;
  const std::size_t room = width > score.size() + 1 ? width - score.size() - 1 : 0;
  return fixedWidth(trimmed(head), room) + " " + score;
}

std::vector<std::string> tieLines(const Tournament& t, const KnockoutTie& tie) {
  std::vector<std::string> lines;
  if (tie.matches.empty()) return lines;
  const Stage* s = t.stageAt(tie.stage);
  const TournamentMatch& first = matchAt(t, tie.matches.front());
  if (s && s->legs == 2) {
    std::string head = sideName(t, tie.first) + " - " + sideName(t, tie.second);
    if (tie.aggregate) head += "   Gesamt " + scoreText(*tie.aggregate);
    if (tie.awayGoals) head += " (Ausw\x84rtstore " + scoreText(*tie.awayGoals) + ")";
    lines.push_back(head);
    for (int i : tie.matches) lines.push_back(matchLine(t, matchAt(t, i), "  "));
  } else {
    lines.push_back(matchLine(t, first, "Spiel " + std::to_string(first.number) + "  "));
    for (std::size_t k = 1; k < tie.matches.size(); ++k) lines.push_back(matchLine(t, matchAt(t, tie.matches[k]), "  "));
  }
  lines.push_back("  \xAF " + (tie.text.empty() ? std::string("offen") : tie.text));
  return lines;
}

std::vector<std::string> knockoutRoundLines(const Tournament& t, int stage) {
  std::vector<std::string> lines;
  const Stage* s = t.stageAt(stage);
  if (!s) return lines;
  lines.push_back(s->name);
  for (const KnockoutTie& tie : knockoutTies(t, stage)) {
    lines.push_back("");
    const auto part = tieLines(t, tie);
    lines.insert(lines.end(), part.begin(), part.end());
  }
  return lines;
}

std::vector<std::string> bracketLines(const Tournament& original, int lineWidth) {
  const Tournament t = withResolvedSides(original);
  const Bracket b = makeBracket(t);
  if (b.stages.empty()) return {};
  const std::size_t last = b.stages.size() - 1;
  const Tree whole = drawTree(t, b, 0, last, 0, 1, true, lineWidth);
  std::vector<std::string> lines;
  if (last < 2 || (fits(whole.lines, lineWidth) && whole.nameWidth >= kLeastName)) {
    lines = whole.lines;
  } else {
    // The upper and the lower half up to the semi-finals, then the final.
    for (std::size_t half = 0; half < 2; ++half) {
      if (half) lines.push_back("");
      const auto part = drawTree(t, b, 0, last - 1, half, half + 1, false, lineWidth).lines;
      lines.insert(lines.end(), part.begin(), part.end());
    }
    lines.push_back("");
    const Stage& final = t.stages[static_cast<std::size_t>(b.stages[last])];
    lines.push_back(final.name);
    for (const KnockoutTie& tie : b.ties[last]) {
      const auto part = tieLines(t, tie);
      lines.insert(lines.end(), part.begin(), part.end());
    }
  }
  for (std::size_t s = 0; s < t.stages.size(); ++s)
    if (t.stages[s].thirdPlace) {
      lines.push_back("");
      const auto part = knockoutRoundLines(t, static_cast<int>(s));
      lines.push_back(part.front());
      lines.insert(lines.end(), part.begin() + (part.size() > 1 ? 2 : 1), part.end());
    }
  return lines;
}

std::vector<std::string> fixtureLines(const Tournament& original) {
  const Tournament t = withResolvedSides(original);
  std::vector<int> order;
  for (std::size_t i = 0; i < t.matches.size(); ++i) order.push_back(static_cast<int>(i));
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return matchAt(t, a).number < matchAt(t, b).number; });
  std::vector<std::string> lines{"Nr. Datum      Runde     Heim             Gast             Ergebnis"};
  for (int i : order) {
    const TournamentMatch& m = matchAt(t, i);
    lines.push_back(withScore(rightAligned(std::to_string(m.number), 3) + " " + fixedWidth(m.date, 10) + " " +
                               fixedWidth(roundLabel(t, m), 9) + " " + fixedWidth(sideName(t, m.home), 16) + " " +
                               fixedWidth(sideName(t, m.guest), 16) + " ",
                              matchScoreText(m)));
  }
  return lines;
}

}  // namespace tabulon
