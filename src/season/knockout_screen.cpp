#include "season/knockout_screen.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "framework/input.h"
#include "framework/line_output.h"
#include "framework/line_screen.h"
#include "framework/menus.h"
#include "framework/output_screen.h"
#include "framework/print_job.h"
#include "framework/screen.h"
#include "framework/text_export.h"
#include "framework/text_window.h"
#include "platform/cp437.h"
#include "season/knockout_draw.h"
#include "season/knockout_lines.h"
#include "season/knockout_ties.h"
#include "season/tournament_format.h"
#include "season/tournament_rounds.h"
#include "season/tournament_text.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr int kTitleRow = 3, kFirstRow = 4, kLastRow = 23, kBarRow = 25;
constexpr int kShown = kLastRow - kFirstRow + 1;

constexpr std::array<MenuItem, 9> kRoundBar{{
    {" ◄ ", '\x11', ""},
    {" ► ", '\x10', ""},
    {" ↑ ", '\x18', ""},
    {" ↓ ", '\x19', ""},
    {" Baum ", 'B', ""},
    {" Auslosung ", 'A', ""},
    {" DRuck ", 'R', ""},
    {" Datei ", 'D', ""},
    {" Menü ", 'M', ""},
}};
// The bracket draws nothing; ◄ ► go to the half before or after, as Bild auf/ab.
constexpr std::array<MenuItem, 8> kBracketBar{{
    {" ◄ ", '\x11', ""},
    {" ► ", '\x10', ""},
    {" ↑ ", '\x18', ""},
    {" ↓ ", '\x19', ""},
    {" Runde ", 'K', ""},
    {" DRuck ", 'R', ""},
    {" Datei ", 'D', ""},
    {" Menü ", 'M', ""},
}};
constexpr std::array<int, 9> kBarColumns{2, 6, 10, 14, 18, 26, 38, 46, 54};
constexpr std::array<int, 8> kBracketColumns{2, 6, 10, 14, 18, 26, 34, 42};

std::vector<int> knockoutStages(const Tournament& t) {
  std::vector<int> out;
  for (std::size_t i = 0; i < t.stages.size(); ++i)
    if (t.stages[i].kind == StageKind::Knockout) out.push_back(static_cast<int>(i));
  return out;
}

struct KnockoutScreen {
  TournamentSession& s;
  std::vector<int> stages;
  std::size_t at = 0;  // index into stages
  bool bracket = false;
  int first = 0;  // the first line shown

  Context& ctx() const { return s.ctx; }
  const Tournament& t() const { return s.tournament; }
  int stage() const { return stages[at]; }
  std::vector<std::string> lines() const {
    return bracket ? bracketLines(t()) : knockoutRoundLines(withResolvedSides(t()), stage());
  }
  // Paper and file take 76 columns after the margin: a bracket the screen shows over
  // all 80 is drawn again for them.
  std::vector<std::string> outputLines(const std::vector<std::string>& shown) const {
    return bracket ? bracketLines(t(), kLineScreenWidth) : shown;
  }
};

void draw(KnockoutScreen& k, const std::vector<std::string>& lines) {
  Context& ctx = k.ctx();
  Console& con = ctx.console();
  drawOutputFrame(ctx);
  const std::uint8_t text = makeAttr(0, 7);
  std::size_t width = 0;
  for (const std::string& l : lines) width = std::max(width, l.size());
  // A bracket as wide as the screen takes it without the box, as T a table of 20.
  const int column = width > 76 ? 1 : width > 75 ? 3 : 4;
  if (column == 1)
    for (int row = 2; row <= 24; ++row) con.fill(row, 1, kCols, ' ', text);
  con.print(kTitleRow, 4, k.t().title, text);
  k.first = std::clamp(k.first, 0, std::max(0, static_cast<int>(lines.size()) - kShown));
  for (int i = 0; i < kShown && k.first + i < static_cast<int>(lines.size()); ++i)
    con.print(kFirstRow + i, column, lines[static_cast<std::size_t>(k.first + i)].substr(0, static_cast<std::size_t>(81 - column)),
              text);
  if (static_cast<int>(lines.size()) > kShown) {
    const std::string mark = " Zeilen " + std::to_string(k.first + 1) + "-" +
                             std::to_string(std::min<int>(k.first + kShown, static_cast<int>(lines.size()))) + " von " +
                             std::to_string(lines.size()) + " ";
    con.print(2, 78 - static_cast<int>(mark.size()), mark, makeAttr(4, 7));
  }
  if (k.bracket) drawHotkeyBar(ctx, kBarRow, kBracketBar, kBracketColumns);
  else drawHotkeyBar(ctx, kBarRow, kRoundBar, kBarColumns);
}

