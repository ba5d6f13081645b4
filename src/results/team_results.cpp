#include "results/team_results.h"

#include <algorithm>

#include "framework/input.h"
#include "framework/menus.h"
#include "framework/print_job.h"
#include "framework/screen.h"
#include "platform/cp437.h"
#include "framework/output_screen.h"
#include "season/team_balance.h"

namespace tabulon {

namespace {

constexpr int kWindowRows = 17;
constexpr int kLineColumn = 10;
constexpr const char* kHeading = "Mannschaftsergebnisse  ";
constexpr const char* kSeason = "   Saison ";

constexpr std::array<MenuItem, 3> kViews{{
    {" Gesamte Spiele ", 'G', ""},
    {" Heimspiele     ", 'H', ""},
    {" Auswärtsspiele ", 'A', ""},
}};

enum BarItem { kUp = 1, kDown, kFirst, kLast, kPrint, kBalance, kColours, kMenu };
constexpr std::array<MenuItem, 8> kBar{{
    {" ↑ ", '\x18', ""},
    {" ↓ ", '\x19', ""},
    {" POs1 ", 'O', ""},
    {" End ", 'E', ""},
    {" DRuck ", 'R', ""},
    {" BiLanz ", 'L', ""},
    {" 2-Farbig ", 'F', ""},
    {" Menü ", 'M', ""},
}};
constexpr std::array<int, 8> kBarColumns{10, 14, 18, 25, 31, 39, 48, 59};

struct TeamScreen {
  ResultsModule& m;
  int team;
  int view;  // 1..3, the item of kViews
  TeamBalance balance{};
  int count = 0;  // lines 1..count of lineList
  int first = 1, last = 0;
  int colourMode = 1;

