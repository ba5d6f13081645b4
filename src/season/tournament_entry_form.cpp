#include "season/tournament_entry_form.h"

#include <algorithm>
#include <cstdint>

#include "season/knockout_ties.h"
#include "season/tournament_file.h"

namespace tabulon {

namespace {

constexpr std::array<ScorePart, 3> kParts{ScorePart::FullTime, ScorePart::ExtraTime, ScorePart::Penalties};

std::size_t at(ScorePart p) { return static_cast<std::size_t>(p); }

void startFrom(GoalFields& f, const std::optional<GoalPair>& g) {
  if (g) {
    f.startHome = std::to_string(g->home);
    f.startGuest = std::to_string(g->guest);
  }
  f.homeGoals = f.startHome;
  f.guestGoals = f.startGuest;
}

std::optional<GoalPair> pairOf(const GoalFields& f) {
  if (f.homeGoals.empty() || f.guestGoals.empty()) return std::nullopt;
  return GoalPair{std::stoi(f.homeGoals), std::stoi(f.guestGoals)};
}

std::vector<std::pair<int, ScorePart>> shownFields(const Tournament& t, const TournamentEntryForm& form) {
  std::vector<std::pair<int, ScorePart>> out;
  for (std::size_t i = 0; i < form.matches.size(); ++i)
    for (ScorePart p : shownParts(t, form.matches[i])) out.emplace_back(static_cast<int>(i), p);
  return out;
}

// The minute as a number to sort by: 45+2 after 45 and before 46; 0 for none.
int minuteOrder(const std::string& minute) {
  if (minute.empty() || !isGoalMinute(minute)) return 0;
  const std::size_t plus = minute.find('+');
  return std::stoi(minute.substr(0, plus)) * 100 + (plus == std::string::npos ? 0 : std::stoi(minute.substr(plus + 1)));
}

std::vector<ScorerLine> trimmedLines(const std::vector<ScorerLine>& lines) {
  std::vector<ScorerLine> out;
  for (const ScorerLine& l : lines)
    if (!l.empty()) out.push_back(l);
  return out;
}

std::string sideWord(int side) { return side == 0 ? "die Heimmannschaft" : "die Gastmannschaft"; }

bool scorersEdited(const EntryMatch& m) {
  return trimmedLines(m.scorers[0]) != trimmedLines(m.scorersStart[0]) ||
         trimmedLines(m.scorers[1]) != trimmedLines(m.scorersStart[1]);
}

}  // namespace

bool EntryMatch::edited() const {
  return std::any_of(parts.begin(), parts.end(), [](const GoalFields& f) { return f.typedOver(); }) ||
         scorersEdited(*this);
}

bool validMinute(const std::string& minute) {
  const int order = minuteOrder(minute);
  if (order < 100 || order / 100 > 130) return false;
  return minute.find('+') == std::string::npos || (order % 100 >= 1 && order % 100 <= 30);
}

std::vector<Scorer> enteredScorers(const EntryMatch& m) {
  std::vector<Scorer> out;
  for (int side = 0; side < 2; ++side)
    for (const ScorerLine& l : m.scorers[static_cast<std::size_t>(side)])
      if (!l.empty())
        out.push_back({side == 0, l.name, l.minute, l.kind == GoalKind::Penalty, l.kind == GoalKind::OwnGoal});
  // Goals without a minute where they were typed: after the others of their side.
  std::stable_sort(out.begin(), out.end(), [](const Scorer& a, const Scorer& b) {
    const int x = minuteOrder(a.minute), y = minuteOrder(b.minute);
    return (x == 0 ? INT32_MAX : x) < (y == 0 ? INT32_MAX : y);
  });
  return out;
}

std::array<int, 2> sideGoals(const EntryMatch& m) {
  const MatchScore score = enteredScore(m);
  const std::optional<GoalPair>& g = score.extraTime ? score.extraTime : score.fullTime;
  if (!g) return {0, 0};
  return {g->home, g->guest};
}

TournamentEntryForm tournamentEntryForm(const Tournament& t, const TournamentRound& round) {
  TournamentEntryForm form;
  form.round = round;
  int firstOpen = -1;
  for (int i : roundMatches(t, round)) {
    const TournamentMatch& m = t.matches[static_cast<std::size_t>(i)];
    EntryMatch e;
    e.match = i;
    e.home = m.home;
    e.guest = m.guest;
    e.asRead = m.score;
    startFrom(e.parts[at(ScorePart::FullTime)], m.score.fullTime);
    startFrom(e.parts[at(ScorePart::ExtraTime)], m.score.extraTime);
    startFrom(e.parts[at(ScorePart::Penalties)], m.score.penalties);
    for (const Scorer& sc : m.scorers)
      e.scorers[sc.forHome ? 0 : 1].push_back(
          {sc.minute, sc.name, sc.penalty ? GoalKind::Penalty : sc.ownGoal ? GoalKind::OwnGoal : GoalKind::Normal});
    e.scorersStart = e.scorers;
    e.scorersAsRead = m.scorers;
    const bool locked = !t.hasTeam(m.home.team) || !t.hasTeam(m.guest.team) || m.status == MatchStatus::Cancelled;
    for (GoalFields& f : e.parts) f.locked = locked;
    if (firstOpen < 0 && !locked && !m.score.fullTime) firstOpen = static_cast<int>(form.matches.size());
    form.matches.push_back(std::move(e));
  }
  form.current = std::max(firstOpen, 0);
  return form;
}

MatchScore enteredScore(const EntryMatch& m) {
  return {pairOf(m.parts[at(ScorePart::FullTime)]), pairOf(m.parts[at(ScorePart::ExtraTime)]),
          pairOf(m.parts[at(ScorePart::Penalties)])};
}

std::vector<ScorePart> shownParts(const Tournament& t, const EntryMatch& m) {
  const ScoreFields needed = scoreFields(t, m.match, enteredScore(m));
  std::vector<ScorePart> out{ScorePart::FullTime};
  for (ScorePart p : {ScorePart::ExtraTime, ScorePart::Penalties}) {
    const GoalFields& f = m.parts[at(p)];
    const bool need = p == ScorePart::ExtraTime ? needed.extraTime : needed.penalties;
    if (need || m.opened[at(p)] || !f.homeGoals.empty() || !f.guestGoals.empty()) out.push_back(p);
  }
  return out;
}

FormKey handleEntryKey(const Tournament& t, TournamentEntryForm& form, const Key& key) {
  if (form.matches.empty()) return FormKey::NotMine;
  const int last = static_cast<int>(form.matches.size()) - 1;
  if (key == keys::kUp || key == keys::kDown) {
    const int to = form.current + (key == keys::kUp ? -1 : 1);
    if (to < 0 || to > last) return FormKey::Refused;
    form.current = to;
    const auto parts = shownParts(t, form.matches[static_cast<std::size_t>(to)]);
    if (std::find(parts.begin(), parts.end(), form.part) == parts.end()) form.part = ScorePart::FullTime;
    form.fresh = true;
    return FormKey::Taken;
  }
  if (key == keys::kHome || key == keys::kEnd) {
    form.current = key == keys::kHome ? 0 : last;
    form.part = ScorePart::FullTime;
    form.field = GoalField::Home;
    form.fresh = true;
    return FormKey::Taken;
  }
  const auto fields = shownFields(t, form);
  auto here = std::find(fields.begin(), fields.end(), std::pair{form.current, form.part});
  if (here == fields.end()) {
    form.part = ScorePart::FullTime;
    here = std::find(fields.begin(), fields.end(), std::pair{form.current, form.part});
  }
  GoalCursor cursor{static_cast<int>(here - fields.begin()), form.field, form.fresh};
  const FormKey used = handleGoalKey(cursor, static_cast<int>(fields.size()),
                                     [&](int k) -> GoalFields& {
                                       const auto& [match, part] = fields[static_cast<std::size_t>(k)];
                                       return form.matches[static_cast<std::size_t>(match)].parts[at(part)];
                                     },
                                     key);
  form.current = fields[static_cast<std::size_t>(cursor.current)].first;
  form.part = fields[static_cast<std::size_t>(cursor.current)].second;
  form.field = cursor.field;
  form.fresh = cursor.fresh;
  return used;
}

bool openPart(TournamentEntryForm& form, ScorePart part) {
  if (form.matches.empty()) return false;
  EntryMatch& m = form.matches[static_cast<std::size_t>(form.current)];
  if (m.parts[at(part)].locked) return false;
  m.opened[at(part)] = true;
  form.part = part;
  form.field = GoalField::Home;
  form.fresh = true;
  return true;
}

bool clearCurrentMatch(TournamentEntryForm& form) {
  if (form.matches.empty()) return false;
  EntryMatch& m = form.matches[static_cast<std::size_t>(form.current)];
  // A cancelled match or one whose sides are open: its goals in the file must stay.
  if (m.parts[0].locked) return false;
  GoalCursor cursor{form.current, form.field, form.fresh};
  for (GoalFields& f : m.parts) clearGoalLine(cursor, f);
  m.opened = {};
  m.scorers = {};
  form.part = ScorePart::FullTime;
  form.field = cursor.field;
  form.fresh = cursor.fresh;
  return true;
}

bool hasChanges(const TournamentEntryForm& form) {
  return std::any_of(form.matches.begin(), form.matches.end(), [](const EntryMatch& m) { return m.edited(); });
}

std::optional<std::pair<int, ScorePart>> firstHalfTyped(const TournamentEntryForm& form) {
  for (std::size_t i = 0; i < form.matches.size(); ++i)
    for (ScorePart p : kParts)
      if (form.matches[i].parts[at(p)].halfTyped()) return std::pair{static_cast<int>(i), p};
  return std::nullopt;
}

namespace {

std::optional<std::string> scorerRefusal(const EntryMatch& m) {
  const std::array<int, 2> goals = sideGoals(m);
  for (int side = 0; side < 2; ++side) {
    int named = 0;
    for (const ScorerLine& l : m.scorers[static_cast<std::size_t>(side)]) {
      if (l.empty()) continue;
      ++named;
      if (l.name.find_first_not_of(' ') == std::string::npos)
        return "beim Tor " + (l.minute.empty() ? std::string() : "in der " + l.minute + ". Minute ") +
               "fehlt der Torsch\x81tze";
      if (!l.minute.empty() && !validMinute(l.minute)) return "\"" + l.minute + "\" ist keine Spielminute";
    }
    if (named > goals[static_cast<std::size_t>(side)])
      return "mehr Torsch\x81tzen (" + std::to_string(named) + ") als Tore (" +
             std::to_string(goals[static_cast<std::size_t>(side)]) + ") f\x81r " + sideWord(side);
  }
  return std::nullopt;
}

}  // namespace

std::optional<EntryRefusal> entryRefusal(const Tournament& t, const TournamentEntryForm& form) {
  Tournament typed = t;
  for (const EntryMatch& m : form.matches)
    if (m.edited() && m.match >= 0 && m.match < static_cast<int>(typed.matches.size()))
      typed.matches[static_cast<std::size_t>(m.match)].score = enteredScore(m);
  for (std::size_t i = 0; i < form.matches.size(); ++i) {
    const EntryMatch& m = form.matches[i];
    if (!m.edited()) continue;
    if (const auto why = scoreRefusal(typed, m.match, enteredScore(m))) return EntryRefusal{static_cast<int>(i), *why};
    if (const auto why = scorerRefusal(m)) return EntryRefusal{static_cast<int>(i), *why};
  }
  return std::nullopt;
}

bool applyEntryForm(const TournamentEntryForm& form, Tournament& t) {
  for (const EntryMatch& m : form.matches) {
    if (m.match < 0 || m.match >= static_cast<int>(t.matches.size())) return false;
    const TournamentMatch& now = t.matches[static_cast<std::size_t>(m.match)];
    if (now.home != m.home || now.guest != m.guest || now.score != m.asRead || now.scorers != m.scorersAsRead) return false;
  }
  for (const EntryMatch& m : form.matches) {
    if (!m.edited()) continue;
    TournamentMatch& now = t.matches[static_cast<std::size_t>(m.match)];
    now.score = enteredScore(m);
    if (scorersEdited(m)) now.scorers = enteredScorers(m);
  }
  return true;
}

}  // namespace tabulon
