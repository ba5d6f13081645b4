#include "prediction_game/standings_screen.h"

#include <algorithm>
#include <array>

#include "framework/line_output.h"
#include "framework/line_screen.h"
#include "framework/menus.h"
#include "framework/output_screen.h"
#include "framework/screen.h"
#include "platform/cp437.h"
#include "prediction_game/toto_lines.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr int kHeadingRow = 3, kHeaderRow = 4, kFirstLineRow = 5, kLineColumn = 3, kVisible = 17;

enum BarItem { kPrevious = 1, kNext, kFirst, kLast, kUp, kDown, kPlayer, kWinners, kPrint, kFile, kMenu };
constexpr std::array<MenuItem, 11> kBar{{
    {" ◄ ", '\x11', ""},
    {" ► ", '\x10', ""},
    {" POs1 ", 'O', ""},
    {" End ", 'E', ""},
    {" ↑ ", '\x18', ""},
    {" ↓ ", '\x19', ""},
    {" Spieler ", 'S', ""},
    {" Tagessieger ", 'T', ""},
    {" DRuck ", 'R', ""},
    {" Datei ", 'D', ""},
    {" Menü ", 'M', ""},
}};
constexpr std::array<int, 11> kBarColumns{2, 6, 10, 17, 23, 27, 31, 41, 55, 63, 71};

struct StandingsScreen {
  TotoModule& m;
  int upTo = 0;
  int first = 0;  // the first player line shown

  Context& ctx() const { return m.ctx; }
  StandingsPage page() const { return standingsPage(m.round, m.schedule, upTo); }
};

void draw(StandingsScreen& s) {
  Context& ctx = s.ctx();
  Console& con = ctx.console();
  const std::uint8_t text = makeAttr(0, 7);
  const StandingsPage page = s.page();
  drawOutputFrame(ctx);
  con.print(kHeadingRow, 4, page.heading, text);
  con.print(kHeaderRow, kLineColumn, page.columnHeader, makeAttr(15, 7));
  const int count = static_cast<int>(page.lines.size());
  s.first = std::clamp(s.first, 0, std::max(0, count - kVisible));
  for (int i = 0; i < kVisible && s.first + i < count; ++i) {
    const int e = s.first + i;
    // Lines 1, 3, 5, ... in the second colour, as in T.
    con.print(kFirstLineRow + i, kLineColumn, page.lines[static_cast<std::size_t>(e)], makeAttr(0, e % 2 == 0 ? 3 : 7));
  }
  if (count == 0) con.print(kFirstLineRow, kLineColumn + 1, "Die Tipprunde hat noch keine Mitspieler.", text);
  if (count > kVisible)
    con.print(22, kLineColumn + 1,
              "Mitspieler " + std::to_string(s.first + 1) + " bis " + std::to_string(std::min(count, s.first + kVisible)) +
                  " von " + std::to_string(count) + "   \x18 \x19 blättern"_cp,
              text);
  if (!page.notes.empty()) con.print(23, kLineColumn + 1, page.notes.front().substr(0, 74), text);
}

int choosePlayer(TotoModule& m) {
  return chooseOutputEntry(m.ctx, {" Wessen Tippzettel", " soll gezeigt", " werden ?", ""}, playerEntries(m.round));
}

}  // namespace

void showStandings(TotoModule& m) {
  Context& ctx = m.ctx;
  StandingsScreen s{m, m.schedule.lastPlayedDay(), 0};
  const std::string file = tipTextFileName(m.round.competition);
  const std::string title = "TABULON Tipprunde " + m.competition;
  const int last = m.schedule.dayCount();
  for (;;) {
    draw(s);
    const int item = outputCommandBar(ctx, kBar, kBarColumns, 0, 1, {25, kPrevious, true});
    switch (item) {
      case 0:
      case kMenu:
        return;
      case kPrevious:
      case kNext: {
        const int to = s.upTo + (item == kNext ? 1 : -1);
        if (to < 0 || to > last) warningBeep(ctx);
        else s.upTo = to;
        break;
      }
      case kFirst: s.upTo = std::min(1, last); break;
      case kLast: s.upTo = m.schedule.lastPlayedDay(); break;
      case kUp:
      case kDown: {
        const int to = s.first + (item == kDown ? 1 : -1);
        if (to < 0 || to > static_cast<int>(m.round.players.size()) - kVisible) warningBeep(ctx);
        else s.first = to;
        break;
      }
      case kPlayer: {
        if (m.round.players.empty()) {
          warningBeep(ctx);
          break;
        }
        const int player = choosePlayer(m);
        if (player == 0) break;
        LineScreen sheet = plainLineScreen(playerSheetLines(m.round, m.schedule, player), title, file, "Der Tippzettel");
        sheet.keepParagraphs = true;  // a match day a paragraph
        showLineScreen(ctx, sheet);
        break;
      }
      case kWinners:
        showLineScreen(ctx, plainLineScreen(dayWinnersLines(m.round, m.schedule, s.upTo), title, file, "Die Spieltagssieger"));
        break;
      case kPrint:
        printLines(ctx, title, standingsLines(s.page()));
        break;
      case kFile:
        fileLines(ctx, file, "Der Stand", standingsLines(s.page()));
        break;
      default:
        break;
    }
  }
}

}  // namespace tabulon