// Where a page up or down goes in the bracket: to the start of the block before or
// after (its halves stand between empty lines).
int pageTarget(const KnockoutScreen& k, const std::vector<std::string>& lines, bool down) {
  std::vector<int> starts{0};
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (lines[i - 1].empty() && !lines[i].empty()) starts.push_back(static_cast<int>(i));
  if (down) {
    for (int s : starts)
      if (s > k.first) return s;
    return static_cast<int>(lines.size());
  }
  int target = -1;
  for (int s : starts)
    if (s < k.first) target = s;
  return target;
}

// A team from `teams` for the draw, `question` its last two rows; 0 after Esc.
int chooseTeam(KnockoutScreen& k, const std::vector<int>& teams, const std::string& question3,
               const std::string& question4) {
  std::vector<std::string> entries;
  for (int team : teams) {
    std::string name = tournamentTeamName(k.t(), team);
    name.resize(20, ' ');
    entries.push_back(name);
  }
  // The chooser's rows hold 22 characters.
  auto row = [](const std::string& cp437Text) { return cp437::toUtf8(cp437Text.substr(0, 22)); };
  const std::string stage = row(" " + k.t().stages[static_cast<std::size_t>(k.stage())].name);
  const std::string third = row(question3), fourth = row(question4);
  const int chosen = chooseOutputEntry(k.ctx(), {" Auslosung:", stage.c_str(), third.c_str(), fourth.c_str()}, entries);
  return chosen == 0 ? 0 : teams[static_cast<std::size_t>(chosen - 1)];
}

int chooseHome(KnockoutScreen& k, const std::vector<int>& teams) {
  return chooseTeam(k, teams, " Wer spielt das erste", " Spiel zu Hause ?");
}

int chooseGuest(KnockoutScreen& k, const std::vector<int>& teams, int home) {
  return chooseTeam(k, teams, home > 0 ? " Der Gegner von" : " Der Gast im ersten",
                    home > 0 ? " " + tournamentTeamName(k.t(), home) : " Spiel ?");
}

void sayNothingToDraw(KnockoutScreen& k, bool open) {
  warningBeep(k.ctx());
  showMessage(k.ctx(),
              open ? std::array<std::string, 3>{"Die Gegner dieser Runde stehen noch", "nicht fest: erst die Runde davor.", "Taste ..."}
                   : std::array<std::string, 3>{"In dieser Runde ist nichts mehr", "auszulosen.", "Taste ..."},
              false);
}

// The draw of the round's next open tie, or of a new one.
void drawTie(KnockoutScreen& k) {
  Context& ctx = k.ctx();
  const int stage = k.stage();
  const int match = firstOpenDrawMatch(k.t(), stage);
  TournamentChange change;
  if (match >= 0) {
    const Tournament resolved = withResolvedSides(k.t());
    const TournamentMatch& m = resolved.matches[static_cast<std::size_t>(match)];
    int home = m.home.team > 0 ? 0 : -1, guest = m.guest.team > 0 ? 0 : -1;
    if (home < 0) {
      const auto teams = sideDrawCandidates(k.t(), match, true);
      if (teams.empty()) return sayNothingToDraw(k, true);
      if ((home = chooseHome(k, teams)) == 0) return;
    }
    if (guest < 0) {
      auto teams = sideDrawCandidates(k.t(), match, false);
      std::erase(teams, home);
      if (teams.empty()) return sayNothingToDraw(k, true);
      if ((guest = chooseGuest(k, teams, home > 0 ? home : m.home.team)) == 0) return;
    }
    change = [match, home, guest](Tournament& t) {
      return (home == 0 || drawSide(t, match, true, home)) && (guest == 0 || drawSide(t, match, false, guest));
    };
  } else {
    std::vector<int> teams = drawCandidates(k.t(), stage);
    if (teams.size() < 2) return sayNothingToDraw(k, false);
    const int first = chooseHome(k, teams);
    if (first == 0) return;
    std::erase(teams, first);
    const int second = chooseGuest(k, teams, first);
    if (second == 0) return;
    change = [stage, first, second](Tournament& t) { return addDrawnTie(t, stage, first, second); };
  }
  if (saveTournamentChange(k.s, change) == SaveOutcome::Refused) return;
  showMessage(ctx, {"Die Auslosung ist in DATEN/" + k.t().fileName, "gespeichert.", "Taste ..."}, false);
}

