#include "season/group_screen.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "framework/input.h"
#include "framework/line_output.h"
#include "framework/menus.h"
#include "framework/numeric_template.h"
#include "framework/output_screen.h"
#include "framework/print_job.h"
#include "framework/screen.h"
#include "framework/text_export.h"
#include "platform/cp437.h"
#include "season/group_decision.h"
#include "season/group_lines.h"
#include "season/group_table_lines.h"
#include "season/tournament_text.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr int kHeadingRow = 3, kFirstRow = 4, kLastRow = 23, kLineColumn = 4, kBarRow = 25;
const std::uint8_t kText = makeAttr(0, 7), kHeader = makeAttr(15, 7), kDim = makeAttr(8, 7), kAlert = makeAttr(4, 7);

const Stage& stageOf(const Tournament& t, int stage) { return t.stages.at(static_cast<std::size_t>(stage)); }

std::string fitted(std::string text, std::size_t width = 74) {
  if (text.size() > width) text.resize(width);
  return text;
}

// ---- decisions

// Fair-play points (a yellow card -1, ...) of each team, typed as their amount; false
// after Esc.
bool enterFairPlay(Context& ctx, Tournament& t, const std::vector<int>& teams) {
  for (int team : teams) {
    const std::string name = tournamentTeamName(t, team);
    const std::optional<std::int32_t> points = numberInBox(
        ctx, {" Fair-Play-Punkte von " + name + ":  -    ", " Gelb -1, Gelb-Rot -3, Rot -4, Gelb und Rot -5", " Ziffern, Enter; Esc bricht ab"},
        3);
    if (!points) return false;
    auto v = std::find_if(t.fairPlayPoints.begin(), t.fairPlayPoints.end(), [&](const TeamValue& x) { return x.team == team; });
    if (v == t.fairPlayPoints.end()) v = t.fairPlayPoints.insert(t.fairPlayPoints.end(), TeamValue{team, 0});
    v->value = -static_cast<int>(*points);
  }
  return true;
}

// " Entscheid ": the first decision the table still needs, as the user gives it, saved
// into the file; where it needs none, the message that says so.
void decide(TournamentSession& s, const GroupTable& table) {
  Context& ctx = s.ctx;
  if (table.pending.empty()) {
    sayNothingToDecide(ctx, table.complete);
    return;
  }
  const PendingDecision& p = table.pending.front();
  if (p.needed == Criterion::FairPlayPoints || p.needed == Criterion::DisciplinaryPoints) {
    Tournament changed = s.tournament;
    if (enterFairPlay(ctx, changed, p.teams)) saveSessionTournament(s, std::move(changed));
    return;
  }
  if (p.needed == Criterion::PlayOff) {
    MessageBoxRequest box;
    box.lines = {"Hier entscheidet ein Entscheidungsspiel: ", "bitte unter Eingabe eintragen.", "Taste ..."};
    messageBox(ctx, box);
    return;
  }
  const std::vector<int> order = chooseTeamOrder(ctx, s.tournament, p.teams, p.needed);
  if (!order.empty()) saveTableDecision(s, {decisionKindFor(p.needed), table.stage, table.group, order});
}

// ---- one group

enum GroupBar { kPrevious = 1, kNext, kFirst, kLast, kGroupBefore, kGroupAfter, kDecide, kPrint, kFile, kMenu };
constexpr std::array<MenuItem, 10> kGroupBar{{
    {" ◄ ", '\x11', ""},
    {" ► ", '\x10', ""},
    {" POs1 ", 'O', ""},
    {" End ", 'E', ""},
    {" Vorige ", 'V', ""},
    {" Weiter ", 'W', ""},
    {" Entscheid ", 'N', ""},
    {" DRuck ", 'R', ""},
    {" Datei ", 'D', ""},
    {" Menü ", 'M', ""},
}};

// The last match day with a result in the group; 1 when none has one.
int lastPlayedRound(const Tournament& t, int stage, const std::string& group) {
  return std::max(lastRoundWithResult(t, stage, group), 1);
}

std::string groupHeading(const Tournament& t, const GroupTable& table) {
  std::string h = t.title + "   " + stageOf(t, table.stage).name;
  if (!table.group.empty()) h += ", Gruppe " + table.group;
  if (table.lastRound > 0)
    h += table.complete ? "   Abschluss" : formatTemplate("   nach dem ##. Spieltag", {double(table.upTo)});
  return h;
}

