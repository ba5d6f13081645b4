#include "season/group_table_screen.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "framework/input.h"
#include "framework/menus.h"
#include "framework/output_screen.h"
#include "framework/print_job.h"
#include "framework/screen.h"
#include "framework/text_export.h"
#include "framework/text_window.h"
#include "platform/cp437.h"
#include "season/group_decision.h"
#include "season/group_table_lines.h"
#include "season/tournament_rounds.h"
#include "season/tournament_text.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr int kMarkRow = 2, kHeadingRow = 3, kHeaderRow = 4, kFirstLineRow = 5, kLineColumn = 3;
constexpr int kHalf = 18;  // team lines a screen shows of the league phase
constexpr int kLastTextRow = 23, kBarRow = 25;

constexpr std::array<MenuItem, 10> kBar{{
    {" ◄ ", '\x11', ""},
    {" ► ", '\x10', ""},
    {" POs1 ", 'O', ""},
    {" End ", 'E', ""},
    {" Spiele ", 'S', ""},
    {" Info ", 'I', ""},
    {" Entscheid ", 'N', ""},
    {" DRuck ", 'R', ""},
    {" Datei ", 'D', ""},
    {" Menü ", 'M', ""},
}};
constexpr std::array<int, 10> kBarColumns{2, 6, 10, 17, 23, 32, 39, 51, 59, 67};

// A left click on a team line; the line is in TableScreen::clickedLine.
const Key kLineClick = extendedKey('\xF1');

std::uint8_t formAttr(char letter) {
  return letter == 'S' ? makeAttr(15, 2) : letter == 'U' ? makeAttr(15, 6) : makeAttr(15, 4);
}

struct TableScreen {
  TournamentSession& s;
  int stage = 0;
  std::string group;
  bool leaguePhase = false;
  int upTo = 0;
  int cursor = 0;       // index of the team line with the cursor
  int clickedLine = -1;

  Context& ctx() const { return s.ctx; }
  const Tournament& t() const { return s.tournament; }
  GroupTablePage page() const { return groupTablePage(t(), stage, group, upTo); }
  int firstShown(const GroupTablePage& p) const {
    return leaguePhase && static_cast<int>(p.lines.size()) > kHalf ? (cursor / kHalf) * kHalf : 0;
  }
  int shownCount(const GroupTablePage& p) const {
    const int n = static_cast<int>(p.lines.size());
    return leaguePhase ? std::min(kHalf, n - firstShown(p)) : n;
  }
};

void drawLine(const TableScreen& ts, const GroupTableLine& line, int row, bool current) {
  Console& con = ts.ctx().console();
  const std::uint8_t attr = current ? highlightAttr(ts.ctx()) : makeAttr(0, 7);
  con.print(row, kLineColumn, line.text, attr);
  if (line.zoneColour >= 0)
    con.print(row, kLineColumn, line.text.substr(0, kGroupLineRankWidth), makeAttr(15, line.zoneColour & 7));
  const int formColumn = kLineColumn + static_cast<int>(line.text.size()) - kGroupLineFormWidth;
  const int firstLetter = formColumn + 2 * (5 - static_cast<int>(line.form.size()));
  for (std::size_t i = 0; i < line.form.size(); ++i)
    con.setCell(row, firstLetter + 2 * static_cast<int>(i),
                {static_cast<std::uint8_t>(line.form[i]), formAttr(line.form[i])});
}

