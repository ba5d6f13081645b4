#include "season/tournament_entry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "framework/field_screen.h"
#include "framework/input.h"
#include "framework/menus.h"
#include "framework/output_screen.h"
#include "framework/padding.h"
#include "framework/screen.h"
#include "framework/unsaved_entries.h"
#include "platform/cp437.h"
#include "season/knockout_lines.h"
#include "season/tournament_entry_form.h"
#include "season/tournament_format.h"
#include "season/tournament_rounds.h"
#include "season/tournament_text.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr int kTitleRow = 3, kHeadingRow = 4, kFirstLineRow = 5, kHintRow = 23, kBarRow = 25;
constexpr int kMarkerColumn = 3, kLineColumn = 4;
constexpr int kMostLines = kHintRow - kFirstLineRow;
// The home goal field of each part; its label stands above it.
constexpr std::array<int, 3> kPartColumns{51, 60, 69};
constexpr std::array<const char*, 3> kPartLabels{"90 Min.", "n.V.", "i.E."};

constexpr std::array<MenuItem, 7> kBar{{
    {" Speichern ", 'S', ""},
    {" Löschen ", 'L', ""},
    {" n.V. ", 'V', ""},
    {" i.E. ", 'E', ""},
    {" Runde ", 'T', ""},
    {" Menü ", 'M', ""},
    {" Tore ", 'O', ""},
}};
constexpr std::array<int, 7> kBarColumns{2, 14, 24, 31, 38, 46, 53};
// Without the goals' screen the bar ends before " Tore ".
std::span<const MenuItem> barItems(bool scorers) { return std::span(kBar).first(scorers ? 7 : 6); }

// A left click on a goal field; the target is in EntryScreen::clicked.
const Key kFieldClick = extendedKey('\xF2');

struct EntryScreen {
  TournamentSession& s;
  TournamentEntryOptions options;
  TournamentEntryForm form;
  // The tournament with the sides the results decide: what the screen shows, types
  // and checks (a match whose sides only its placeholders name takes its result).
  Tournament resolved;
  int colourMode = 1;
  int first = 0;  // the first match shown, for a round of more matches than rows
  struct Target {
    int match;
    ScorePart part;
    GoalField field;
  };
  std::optional<Target> clicked{};

  Context& ctx() const { return s.ctx; }
  const Tournament& t() const { return resolved; }
  int count() const { return static_cast<int>(form.matches.size()); }
};

void scrollToCursor(EntryScreen& e) {
  if (e.form.current < e.first) e.first = e.form.current;
  if (e.form.current >= e.first + kMostLines) e.first = e.form.current - kMostLines + 1;
}

void drawMatch(EntryScreen& e, int i) {
  Context& ctx = e.ctx();
  Console& con = ctx.console();
  const int row = kFirstLineRow + i - e.first;
  const EntryMatch& m = e.form.matches[static_cast<std::size_t>(i)];
  const std::uint8_t grey = makeAttr(0, 7);
  const std::uint8_t attr = makeAttr(0, e.colourMode == 2 && i % 2 == 0 ? 3 : 7);
  const bool current = i == e.form.current;
  con.fill(row, 2, 78, ' ', grey);
  con.setCell(row, kMarkerColumn, {static_cast<std::uint8_t>(current ? '\x10' : ' '), grey});
  const std::string line = " " + fixedWidth(sideLabel(e.resolved, m.match, true), 20) + " - " +
                           fixedWidth(sideLabel(e.resolved, m.match, false), 20) + " ";
  con.print(row, kLineColumn, line, attr);
  for (ScorePart p : shownParts(e.t(), m)) {
    const auto k = static_cast<std::size_t>(p);
    const std::optional<GoalField> focused = current && e.form.part == p ? std::optional(e.form.field) : std::nullopt;
    drawGoalFields(con, row, kPartColumns[k], m.parts[k], focused, e.form.fresh, makeAttr(15, (attr >> 4) & 7), attr);
  }
}

