#include "season/match_day_screen.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "framework/input.h"
#include "framework/line_output.h"
#include "framework/menus.h"
#include "framework/output_screen.h"
#include "framework/print_job.h"
#include "framework/screen.h"
#include "framework/text_export.h"
#include "framework/text_window.h"
#include "season/tournament_rounds.h"
#include "season/tournament_text.h"

namespace tabulon {

namespace {

constexpr int kTitleRow = 3, kFirstRow = 4, kLastRow = 23, kBarRow = 25;
constexpr int kShown = kLastRow - kFirstRow + 1;

constexpr std::array<MenuItem, 7> kBar{{
    {" ◄ ", '\x11', ""},
    {" ► ", '\x10', ""},
    {" ↑ ", '\x18', ""},
    {" ↓ ", '\x19', ""},
    {" DRuck ", 'R', ""},
    {" Datei ", 'D', ""},
    {" Menü ", 'M', ""},
}};
constexpr std::array<int, 7> kBarColumns{2, 6, 10, 14, 18, 26, 34};

struct RoundScreen {
  TournamentSession& s;
  std::vector<TournamentRound> rounds;
  int at = 0;  // index into rounds
  int first = 0;

  const Tournament& t() const { return s.tournament; }
  bool knockout() const {
    return t().stages[static_cast<std::size_t>(rounds[static_cast<std::size_t>(at)].stage)].kind == StageKind::Knockout;
  }
};

// The round's screen until Esc (false) or " Menü " (true).
bool showRound(RoundScreen& r) {
  Context& ctx = r.s.ctx;
  Console& con = ctx.console();
  for (;;) {
    const std::vector<std::string> lines = roundLines(r.t(), r.rounds[static_cast<std::size_t>(r.at)]);
    const int last = std::max(0, static_cast<int>(lines.size()) - kShown);
    r.first = std::clamp(r.first, 0, last);
    drawOutputFrame(ctx);
    con.print(kTitleRow, 4, r.t().title, makeAttr(0, 7));
    for (int i = 0; i < kShown && r.first + i < static_cast<int>(lines.size()); ++i)
      con.print(kFirstRow + i, 3, lines[static_cast<std::size_t>(r.first + i)].substr(0, 76),
                r.first + i == 0 ? makeAttr(15, 7) : makeAttr(0, 7));
    drawHotkeyBar(ctx, kBarRow, kBar, kBarColumns);
    const Key key = standardKeyRead(ctx, [](Context& c) { return hotkeyBarClick(c, kBarRow, kBar, kBarColumns); });
    if (key == kHilfe) continue;
    const char letter = key.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))) : 0;
    if (key == keys::kEsc) return false;
    if (letter == 'M') return true;
    if (key == keys::kLeft || key == keys::kRight || letter == '\x11' || letter == '\x10') {
      const int next = r.at + (key == keys::kRight || letter == '\x10' ? 1 : -1);
      if (next < 0 || next >= static_cast<int>(r.rounds.size())) {
        warningBeep(ctx);
      } else {
        r.at = next;
        r.first = 0;
      }
      continue;
    }
    if (letter == 'R') {
      printLines(ctx, r.s.printTitle + " Spieltag", titledLines(r.t(), lines));
      continue;
    }
    if (letter == 'D') {
      fileLines(ctx, tournamentTextFileName(r.t(), (r.knockout() ? r.s.knockoutKind : r.s.tablesKind).c_str()),
                "Der Spieltag", titledLines(r.t(), lines));
      continue;
    }
    const std::optional<int> to = scrolledFirst(key, r.first, last, kShown);
    if (!to || *to < 0 || *to > last) warningBeep(ctx);
    else r.first = *to;
  }
}

}  // namespace

void showMatchDays(TournamentSession& s) {
  RoundScreen r{s, tournamentRounds(s.tournament)};
  if (r.rounds.empty()) {
    warningBeep(s.ctx);
    showMessage(s.ctx, {"Die Turnierdatei hat noch keine Spiele.", "", "Taste ..."}, false);
    return;
  }
  int chosen = roundToOpen(s.tournament, r.rounds) + 1;
  for (;;) {
    std::vector<std::string> entries;
    for (const TournamentRound& round : r.rounds) {
      std::string label = round.label;
      label.resize(kRoundLabelWidth, ' ');
      entries.push_back(label);
    }
    s.ctx.block.helpTopic = s.helpTopic;
    chosen = chooseOutputEntry(s.ctx, {" Bitte wählen Sie den", " Spieltag oder die", " Runde, deren Spiele", " gezeigt werden soll."},
                               entries, chosen);
    if (chosen == 0) return;
    r.at = chosen - 1;
    r.first = 0;
    if (showRound(r)) return;
    chosen = r.at + 1;
  }
}

}  // namespace tabulon