void draw(TableScreen& ts) {
  Context& ctx = ts.ctx();
  Console& con = ctx.console();
  const std::uint8_t text = makeAttr(0, 7);
  const GroupTablePage page = ts.page();
  ts.cursor = std::clamp(ts.cursor, 0, std::max(0, static_cast<int>(page.lines.size()) - 1));
  drawOutputFrame(ctx);
  con.print(kHeadingRow, 4, page.heading.substr(0, 76), text);
  con.print(kHeaderRow, kLineColumn, page.columnHeader, makeAttr(15, 7));
  const int first = ts.firstShown(page), shown = ts.shownCount(page);
  for (int i = 0; i < shown; ++i)
    drawLine(ts, page.lines[static_cast<std::size_t>(first + i)], kFirstLineRow + i, first + i == ts.cursor);
  int row = kFirstLineRow + shown;
  if (ts.leaguePhase) {
    if (static_cast<int>(page.lines.size()) > kHalf) {
      const std::string mark = " Pl\x84tze " + std::to_string(first + 1) + "-" + std::to_string(first + shown) +
                               " von " + std::to_string(page.lines.size()) + " ";
      con.print(kMarkRow, 78 - static_cast<int>(mark.size()), mark, makeAttr(4, 7));
    }
    if (!page.lines.empty()) {
      const std::vector<std::string> reasons = reasonsOfTeam(page, page.lines[static_cast<std::size_t>(ts.cursor)].team);
      if (!reasons.empty()) con.print(kLastTextRow, 4, reasons.front().substr(0, 75), text);
    }
  } else {
    std::vector<std::string> below;
    if (!page.matrix.empty()) {
      below.push_back("");
      below.insert(below.end(), page.matrix.begin(), page.matrix.end());
    }
    if (!page.notes.empty()) below.push_back("");
    below.insert(below.end(), page.notes.begin(), page.notes.end());
    for (const std::string& line : below) {
      if (row > kLastTextRow) break;
      con.print(row++, 4, line.substr(0, 75), text);
    }
  }
  drawHotkeyBar(ctx, kBarRow, kBar, kBarColumns);
}

Key mapClick(TableScreen& ts) {
  Context& ctx = ts.ctx();
  if (ctx.mouse.row == kBarRow) return hotkeyBarClick(ctx, kBarRow, kBar, kBarColumns);
  const GroupTablePage page = ts.page();
  const int i = ctx.mouse.row - kFirstLineRow;
  if (i < 0 || i >= ts.shownCount(page) || ctx.mouse.col < kLineColumn || ctx.mouse.col > 78) return {};
  ts.clickedLine = ts.firstShown(page) + i;
  return kLineClick;
}

void showMatches(TableScreen& ts) {
  const GroupTablePage page = ts.page();
  if (page.lines.empty()) return;
  const int team = page.lines[static_cast<std::size_t>(ts.cursor)].team;
  const std::vector<std::string> lines = teamMatchLines(ts.t(), ts.stage, ts.group, team, ts.upTo);
  showTextWindow(ts.ctx(), {ts.leaguePhase ? " Gegner " : " Spiele ", lines, 5, 10, 60,
                            std::min(14, static_cast<int>(lines.size()))});
}

void showInfo(TableScreen& ts) {
  const GroupTablePage page = ts.page();
  std::vector<std::string> lines{page.heading, ""};
  lines.insert(lines.end(), page.notes.begin(), page.notes.end());
  if (page.notes.empty()) lines.push_back("Keine Hinweise zu dieser Tabelle.");
  showTextWindow(ts.ctx(), {" Info ", lines, 4, 2, 76, std::min(16, static_cast<int>(lines.size()))});
}

void decide(TableScreen& ts) {
  Context& ctx = ts.ctx();
  const GroupTablePage page = ts.page();
  if (page.lines.empty()) return;
  const int cursorTeam = page.lines[static_cast<std::size_t>(ts.cursor)].team;
  // Decided is the final table: its level places, or a stored order to change.
  const GroupTable table = groupTable(ts.t(), ts.stage, ts.group);
  std::vector<int> teams;
  Criterion needed = Criterion::Lots;
  for (const PendingDecision& p : table.pending)
    if (teams.empty() || std::find(p.teams.begin(), p.teams.end(), cursorTeam) != p.teams.end()) {
      teams = p.teams;
      needed = p.needed;
    }
  if (teams.empty())
    for (const TableDecision& d : ts.t().decisions)
      if (d.stage == ts.stage && d.group == ts.group && d.kind != DecisionKind::Walkover &&
          std::find(d.order.begin(), d.order.end(), cursorTeam) != d.order.end()) {
        teams = d.order;
        needed = d.kind == DecisionKind::Lots ? Criterion::Lots
                 : d.kind == DecisionKind::FairPlay ? Criterion::FairPlayPoints
                                                    : Criterion::Coefficient;
      }
  if (teams.size() < 2) {
    sayNothingToDecide(ctx, table.complete);
    return;
  }
  const std::vector<int> order = chooseTeamOrder(ctx, ts.t(), teams, needed);
  if (order.empty()) return;
  if (saveTableDecision(ts.s, {decisionKindFor(needed), ts.stage, ts.group, order}) == SaveOutcome::Refused) return;
  showMessage(ctx, {"Der Entscheid ist in DATEN/" + ts.t().fileName, "gespeichert.", "Taste ..."}, false);
}