void drawMatches(EntryScreen& e) {
  Console& con = e.ctx().console();
  scrollToCursor(e);
  // The labels of extra time and penalties where a match of the round shows them.
  for (ScorePart p : {ScorePart::FullTime, ScorePart::ExtraTime, ScorePart::Penalties}) {
    const auto k = static_cast<std::size_t>(p);
    const bool shown = std::any_of(e.form.matches.begin(), e.form.matches.end(), [&](const EntryMatch& m) {
      const auto parts = shownParts(e.t(), m);
      return std::find(parts.begin(), parts.end(), p) != parts.end();
    });
    const int col = kPartColumns[k] - (p == ScorePart::FullTime ? 1 : 0);
    con.print(kHeadingRow, col, shown ? std::string(kPartLabels[k]) : std::string(std::strlen(kPartLabels[k]), ' '),
              makeAttr(15, 7));
  }
  for (int i = e.first; i < e.count() && i < e.first + kMostLines; ++i) drawMatch(e, i);
}

void drawScreen(EntryScreen& e) {
  Context& ctx = e.ctx();
  Console& con = ctx.console();
  const std::uint8_t text = makeAttr(0, 7);
  drawOutputFrame(ctx);
  con.print(kTitleRow, kLineColumn + 1, e.t().title, text);
  con.print(kHeadingRow, kLineColumn + 1, e.form.round.heading, makeAttr(15, 7));
  drawMatches(e);
  if (e.count() > kMostLines) con.print(2, 58, " \x18 \x19 weitere Spiele ", makeAttr(4, 7));
  con.print(kHintRow, kLineColumn,
            " Enter Tab : - n\x84" "chstes Feld   \x18 \x19 Spiel   V n.V.   E i.E.   Esc zur\x81" "ck",
            text);
  drawHotkeyBar(ctx, kBarRow, barItems(e.options.scorers), kBarColumns);
}

Key mapClick(EntryScreen& e) {
  Context& ctx = e.ctx();
  const int row = ctx.mouse.row, col = ctx.mouse.col;
  if (row == kBarRow) return hotkeyBarClick(ctx, kBarRow, barItems(e.options.scorers), kBarColumns);
  const int i = e.first + row - kFirstLineRow;
  if (row < kFirstLineRow || row >= kFirstLineRow + kMostLines || i >= e.count()) return {};
  for (ScorePart p : shownParts(e.t(), e.form.matches[static_cast<std::size_t>(i)])) {
    const int home = kPartColumns[static_cast<std::size_t>(p)];
    if (col == home || col == home + 1) e.clicked = EntryScreen::Target{i, p, GoalField::Home};
    else if (col == home + 3 || col == home + 4) e.clicked = EntryScreen::Target{i, p, GoalField::Guest};
  }
  return e.clicked ? kFieldClick : Key{};
}

std::string matchName(const EntryScreen& e, int i) {
  const int index = e.form.matches[static_cast<std::size_t>(i)].match;
  return sideLabel(e.resolved, index, true) + " - " + sideLabel(e.resolved, index, false);
}