// The round's screen or the bracket until Esc or " Menü " (true).
bool showRound(KnockoutScreen& k) {
  Context& ctx = k.ctx();
  for (;;) {
    const std::vector<std::string> lines = k.lines();
    draw(k, lines);
    const bool bracket = k.bracket;
    const Key key = standardKeyRead(ctx, [bracket](Context& c) {
      return bracket ? hotkeyBarClick(c, kBarRow, kBracketBar, kBracketColumns)
                     : hotkeyBarClick(c, kBarRow, kRoundBar, kBarColumns);
    });
    if (key == kHilfe) continue;
    const char letter = key.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))) : 0;
    const int last = std::max(0, static_cast<int>(lines.size()) - kShown);
    if (key == keys::kEsc) return false;
    if (letter == 'M') return true;
    std::optional<int> to;
    // The bracket pages by its halves.
    const bool halfBefore = key == keys::kPgUp || key == keys::kLeft || letter == '\x11';
    const bool halfAfter = key == keys::kPgDn || key == keys::kRight || letter == '\x10';
    if (k.bracket && halfBefore) to = k.first == 0 ? -1 : std::max(0, pageTarget(k, lines, false));
    else if (k.bracket && halfAfter) to = k.first == last ? last + 1 : std::min(last, pageTarget(k, lines, true));
    else to = scrolledFirst(key, k.first, last, kShown);
    if (to) {
      if (*to < 0 || *to > last) warningBeep(ctx);
      else k.first = *to;
      continue;
    }
    if (key == keys::kLeft || key == keys::kRight || letter == '\x11' || letter == '\x10') {
      const bool next = key == keys::kRight || letter == '\x10';
      if (next ? k.at + 1 >= k.stages.size() : k.at == 0) {
        warningBeep(ctx);
      } else {
        k.at += next ? 1 : -1;
        k.first = 0;
      }
    } else if (letter == 'B' || letter == 'K') {
      if ((letter == 'B') == k.bracket) {
        warningBeep(ctx);
      } else {
        k.bracket = letter == 'B';
        k.first = 0;
      }
    } else if (letter == 'A' && !k.bracket) {
      drawTie(k);
    } else if (letter == 'R') {
      // A tie, a half of the bracket: a paragraph that a page does not split.
      const std::vector<std::string> out = titledLines(k.t(), k.outputLines(lines));
      printLines(ctx, k.s.printTitle + (k.bracket ? " Turnierbaum" : " K.-o.-Runde"), out, paragraphStarts(out));
    } else if (letter == 'D') {
      fileLines(ctx, tournamentTextFileName(k.t(), k.s.knockoutKind.c_str()),
                k.bracket ? "Der Turnierbaum" : "Die K.-o.-Runde", titledLines(k.t(), k.outputLines(lines)));
    } else {
      warningBeep(ctx);
    }
  }
}

// The round the chooser opens on: the first with a tie still open whose teams are
// known, else the last with a decided tie.
int roundToShow(const Tournament& t, const std::vector<int>& stages) {
  const Tournament resolved = withResolvedSides(t);
  int shown = 0;
  for (std::size_t i = 0; i < stages.size(); ++i)
    for (const KnockoutTie& tie : knockoutTies(resolved, stages[i])) {
      if (tie.state != TieState::Open) shown = static_cast<int>(i);
      else if (tie.first.team > 0 && tie.second.team > 0) return static_cast<int>(i);
    }
  return shown;
}

}  // namespace

void showKnockoutRounds(TournamentSession& s) {
  KnockoutScreen k{s, knockoutStages(s.tournament)};
  if (k.stages.empty()) return;
  int chosen = roundToShow(s.tournament, k.stages) + 1;
  for (;;) {
    std::vector<std::string> entries;
    for (int stage : k.stages) {
      std::string name = s.tournament.stages[static_cast<std::size_t>(stage)].name;
      name.resize(20, ' ');
      entries.push_back(name.substr(0, 20));
    }
    entries.push_back("Turnierbaum         ");
    s.ctx.block.helpTopic = s.helpTopic;
    chosen = chooseOutputEntry(s.ctx, {" Bitte wählen Sie die", " Runde, deren Spiele", " gezeigt werden, oder", " den Turnierbaum."},
                               entries, chosen);
    if (chosen == 0) return;
    k.bracket = chosen == static_cast<int>(entries.size());
    // From the bracket, " Runde " shows the round the chooser would open on.
    k.at = static_cast<std::size_t>(k.bracket ? roundToShow(s.tournament, k.stages) : chosen - 1);
    k.first = 0;
    if (showRound(k)) return;
  }
}

}  // namespace tabulon
