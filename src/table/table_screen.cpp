#include "table/table_screen.h"

#include <algorithm>
#include <array>
#include <vector>

#include "framework/menus.h"
#include "framework/print_job.h"
#include "framework/screen.h"
#include "framework/text_export.h"
#include "framework/output_screen.h"
#include "season/league_table.h"
#include "platform/cp437.h"
#include "table/table_lines.h"

namespace tabulon {

namespace {

constexpr int kHeadingRow = 3, kHeadingColumn = 4;
constexpr int kHeaderRow = 4, kFirstLineRow = 5, kLineColumn = 10;
// Team lines that fit above the raised box's bottom edge; a season of 20 teams
// takes the screen without the box.
constexpr int kLinesInBox = 18;

enum BarItem { kPrevious = 1, kNext, kFirst, kLast, kViews, kPrint, kFile, kColours, kLoad, kMenu };
constexpr std::array<MenuItem, 10> kBar{{
    {" ◄ ", '\x11', ""},
    {" ► ", '\x10', ""},
    {" POs1 ", 'O', ""},
    {" End ", 'E', ""},
    {" Ansicht ", 'A', ""},
    {" DRuck ", 'R', ""},
    {" Datei ", 'D', ""},
    {" 2-Farbig ", 'F', ""},
    {" Laden ", 'L', ""},
    {" Menü ", 'M', ""},
}};
constexpr std::array<int, 10> kBarColumns{4, 8, 12, 19, 25, 35, 43, 51, 62, 70};
// Row 25, starting on ◄: the table opens after the last played match day.
constexpr CommandBarPlace kBarPlace{25, kPrevious, true};

struct TableScreen {
  TableModule& m;
  TableView view = TableView::Whole;
  int upTo = 0;  // the table counts match days 1 .. upTo that the view covers
  int colourMode = 1;

  MatchDayRange range() const { return tableRange(m.season, view); }

  Context& ctx() const { return m.ctx; }
  const SeasonData& season() const { return m.season; }
};

void drawFrame(const TableScreen& s) {
  Context& ctx = s.ctx();
  drawOutputFrame(ctx);
  if (s.season().teamCount > kLinesInBox)
    for (int row = 2; row <= 24; ++row) ctx.console().fill(row, 1, kCols, ' ', makeAttr(0, 7));
}

void drawTable(const TableScreen& s) {
  Context& ctx = s.ctx();
  Console& con = ctx.console();
  const SeasonData& season = s.season();
  const std::uint8_t text = makeAttr(0, 7);
  // Inside the box's edges; a heading or line may be shorter than the one before.
  auto blank = [&](int row) { con.fill(row, 2, kCols - 2, ' ', text); };
  blank(kHeadingRow);
  con.print(kHeadingRow, kHeadingColumn, tableHeading(season, s.upTo, s.view), text);
  blank(kHeaderRow);
  con.print(kHeaderRow, kLineColumn, tableColumnHeader(s.view, season.pointsRule), makeAttr(15, 7));
  const TextColours fav = season.favouriteColour();
  if (secondHalfNotBegun(season, s.view, s.upTo)) {
    for (int row = kFirstLineRow; row < kFirstLineRow + season.teamCount; ++row) blank(row);
    con.print(kFirstLineRow + 1, kLineColumn + 6, cp437::fromUtf8(kSecondHalfNotBegun), text);
    return;
  }
  const std::vector<TableRow> table = leagueTable(season, s.view, s.upTo);
  for (int i = 1; i <= static_cast<int>(table.size()); ++i) {
    const int row = kFirstLineRow + i - 1;
    const std::string line = tableLine(season, table[static_cast<std::size_t>(i - 1)]);
    blank(row);
    // Lines 1, 3, 5, ... in the second colour, as in R's match-day list.
    con.print(row, kLineColumn, line, makeAttr(0, s.colourMode == 2 && i % 2 == 1 ? 3 : 7));
    if (season.favouriteIndex != 0)
      overprintName(ctx, row, kLineColumn, line, season.favouriteLongName, makeAttr(fav.foreground, fav.background));
  }
}

void printTable(const TableScreen& s) {
  Context& ctx = s.ctx();
  if (!printJobStart(ctx, "TABULON Tabelle " + s.season().seasonLabel).printing()) return;
  writeLeagueTable(printerChannel(ctx), s.season(), s.view, s.upTo);
  printJobEnd(ctx);
}

void writeTableFile(const TableScreen& s) {
  saveTextExport(s.ctx(), tableFileName(s.season()), "Die Tabelle", leagueTableLines(s.season(), s.view, s.upTo));
}

}  // namespace

TableExit showLeagueTable(TableModule& m) {
  Context& ctx = m.ctx;
  TableScreen s{m};
  s.upTo = s.range().last;
  s.colourMode = configuredColourMode(ctx);
  drawFrame(s);
  drawTable(s);
  for (;;) {
    const int item = outputCommandBar(ctx, kBar, kBarColumns, kColours, s.colourMode, kBarPlace);
    switch (item) {
      case 0:
      case kMenu:
        return TableExit::Leave;
      case kLoad:
        m.startFlag = false;
        return TableExit::Load;
      case kPrevious:
      case kNext: {
        // Within the view's match days: the first half never shows a table after
        // N-1, the second half none before N.
        const int to = s.upTo + (item == kNext ? 1 : -1);
        if (to < std::max(s.range().first, 1) || to > s.range().last) {
          warningBeep(ctx);
          continue;
        }
        s.upTo = to;
        break;
      }
      case kFirst:
        s.upTo = s.range().first;
        break;
      case kLast:
        s.upTo = s.range().last;
        break;
      case kViews: {
        // Just above the command bar, on the view shown.
        const int view = popupChoice(ctx, tableViewItems(), 17, 26, static_cast<int>(s.view));
        if (view == 0) continue;
        s.view = static_cast<TableView>(view);
        s.upTo = s.range().clamp(s.upTo);
        break;
      }
      case kPrint:
        printTable(s);
        continue;
      case kFile:
        writeTableFile(s);
        continue;
      case kColours:
        s.colourMode = toggledColourMode(s.colourMode);
        break;
      default:
        continue;
    }
    drawTable(s);
  }
}

}  // namespace tabulon