void printTable(TableScreen& ts) {
  Context& ctx = ts.ctx();
  if (!printJobStart(ctx, ts.s.printTitle + " Tabelle").printing()) return;
  for (const std::string& line : groupTablePrintLines(ts.page())) printerChannel(ctx).line(line);
  printJobEnd(ctx);
}

void fileTable(TableScreen& ts) {
  saveTextExport(ts.ctx(), tournamentTextFileName(ts.t(), ts.s.tablesKind.c_str()), "Die Tabelle",
                 groupTablePrintLines(ts.page()));
}

}  // namespace

std::optional<std::string> chooseGroup(TournamentSession& s, int stage, const std::string& preselected) {
  const Tournament& t = s.tournament;
  if (stage < 0 || stage >= static_cast<int>(t.stages.size())) return std::nullopt;
  const auto& groups = t.stages[static_cast<std::size_t>(stage)].groups;
  if (groups.empty()) return std::nullopt;
  std::vector<std::string> entries;
  int selected = 1;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    std::string entry = "\xFF" "Gruppe " + groups[i].name;
    entry.resize(12, '\xFF');
    entries.push_back(entry);
    if (groups[i].name == preselected) selected = static_cast<int>(i) + 1;
  }
  s.ctx.block.helpTopic = s.helpTopic;
  const int chosen = chooseOutputEntry(
      s.ctx, {" Bitte wählen Sie die", " Gruppe, deren Tabelle", " gezeigt werden soll.", ""}, entries, selected);
  if (chosen == 0) return std::nullopt;
  return groups[static_cast<std::size_t>(chosen - 1)].name;
}

TableScreenExit showGroupTable(TournamentSession& s, int stage, const std::string& group) {
  Context& ctx = s.ctx;
  ctx.block.helpTopic = s.helpTopic;
  TableScreen ts{s, stage, group};
  ts.leaguePhase = s.tournament.stages[static_cast<std::size_t>(stage)].kind == StageKind::LeaguePhase;
  ts.upTo = lastRoundWithResult(s.tournament, stage, group);
  const int lastRound = lastGroupRound(s.tournament, stage, group);
  for (;;) {
    draw(ts);
    ts.clickedLine = -1;
    const Key key = standardKeyRead(ctx, [&ts](Context&) { return mapClick(ts); });
    if (key == kHilfe) continue;
    const char letter = key.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))) : 0;
    if (key == kLineClick) {
      if (ts.clickedLine == ts.cursor) showMatches(ts);
      ts.cursor = ts.clickedLine;
    } else if (key == keys::kEsc) {
      return TableScreenExit::Back;
    } else if (letter == 'M') {
      return TableScreenExit::Menu;
    } else if (key == keys::kLeft || key == keys::kPgUp || letter == '\x11' || key == keys::kRight ||
               key == keys::kPgDn || letter == '\x10') {
      const bool next = key == keys::kRight || key == keys::kPgDn || letter == '\x10';
      const int to = ts.upTo + (next ? 1 : -1);
      if (to < std::min(1, lastRound) || to > lastRound) warningBeep(ctx);
      else ts.upTo = to;
    } else if (key == keys::kHome || letter == 'O') {
      ts.upTo = std::min(1, lastRound);
    } else if (key == keys::kEnd || letter == 'E') {
      ts.upTo = lastRoundWithResult(s.tournament, stage, group);
    } else if (key == keys::kUp || key == keys::kDown) {
      const int to = ts.cursor + (key == keys::kDown ? 1 : -1);
      if (to < 0 || to >= static_cast<int>(ts.page().lines.size())) warningBeep(ctx);
      else ts.cursor = to;
    } else if (key == keys::kEnter || letter == 'S') {
      showMatches(ts);
    } else if (letter == 'I') {
      showInfo(ts);
    } else if (letter == 'N') {
      decide(ts);
    } else if (letter == 'R') {
      printTable(ts);
    } else if (letter == 'D') {
      fileTable(ts);
    } else {
      warningBeep(ctx);
    }
  }
}

}  // namespace tabulon