// Writes the round into the tournament file. False, with the screen and the typed
// results as they were, when a score is half typed, when the rules refuse one, when
// another program changed this round in the file since it was read, or when the
// write fails.
bool save(EntryScreen& e) {
  Context& ctx = e.ctx();
  TournamentEntryForm& form = e.form;
  if (const auto half = firstHalfTyped(form)) {
    form.current = half->first;
    form.part = half->second;
    const GoalFields& f = form.matches[static_cast<std::size_t>(half->first)].parts[static_cast<std::size_t>(half->second)];
    form.field = f.homeGoals.empty() ? GoalField::Home : GoalField::Guest;
    form.fresh = true;
    drawMatches(e);
    showMessage(ctx, {"Das Ergebnis ist unvollständig: bitte beide"_cp, "Tore eingeben oder das Spiel löschen (L)."_cp,
                      "Taste ..."},
                true);
    return false;
  }
  if (!hasChanges(form)) {
    showMessage(ctx, {"Es wurde kein Ergebnis geändert."_cp, "Die Turnierdatei bleibt, wie sie ist.", "Taste ..."}, false);
    return false;
  }
  if (const auto refusal = entryRefusal(e.t(), form)) {
    form.current = refusal->index;
    form.fresh = true;
    drawMatches(e);
    showMessage(ctx, {matchName(e, refusal->index) + ":", refusal->text + ".", "Nichts gespeichert. Taste ..."}, true);
    return false;
  }
  const SaveOutcome saved = saveTournamentChange(e.s, [&form](Tournament& t) {
    // The form holds the sides as the results decide them.
    t = withResolvedSides(t);
    if (!applyEntryForm(form, t)) return false;
    // The sides that the results now decide are filled in.
    t = withResolvedSides(t);
    return true;
  });
  if (saved == SaveOutcome::Refused) {
    drawScreen(e);
    return false;
  }
  // Nothing is unsaved any more, also for a Ctrl+C while the message stands.
  const int current = form.current;
  const TournamentRound round = form.round;
  e.resolved = withResolvedSides(e.s.tournament);
  form = tournamentEntryForm(e.t(), round);
  form.current = std::min(current, std::max(0, e.count() - 1));
  const std::string where = "DATEN/" + e.t().fileName;
  if (saved == SaveOutcome::Merged)
    showMessage(ctx,
                {"Die Ergebnisse sind in " + where, "gespeichert, zu dem, was ein anderes Programm inzwischen",
                 "in die Datei geschrieben hat. Taste ..."},
                false);
  else
    showMessage(ctx, {"Die Ergebnisse (" + round.heading + ")", "sind in " + where + " gespeichert.", "Taste ..."},
                false);
  return true;
}

// The goals of one match: a line per goal of each side, home on the left, guest on the
// right (minute, player, kind); S's keys of fields on lines. What is typed stays in
// the form and is saved with the round.
constexpr std::array<MenuItem, 2> kGoalsBar{{
    {" Zurück ", 'Z', ""},
    {" Löschen ", 'L', ""},
}};
constexpr std::array<int, 2> kGoalsBarColumns{2, 11};
constexpr int kGoalsFirstRow = 7, kGoalsLastRow = 22;
constexpr std::array<int, 2> kSideColumns{4, 42};
constexpr int kNameOffset = 6, kKindOffset = 32;

bool minuteCharacter(std::uint8_t c) { return (c >= '0' && c <= '9') || c == '+'; }
bool nameCharacter(std::uint8_t c) { return c != '"'; }
bool kindCharacter(std::uint8_t c) { return c == 'E' || c == 'e' || c == 'T' || c == 't' || c == ' '; }

class GoalsScreen final : public FieldScreen<bool> {
 public:
  GoalsScreen(EntryScreen& e, int index)
      : FieldScreen(e.ctx(), kGoalsBar, kGoalsBarColumns),
        e_(e),
        index_(index),
        m_(e.form.matches[static_cast<std::size_t>(index)]) {
    const std::array<int, 2> goals = sideGoals(m_);
    // A line per goal; lines typed beyond the goals stay (the save refuses them). The
    // screen shows the first lines of a side that scored more than it holds.
    for (std::size_t side = 0; side < 2; ++side)
      if (m_.scorers[side].size() < static_cast<std::size_t>(goals[side]))
        m_.scorers[side].resize(static_cast<std::size_t>(goals[side]));
  }

 protected:
  ScorerLine& lineOf(int i) const {
    const GridField& f = fields_[static_cast<std::size_t>(i)];
    return m_.scorers[static_cast<std::size_t>(f.column / 3)][static_cast<std::size_t>(f.line)];
  }