void drawGroup(const TournamentSession& s, const GroupTable& table) {
  Context& ctx = s.ctx;
  Console& con = ctx.console();
  const Tournament& t = s.tournament;
  drawOutputFrame(ctx);
  con.print(kHeadingRow, kLineColumn, fitted(groupHeading(t, table)), kText);
  const std::vector<std::string> lines = groupTableLines(t, table);
  int row = kFirstRow;
  for (std::size_t i = 0; i < lines.size() && row <= kLastRow; ++i, ++row)
    con.print(row, kLineColumn - 1, lines[i], i == 0 ? kHeader : kText);
  ++row;
  std::vector<int> matches = groupMatches(t, table.stage, table.group);
  std::size_t reasonLines = 0;
  const std::vector<std::string> notes = groupNoteLines(table, &reasonLines);
  // Where the matches and the notes do not all fit: the matches of the match day shown.
  const int room = kLastRow - row + 1 - (notes.empty() ? 0 : static_cast<int>(notes.size()) + 1);
  if (static_cast<int>(matches.size()) > room)
    matches.erase(std::remove_if(matches.begin(), matches.end(),
                                 [&](int i) {
                                   const TournamentMatch& m = t.matches[static_cast<std::size_t>(i)];
                                   return !m.replay && m.round != table.upTo;
                                 }),
                  matches.end());
  for (int i : matches) {
    if (row > kLastRow) break;
    const TournamentMatch& m = t.matches[static_cast<std::size_t>(i)];
    const bool counted = m.replay || m.round <= table.upTo;
    con.print(row++, kLineColumn, fitted(groupMatchLine(t, m, counted, 74)), counted ? kText : kDim);
  }
  if (!notes.empty()) ++row;
  for (std::size_t i = 0; i < notes.size() && row <= kLastRow; ++i)
    con.print(row++, kLineColumn, fitted(notes[i]), i < reasonLines ? kText : kAlert);
}

}  // namespace

void showGroup(TournamentSession& s, int stage, int group, const GroupScreenHelp& help) {
  Context& ctx = s.ctx;
  // Looked up afresh each time: a decision saved replaces the tournament.
  auto groupCount = [&] { return static_cast<int>(stageOf(s.tournament, stage).groups.size()); };
  if (groupCount() == 0) return;
  group = std::clamp(group, 0, groupCount() - 1);
  auto name = [&] { return stageOf(s.tournament, stage).groups[static_cast<std::size_t>(group)].name; };
  int upTo = lastPlayedRound(s.tournament, stage, name());
  ctx.menuMemory.lastSelection = 0;
  for (;;) {
    ctx.block.helpTopic = help.group;
    const GroupTable table = groupTable(s.tournament, stage, name(), upTo);
    drawGroup(s, table);
    const int item = flowingCommandBar(ctx, kGroupBar, 2, kPrevious);
    switch (item) {
      case 0:
      case kMenu:
        return;
      case kPrevious:
      case kNext: {
        const int to = upTo + (item == kNext ? 1 : -1);
        if (to < 1 || to > std::max(table.lastRound, 1)) warningBeep(ctx);
        else upTo = to;
        break;
      }
      case kFirst:
        upTo = 1;
        break;
      case kLast:
        upTo = std::max(table.lastRound, 1);
        break;
      case kGroupBefore:
      case kGroupAfter: {
        const int to = group + (item == kGroupAfter ? 1 : -1);
        if (to < 0 || to >= groupCount()) {
          warningBeep(ctx);
        } else {
          group = to;
          upTo = lastPlayedRound(s.tournament, stage, name());
        }
        break;
      }
      case kDecide:
        // Decided is the final table, whichever match day shows.
        decide(s, groupTable(s.tournament, stage, name()));
        break;
      case kPrint:
        printLines(ctx, "TABULON Gruppe " + name(), groupPrintLines(s.tournament, stage, name(), upTo));
        break;
      case kFile:
        saveTextExport(ctx, tournamentTextFileName(s.tournament, "GR"), "Die Gruppe",
                       titledLines(s.tournament, groupPrintLines(s.tournament, stage, name(), upTo)));
        break;
      default:
        break;
    }
  }
}

// ---- the overview