  Context& ctx() const { return m.ctx; }
  const std::string& name() const { return m.season.team(team).longName; }
};

int chooseTeam(ResultsModule& m) {
  std::vector<std::string> names;
  for (int t = 1; t <= m.season.teamCount; ++t) {
    names.push_back(m.season.team(t).longName);
    m.lineList[t] = names.back();
  }
  return chooseOutputEntry(
      m.ctx, {" Bitte wählen Sie die", " Mannschaft aus, deren", " Ergebnisse ausgegeben", " werden sollen."},
      std::move(names));
}

void drawFrame(const TeamScreen& s) {
  Context& ctx = s.ctx();
  drawOutputFrame(ctx);
  plainBox(ctx, 4, 6, 22, 75);
  const std::string heading = kHeading;
  Console& con = ctx.console();
  con.print(3, 10, heading, makeAttr(0, 7));
  con.print(3, 10 + static_cast<int>(heading.size()), s.name(), makeAttr(15, 7));
  con.print(3, 10 + static_cast<int>(heading.size() + s.name().size()), kSeason + s.m.season.seasonLabel,
            makeAttr(0, 7));
}

void compute(TeamScreen& s) {
  TeamMatches matches = teamMatches(s.m.season, s.team, static_cast<TeamView>(s.view));
  s.count = static_cast<int>(matches.lines.size());
  for (int i = 1; i <= s.count; ++i) s.m.lineList[i] = std::move(matches.lines[static_cast<std::size_t>(i - 1)]);
  s.balance = matches.balance;
  s.first = 1;
  s.last = std::min(s.count, kWindowRows);
  s.colourMode = configuredColourMode(s.ctx());
}

// Brings the window back into the list after a scroll step: never past the end,
// and 17 lines wherever the list has them.
void normalise(TeamScreen& s) {
  if (s.last > s.count) {
    s.last = s.count;
    s.first = s.last - (kWindowRows - 1);
  }
  if (s.first <= 0) {
    s.first = 1;
    s.last = kWindowRows;
  }
  if (s.last > s.count) s.last = s.count;
}

void showWindow(TeamScreen& s) {
  normalise(s);
  Context& ctx = s.ctx();
  const SeasonData& season = s.m.season;
  // Blank first: a short list, and the balance box, leave nothing behind.
  for (int row = 5; row <= 21; ++row) ctx.console().fill(row, 7, 68, ' ', makeAttr(0, 7));
  const bool favourite = season.favouriteIndex != 0 && season.favouriteIndex != s.team;
  const TextColours fav = season.favouriteColour();
  for (int i = s.first; i <= s.last; ++i) {
    const int row = 5 + i - s.first;
    const int bg = s.colourMode == 2 && i % 2 == 0 ? 3 : 7;
    const std::string& line = s.m.lineList[i];
    ctx.console().print(row, kLineColumn, line, makeAttr(0, bg));
    overprintName(ctx, row, kLineColumn, line, s.name(), makeAttr(15, bg));
    if (favourite)
      overprintName(ctx, row, kLineColumn, line, season.favouriteLongName, makeAttr(fav.foreground, fav.background));
  }
}

void printList(const TeamScreen& s) {
  Context& ctx = s.ctx();
  const std::string& label = s.m.season.seasonLabel;
  if (!printJobStart(ctx, "TABULON Mannschaft " + label).printing()) return;
  OutputChannel& out = printerChannel(ctx);
  const std::string margin(4, ' '), rule(65, '\xC4');
  out.line(margin + kHeading + s.name() + kSeason + label);
  out.line(margin + rule);
  for (int i = 1; i <= s.count; ++i) out.line(margin + s.m.lineList[i]);
  out.line(margin + rule);
  printJobEnd(ctx);
}

void showBalance(const TeamScreen& s) {
  Context& ctx = s.ctx();
  Console& con = ctx.console();
  const std::uint8_t text = makeAttr(7, 1), bright = makeAttr(15, 1);
  for (int row = 11; row <= 18; ++row) con.fill(row, 19, 40, ' ', text);
  shadow(ctx, 11, 19, 38, 6);
  con.print(11, 21, cp437::fromUtf8(kViews[static_cast<std::size_t>(s.view - 1)].text).substr(1), text);
  con.print(12, 21, s.name(), bright);
  con.print(14, 21, "Spiele  gw ue vl    Tore    Punkte ", text);
  con.fill(15, 21, 35, 0xC4, text);
  con.print(16, 21, balanceFigures(s.balance, s.m.season.pointsRule), bright);
  con.print(18, 45, "Taste ... ", text);
  waitForKey(ctx);
}

}  // namespace

OutputExit showTeamResults(ResultsModule& m) {
  Context& ctx = m.ctx;
  for (;;) {
    const int team = chooseTeam(m);
    if (team == 0) return OutputExit::Menu;
    const int view = popupChoice(ctx, kViews, 12, 27, 1);
    if (view == 0) continue;  // the chooser again, on entry 1
    TeamScreen s{m, team, view};
    drawFrame(s);
    compute(s);
    showWindow(s);
    for (;;) {
      switch (outputCommandBar(ctx, kBar, kBarColumns, kColours, s.colourMode)) {
        case 0:
        case kMenu:
          return OutputExit::Menu;
        case kUp:
          if (s.first == 1) {
            warningBeep(ctx);
          } else {
            --s.first;
            s.last = s.first + kWindowRows - 1;
          }
          break;
        case kDown:
          ++s.first, ++s.last;
          break;
        case kFirst:
          s.first = 1, s.last = kWindowRows;
          break;
        case kLast:
          s.last = s.count, s.first = s.count - (kWindowRows - 1);
          break;
        case kPrint:
          printList(s);
          continue;  // the bar again; the pop-ups put back what they covered
        case kBalance:
          showBalance(s);
          break;
        case kColours:
          s.colourMode = toggledColourMode(s.colourMode);
          break;
        default:
          continue;
      }
      showWindow(s);
    }
  }
}

}  // namespace tabulon