  void draw() override {
    Context& ctx = ctx_;
    Console& con = ctx.console();
    drawFieldFrame(ctx, true);
    const std::uint8_t text = makeAttr(0, 7), white = makeAttr(15, 7);
    const MatchScore typed = enteredScore(m_);
    TournamentMatch shown = e_.t().matches[static_cast<std::size_t>(m_.match)];
    shown.score = typed;
    con.print(3, 4, "Tore   " + matchName(e_, index_) + "  " + matchScoreText(shown), text);
    fields_.clear();
    for (int side = 0; side < 2; ++side) {
      const int col = kSideColumns[static_cast<std::size_t>(side)];
      con.print(5, col, fixedWidth(sideLabel(e_.resolved, m_.match, side == 0), 34), white);
      con.print(6, col, "Min.  Torsch\x81tze                Art", text);
      const auto& lines = m_.scorers[static_cast<std::size_t>(side)];
      if (lines.empty()) con.print(kGoalsFirstRow, col, "kein Tor", text);
      for (int l = 0; l < static_cast<int>(lines.size()) && kGoalsFirstRow + l <= kGoalsLastRow; ++l) {
        const int row = kGoalsFirstRow + l;
        fields_.push_back({row, col, static_cast<int>(kScorerMinuteWidth), l, side * 3, FieldKind::Text, minuteCharacter});
        fields_.push_back({row, col + kNameOffset, 25, l, side * 3 + 1, FieldKind::Text, nameCharacter});
        fields_.push_back({row, col + kKindOffset, 1, l, side * 3 + 2, FieldKind::Text, kindCharacter});
      }
    }
    con.print(23, 4, "Art: E Elfmeter, T Eigentor (der Spieler der anderen Mannschaft)", text);
  }

  std::string fieldText(int i) const override {
    const ScorerLine& l = lineOf(i);
    switch (fields_[static_cast<std::size_t>(i)].column % 3) {
      case 0: return l.minute;
      case 1: return l.name;
      default: return l.kind == GoalKind::Penalty ? "E" : l.kind == GoalKind::OwnGoal ? "T" : "";
    }
  }

  std::string check(int i, const std::string& text) const override {
    if (fields_[static_cast<std::size_t>(i)].column % 3 != 0 || text.empty() || validMinute(text)) return "";
    return "Die Minute ist 1 bis 130, die Nachspielzeit mit +: 45+2.";
  }

  void commit(int i, const std::string& text) override {
    ScorerLine& l = lineOf(i);
    const std::string t = trimmed(text);
    switch (fields_[static_cast<std::size_t>(i)].column % 3) {
      case 0: l.minute = t; break;
      case 1: l.name = t; break;
      default: {
        const char c = t.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
        l.kind = c == 'E' ? GoalKind::Penalty : c == 'T' ? GoalKind::OwnGoal : GoalKind::Normal;
      }
    }
  }

  std::optional<bool> command(int item) override {
    if (item == 1) return true;
    if (fields_.empty()) {
      warningBeep(ctx_);
      return std::nullopt;
    }
    lineOf(focus_) = {};
    return std::nullopt;
  }
  std::optional<bool> escape() override { return true; }

 private:
  EntryScreen& e_;
  int index_;  // of the match in the form
  EntryMatch& m_;
};

// " Tore ": the goals' screen of the match with the cursor, once its score is typed.
void editGoals(EntryScreen& e) {
  Context& ctx = e.ctx();
  EntryMatch& m = e.form.matches[static_cast<std::size_t>(e.form.current)];
  if (m.parts[0].locked) {
    warningBeep(ctx);
    return;
  }
  const std::array<int, 2> goals = sideGoals(m);
  const bool typed = !firstHalfTyped(e.form) && enteredScore(m).fullTime;
  if (!typed || (goals[0] + goals[1] == 0 && m.scorers[0].empty() && m.scorers[1].empty())) {
    warningBeep(ctx);
    showMessage(ctx,
                typed ? std::array<std::string, 3>{"Das Spiel endete torlos:", "es hat keine Torsch\x81tzen.", "Taste ..."}
                      : std::array<std::string, 3>{"Erst das Ergebnis eingeben,", "dann die Torsch\x81tzen.", "Taste ..."},
                false);
    return;
  }
  GoalsScreen(e, e.form.current).run();
  // Lines left empty are no goals.
  for (auto& side : m.scorers)
    side.erase(std::remove_if(side.begin(), side.end(), [](const ScorerLine& l) { return l.empty(); }), side.end());
}