namespace {

struct Grid {
  int columns = 4, width = 19, height = 6;  // a cell: title, teams, a blank row
  int column(int i) const { return 3 + (i % columns) * width; }
  int row(int i) const { return 5 + (i / columns) * height; }
};

Grid gridOf(const Tournament& t, int stage) {
  const auto& groups = stageOf(t, stage).groups;
  Grid g;
  const int n = static_cast<int>(groups.size());
  g.columns = n == 6 || n == 3 ? 3 : n == 2 ? 2 : n == 1 ? 1 : 4;
  g.width = 76 / g.columns;
  std::size_t most = 0;
  for (const TournamentGroup& group : groups) most = std::max(most, group.teams.size());
  g.height = static_cast<int>(most) + 2;
  return g;
}

enum OverviewKey { kOpen = 'G', kOverviewPrint = 'R', kOverviewFile = 'D', kOverviewMenu = 'M' };
constexpr std::array<MenuItem, 4> kOverviewBar{{
    {" Gruppe ", 'G', ""},
    {" DRuck ", 'R', ""},
    {" Datei ", 'D', ""},
    {" Menü ", 'M', ""},
}};
constexpr std::array<int, 4> kOverviewColumns{3, 12, 20, 28};

void drawOverview(const TournamentSession& s, int stage, int selected) {
  Context& ctx = s.ctx;
  Console& con = ctx.console();
  const Tournament& t = s.tournament;
  drawOutputFrame(ctx);
  con.print(kHeadingRow, kLineColumn, fitted(t.title + "   " + stageOf(t, stage).name), kText);
  const Grid grid = gridOf(t, stage);
  const auto& groups = stageOf(t, stage).groups;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const int at = static_cast<int>(i);
    const GroupTable table = groupTable(t, stage, groups[i].name);
    const std::vector<std::string> lines =
        groupOverviewLines(t, table, static_cast<std::size_t>(grid.width));
    for (std::size_t k = 0; k < lines.size() && grid.row(at) + static_cast<int>(k) <= kLastRow; ++k) {
      const std::uint8_t attr = k > 0 ? kText : at == selected ? highlightAttr(ctx) : kHeader;
      con.print(grid.row(at) + static_cast<int>(k), grid.column(at), lines[k], attr);
    }
  }
  drawHotkeyBar(ctx, kBarRow, kOverviewBar, kOverviewColumns);
}

// The group under a click, -1 for none.
int groupAt(const Tournament& t, int stage, int row, int col) {
  const Grid grid = gridOf(t, stage);
  const int n = static_cast<int>(stageOf(t, stage).groups.size());
  for (int i = 0; i < n; ++i)
    if (row >= grid.row(i) && row < grid.row(i) + grid.height - 1 && col >= grid.column(i) &&
        col < grid.column(i) + grid.width)
      return i;
  return -1;
}

const Key kCellClick = extendedKey('\xF1');

}  // namespace

void showGroupOverview(TournamentSession& s, int stage, const GroupScreenHelp& help) {
  Context& ctx = s.ctx;
  const int n = static_cast<int>(stageOf(s.tournament, stage).groups.size());
  if (n == 0) return;
  int selected = 0;
  for (;;) {
    ctx.block.helpTopic = help.overview;
    drawOverview(s, stage, selected);
    int clicked = -1;
    const Key key = standardKeyRead(ctx, [&](Context& c) -> Key {
      if (Key bar = hotkeyBarClick(c, kBarRow, kOverviewBar, kOverviewColumns); !bar.empty()) return bar;
      clicked = groupAt(s.tournament, stage, c.mouse.row, c.mouse.col);
      return clicked >= 0 ? kCellClick : Key();
    });
    const Grid grid = gridOf(s.tournament, stage);
    const char letter = key.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))) : 0;
    int to = selected;
    if (key == kCellClick) {
      selected = clicked;
      showGroup(s, stage, selected, help);
      continue;
    }
    if (key == keys::kEnter || letter == kOpen) {
      showGroup(s, stage, selected, help);
      continue;
    }
    if (key == keys::kEsc || letter == kOverviewMenu) return;
    if (letter == kOverviewPrint) {
      // A group is a block that a page does not split.
      std::vector<std::size_t> groups;
      const std::vector<std::string> lines = stagePrintLines(s.tournament, stage, &groups);
      printLines(ctx, "TABULON " + stageOf(s.tournament, stage).name, lines, groups);
      continue;
    }
    if (letter == kOverviewFile) {
      saveTextExport(ctx, tournamentTextFileName(s.tournament, "GR"), "Die Gruppen", stagePrintLines(s.tournament, stage));
      continue;
    }
    if (key == keys::kLeft) to = selected - 1;
    else if (key == keys::kRight) to = selected + 1;
    else if (key == keys::kUp) to = selected - grid.columns;
    else if (key == keys::kDown) to = selected + grid.columns;
    else if (key == keys::kHome) to = 0;
    else if (key == keys::kEnd) to = n - 1;
    else to = -1;
    if (to < 0 || to >= n) warningBeep(ctx);
    else selected = to;
  }
}

// ---- the third-placed teams