bool mayLeave(EntryScreen& e) { return mayLeaveScreen(e.ctx(), hasChanges(e.form), [&e] { return save(e); }); }

enum class EntryExit { Chooser, Menu };

// The entry of one round until the user leaves it; after a save the chooser follows.
EntryExit enterRound(TournamentSession& s, const TournamentRound& round, const TournamentEntryOptions& options) {
  Context& ctx = s.ctx;
  const Tournament resolved = withResolvedSides(s.tournament);
  EntryScreen e{s, options, tournamentEntryForm(resolved, round), resolved, configuredColourMode(ctx)};
  UnsavedEntries unsaved(ctx, {.pending = [&e] { return hasChanges(e.form); },
                               .save = [&e] {
                                 if (!save(e)) throw SaveRefused{};
                               }});
  drawScreen(e);
  for (;;) {
    drawMatches(e);
    e.clicked.reset();
    const Key key = standardKeyRead(ctx, [&e](Context&) { return mapClick(e); });
    if (key == kHilfe) continue;
    if (key == kFieldClick) {
      e.form.current = e.clicked->match;
      e.form.part = e.clicked->part;
      e.form.field = e.clicked->field;
      e.form.fresh = true;
      continue;
    }
    const FormKey used = handleEntryKey(e.t(), e.form, key);
    if (used == FormKey::Taken) continue;
    if (used == FormKey::Refused) {
      warningBeep(ctx);
      continue;
    }
    if (used == FormKey::Locked) {
      const TournamentMatch& m = s.tournament.matches[static_cast<std::size_t>(e.form.matches[static_cast<std::size_t>(e.form.current)].match)];
      warningBeep(ctx);
      showMessage(ctx,
                  m.status == MatchStatus::Cancelled
                      ? std::array<std::string, 3>{"Das Spiel ist abgesagt:", "es nimmt kein Ergebnis auf.", "Taste ..."}
                  // A side its placeholder names waits for the results before it.
                  : !m.home.placeholder.empty() || !m.guest.placeholder.empty()
                      ? std::array<std::string, 3>{"Die Paarung steht noch nicht fest:",
                                                   "erst die Ergebnisse, die sie entscheiden.", "Taste ..."}
                      : std::array<std::string, 3>{"Die Paarung steht noch nicht fest:",
                                                   "erst die Auslosung unter K.-o.-Runde.", "Taste ..."},
                  false);
      continue;
    }
    const char letter = hotkeyLetter(key);
    if (letter == 'S') {
      if (save(e)) return EntryExit::Chooser;
    } else if (letter == 'L') {
      if (!clearCurrentMatch(e.form)) warningBeep(ctx);
    } else if (letter == 'O' && options.scorers) {
      editGoals(e);
      drawScreen(e);
    } else if (letter == 'V' || letter == 'E') {
      if (!openPart(e.form, letter == 'V' ? ScorePart::ExtraTime : ScorePart::Penalties)) warningBeep(ctx);
    } else if (letter == 'T' || key == keys::kEsc) {
      if (mayLeave(e)) return EntryExit::Chooser;
    } else if (letter == 'M') {
      if (mayLeave(e)) return EntryExit::Menu;
    } else {
      warningBeep(ctx);
    }
  }
}

// The chooser of the labels of `choices` under `question`: the entry chosen, 0 after Esc.
template <typename Entry>
int chooseEntry(TournamentSession& s, const std::array<const char*, 4>& question, const std::vector<Entry>& choices,
                int preselected) {
  std::vector<std::string> entries;
  for (const Entry& c : choices) entries.push_back(fixedWidth(c.label, kRoundLabelWidth));
  s.ctx.block.helpTopic = s.helpTopic;
  return chooseOutputEntry(s.ctx, question, std::move(entries),
                           std::clamp(preselected, 1, std::max<int>(1, static_cast<int>(choices.size()))));
}

int chooseRound(TournamentSession& s, const std::vector<TournamentRound>& rounds, int preselected) {
  return chooseEntry(s, {" Bitte wählen Sie den", " Spieltag oder die", " Runde für die Ein-", " gabe der Ergebnisse."},
                     rounds, preselected);
}

void noMatches(TournamentSession& s) {
  warningBeep(s.ctx);
  showMessage(s.ctx, {"Die Turnierdatei hat noch keine Spiele.", "", "Taste ..."}, false);
}

// The entry of every round together (all groups' match day at once).
void enterByRound(TournamentSession& s, const TournamentEntryOptions& options) {
  int chosen = 0;
  for (;;) {
    const std::vector<TournamentRound> rounds = tournamentRounds(s.tournament);
    if (rounds.empty()) return noMatches(s);
    const int open = roundToOpen(withResolvedSides(s.tournament), rounds) + 1;
    chosen = chooseRound(s, rounds, chosen == 0 ? open : chosen);
    if (chosen == 0) return;
    const TournamentRound round = rounds[static_cast<std::size_t>(chosen - 1)];
    const Tournament was = s.tournament;
    if (enterRound(s, round, options) == EntryExit::Menu) return;
    // After a save the chooser stands on the next round still to play.
    if (s.tournament != was) chosen = roundToOpen(withResolvedSides(s.tournament), tournamentRounds(s.tournament)) + 1;
  }
}

// A group's match days until Esc there (false) or " Menü " (true).
bool enterGroup(TournamentSession& s, const EntryChoice& group, const TournamentEntryOptions& options) {
  int chosen = 0;
  for (;;) {
    const std::vector<TournamentRound> rounds = groupRounds(s.tournament, group.stage, group.group);
    if (rounds.empty()) return false;
    if (chosen == 0) chosen = roundToOpen(withResolvedSides(s.tournament), rounds) + 1;
    chosen = chooseRound(s, rounds, chosen);
    if (chosen == 0) return false;
    const Tournament was = s.tournament;
    if (enterRound(s, rounds[static_cast<std::size_t>(chosen - 1)], options) == EntryExit::Menu) return true;
    // After a save: the group's next match day still to play.
    if (s.tournament != was) chosen = 0;
  }
}

// The groups and the knockout rounds; a group leads on to its match days.
void enterByGroup(TournamentSession& s, const TournamentEntryOptions& options) {
  int chosen = 0;
  for (;;) {
    const std::vector<EntryChoice> choices = entryChoices(s.tournament);
    if (choices.empty()) return noMatches(s);
    if (chosen == 0) chosen = entryChoiceToOpen(withResolvedSides(s.tournament), choices) + 1;
    chosen = chooseEntry(s, {" Bitte wählen Sie die", " Gruppe oder die Runde", " für die Eingabe der", " Ergebnisse."},
                         choices, chosen);
    if (chosen == 0) return;
    const EntryChoice choice = choices[static_cast<std::size_t>(chosen - 1)];
    const Tournament was = s.tournament;
    if (choice.isGroup ? enterGroup(s, choice, options) : enterRound(s, choice.round, options) == EntryExit::Menu) return;
    // After a save the chooser stands on what is still to play.
    if (s.tournament != was) chosen = 0;
  }
}

}  // namespace

void enterTournamentResults(TournamentSession& s, const TournamentEntryOptions& options) {
  if (options.byGroup) enterByGroup(s, options);
  else enterByRound(s, options);
}

}  // namespace tabulon