namespace {

enum ThirdsBar { kThirdsDecide = 1, kThirdsPrint, kThirdsFile, kThirdsMenu };
constexpr std::array<MenuItem, 4> kThirdsBar{{
    {" Entscheid ", 'N', ""},
    {" DRuck ", 'R', ""},
    {" Datei ", 'D', ""},
    {" Menü ", 'M', ""},
}};

std::vector<std::string> thirdsPrintLines(const Tournament& t, int stage) {
  std::vector<std::string> lines{t.title, "Die Gruppendritten", ""};
  for (const std::string& line : thirdPlacedLines(t, thirdPlacedTable(t, stage))) lines.push_back(line);
  const std::vector<std::string> pairings = thirdPlacePairingLines(t, stage);
  if (!pairings.empty()) lines.insert(lines.end(), {"", "Die Gegner der Gruppendritten:"});
  for (const std::string& line : pairings) lines.push_back("  " + line);
  return lines;
}

void drawThirds(const TournamentSession& s, int stage, const ThirdPlacedTable& thirds) {
  Context& ctx = s.ctx;
  Console& con = ctx.console();
  const Tournament& t = s.tournament;
  drawOutputFrame(ctx);
  con.print(kHeadingRow, kLineColumn, fitted(t.title + "   Die Gruppendritten"), kText);
  const std::vector<std::string> table = groupTableLines(t, thirds.table, thirds.groups);
  int row = kFirstRow;
  con.print(row++, kLineColumn - 1, table.front(), kHeader);
  for (std::size_t i = 0; i < thirds.table.rows.size() && row <= kLastRow; ++i) {
    const std::string& line = table[i + 1];
    con.print(row, kLineColumn - 1, line, kText);
    // Those who go on with their group letter in green.
    if (thirds.qualifies[i]) con.print(row, kLineColumn - 1, line.substr(0, 4), makeAttr(15, 2));
    ++row;
    if (thirds.qualifying > 0 && static_cast<int>(i) + 1 == thirds.qualifying && i + 1 < thirds.table.rows.size())
      con.fill(row++, kLineColumn + 1, static_cast<int>(kGroupLineWidth) - 2, '\xC4', kText);
  }
  // What is still to decide in red; the reasons go to the print and the file.
  for (const PendingDecision& p : thirds.table.pending)
    if (row <= kLastRow) con.print(row++, kLineColumn, fitted(p.text), kAlert);
  for (const std::string& open : thirds.openThirds)
    if (row <= kLastRow) con.print(row++, kLineColumn, fitted(open), kAlert);
  ++row;
  if (!thirds.complete) {
    if (row <= kLastRow) con.print(row, kLineColumn, thirdsProvisionalText(thirds), kText);
    return;
  }
  std::string groups;
  for (char g : thirds.qualifyingGroups) groups += std::string(groups.empty() ? "" : " ") + g;
  if (row <= kLastRow) con.print(row++, kLineColumn, "Weiter sind die Dritten der Gruppen " + groups + ".", kText);
  const std::vector<std::string> pairings = thirdPlacePairingLines(t, stage);
  // Two columns of the pairings beneath.
  const int half = (static_cast<int>(pairings.size()) + 1) / 2;
  for (int i = 0; i < static_cast<int>(pairings.size()); ++i)
    if (row + i % half <= kLastRow)
      con.print(row + i % half, i < half ? kLineColumn : kLineColumn + 38, fitted(pairings[static_cast<std::size_t>(i)], 37),
                kText);
}

}  // namespace

void showThirdPlaced(TournamentSession& s, int stage, const GroupScreenHelp& help) {
  Context& ctx = s.ctx;
  ctx.menuMemory.lastSelection = 0;
  for (;;) {
    ctx.block.helpTopic = help.thirds;
    const ThirdPlacedTable thirds = thirdPlacedTable(s.tournament, stage);
    drawThirds(s, stage, thirds);
    switch (flowingCommandBar(ctx, kThirdsBar, 2, kThirdsMenu, thirds.table.pending.empty() ? kThirdsDecide : 0)) {
      case 0:
      case kThirdsMenu:
        return;
      case kThirdsDecide:
        decide(s, thirds.table);
        break;
      case kThirdsPrint:
        printLines(ctx, "TABULON Gruppendritte", thirdsPrintLines(s.tournament, stage));
        break;
      case kThirdsFile:
        saveTextExport(ctx, tournamentTextFileName(s.tournament, "GR"), "Die Tabelle der Dritten",
                       thirdsPrintLines(s.tournament, stage));
        break;
      default:
        break;
    }
  }
}

}  // namespace tabulon
