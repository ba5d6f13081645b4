#include "all_time/all_time_screen.h"

#include <algorithm>
#include <array>
#include <vector>

#include "all_time/all_time_lines.h"
#include "all_time/league_files.h"
#include "framework/background.h"
#include "framework/menus.h"
#include "framework/output_screen.h"
#include "framework/print_job.h"
#include "framework/screen.h"
#include "framework/text_export.h"
#include "platform/cp437.h"
#include "season/leagues.h"
#include "season/season_file.h"

namespace tabulon {

namespace {

constexpr int kHeadingRow = 3, kHeaderRow = 4, kFirstLineRow = 5, kNoteRow = 23, kLineColumn = 3;
constexpr int kTableLines = 18;  // rows 5-22
constexpr int kClubLines = 17;   // rows 5-21; the sums on row 23

enum TableItem { kUp = 1, kDown, kPageUp, kPageDown, kFirst, kLast, kOpen, kPoints, kPrint, kFile, kLeague, kMenu };
constexpr std::array<MenuItem, 12> kTableBar{{
    {" ↑ ", '\x18', ""},
    {" ↓ ", '\x19', ""},
    {" ◄ ", '\x11', ""},
    {" ► ", '\x10', ""},
    {" POs1 ", 'O', ""},
    {" End ", 'E', ""},
    {" Verein ", 'V', ""},
    {" Punkte ", 'P', ""},
    {" DRuck ", 'R', ""},
    {" Datei ", 'D', ""},
    {" Liga ", 'L', ""},
    {" Menü ", 'M', ""},
}};
// The club's view: " Tabelle " in the place of " Verein ", no " Liga ".
constexpr std::array<MenuItem, 11> kClubBar{{
    {" ↑ ", '\x18', ""},
    {" ↓ ", '\x19', ""},
    {" ◄ ", '\x11', ""},
    {" ► ", '\x10', ""},
    {" POs1 ", 'O', ""},
    {" End ", 'E', ""},
    {" Tabelle ", 'T', ""},
    {" Punkte ", 'P', ""},
    {" DRuck ", 'R', ""},
    {" Datei ", 'D', ""},
    {" Menü ", 'M', ""},
}};

struct AllTimeScreen {
  AllTimeScreen(AllTimeModule& module, LeagueSeasons& seasons, std::string name)
      : m(module), data(seasons), leagueName(std::move(name)) {}
  AllTimeModule& m;
  LeagueSeasons& data;
  std::string leagueName;
  AllTimePoints points = AllTimePoints::ThreePoint;
  std::vector<AllTimeRow> rows;  // the table under `points`
  int selected = 0;              // the club's line, 0-based
  int first = 0;                 // the table's first line shown
  bool clubView = false;
  int clubFirst = 0;             // the club's first season shown
  bool oneLeague = true;

  Context& ctx() const { return m.ctx; }
  const AllTimeRow& club() const { return rows[static_cast<std::size_t>(selected)]; }
  int lineCount() const {
    return clubView ? static_cast<int>(club().club->seasons.size()) : static_cast<int>(rows.size());
  }
};

void blankRow(Console& con, int row) { con.fill(row, 2, kCols - 2, ' ', makeAttr(0, 7)); }

void drawTable(const AllTimeScreen& s) {
  Context& ctx = s.ctx();
  Console& con = ctx.console();
  const std::uint8_t text = makeAttr(0, 7);
  con.print(kHeadingRow, kLineColumn + 1, allTimeHeading(s.leagueName, s.data.table), text);
  con.print(kHeaderRow, kLineColumn, allTimeColumnHeader(), makeAttr(15, 7));
  for (int i = 0; i < kTableLines; ++i) {
    const int line = s.first + i;
    if (line >= static_cast<int>(s.rows.size())) break;
    con.print(kFirstLineRow + i, kLineColumn, allTimeLine(s.rows[static_cast<std::size_t>(line)]),
              line == s.selected ? highlightAttr(ctx) : text);
  }
  con.print(kNoteRow, kLineColumn + 1, pointsNote(s.points), text);
}

void drawClub(const AllTimeScreen& s) {
  Console& con = s.ctx().console();
  const std::uint8_t text = makeAttr(0, 7);
  con.print(kHeadingRow, kLineColumn + 1, clubHeading(*s.club().club), text);
  con.print(kHeaderRow, kLineColumn, clubColumnHeader(), makeAttr(15, 7));
  const std::vector<ClubSeason> seasons = seasonsByYear(*s.club().club);
  for (int i = 0; i < kClubLines; ++i) {
    const int line = s.clubFirst + i;
    if (line >= static_cast<int>(seasons.size())) break;
    con.print(kFirstLineRow + i, kLineColumn, clubSeasonLine(seasons[static_cast<std::size_t>(line)], s.points), text);
  }
  con.print(kNoteRow, kLineColumn, clubTotalLine(s.club()), makeAttr(15, 7));
}

void draw(const AllTimeScreen& s) {
  Context& ctx = s.ctx();
  Console& con = ctx.console();
  for (int row = kHeadingRow; row <= kNoteRow; ++row) blankRow(con, row);
  // The two views' bars differ in length.
  con.fill(25, 1, kCols, ' ', makeAttr(ctx.scheme.normalFg, 0));
  if (s.clubView) drawClub(s);
  else drawTable(s);
}

// Keeps the selection on the table and the window on the selection.
void follow(AllTimeScreen& s) {
  const int n = static_cast<int>(s.rows.size());
  s.selected = std::clamp(s.selected, 0, std::max(0, n - 1));
  if (s.selected < s.first) s.first = s.selected;
  if (s.selected >= s.first + kTableLines) s.first = s.selected - kTableLines + 1;
  s.first = std::clamp(s.first, 0, std::max(0, n - kTableLines));
}

std::vector<std::string> shownLines(const AllTimeScreen& s) {
  return s.clubView ? clubFileLines(s.club(), s.points) : allTimeFileLines(s.leagueName, s.data.table, s.points);
}

// A step of the selection (table) or of the window (club view); false when it is
// already at that end (the caller beeps).
bool step(AllTimeScreen& s, int by) {
  if (s.clubView) {
    const int last = std::max(0, s.lineCount() - kClubLines);
    const int to = std::clamp(s.clubFirst + by, 0, last);
    if (to == s.clubFirst) return false;
    s.clubFirst = to;
    return true;
  }
  const int to = std::clamp(s.selected + by, 0, std::max(0, s.lineCount() - 1));
  if (to == s.selected) return false;
  s.selected = to;
  follow(s);
  return true;
}

enum class TableExit { Leave, OtherLeague };

TableExit runTableScreen(AllTimeScreen& s) {
  Context& ctx = s.ctx();
  drawOutputFrame(ctx);
  s.rows = s.data.table.rows(s.points);
  follow(s);
  draw(s);
  for (;;) {
    const int choice = s.clubView ? flowingCommandBar(ctx, kClubBar, 3, kOpen) : flowingCommandBar(ctx, kTableBar, 3, kOpen, s.oneLeague ? kLeague : 0);
    // The club bar has no " Liga ": its " Menü " is the table bar's.
    const int item = s.clubView && choice == kLeague ? kMenu : choice;
    const int page = s.clubView ? kClubLines : kTableLines;
    switch (item) {
      case 0:
        if (s.clubView) {
          s.clubView = false;
          break;
        }
        return TableExit::Leave;
      case kMenu:
        return TableExit::Leave;
      case kLeague:
        return TableExit::OtherLeague;
      case kUp:
      case kDown:
      case kPageUp:
      case kPageDown: {
        const int by = item == kUp ? -1 : item == kDown ? 1 : item == kPageUp ? -page : page;
        if (!step(s, by)) {
          warningBeep(ctx);
          continue;
        }
        break;
      }
      case kFirst:
        step(s, -s.lineCount());
        break;
      case kLast:
        step(s, s.lineCount());
        break;
      case kOpen:
        if (s.rows.empty()) {
          warningBeep(ctx);
          continue;
        }
        s.clubView = !s.clubView;
        s.clubFirst = 0;
        break;
      case kPoints: {
        // The same club stays selected under the other points.
        const AllTimeClub* club = s.rows.empty() ? nullptr : s.club().club;
        s.points = s.points == AllTimePoints::ThreePoint ? AllTimePoints::OwnRule : AllTimePoints::ThreePoint;
        s.rows = s.data.table.rows(s.points);
        for (std::size_t i = 0; i < s.rows.size(); ++i)
          if (s.rows[i].club == club) s.selected = static_cast<int>(i);
        follow(s);
        break;
      }
      case kPrint:
        if (printJobStart(ctx, "TABULON Gesamtstatistik").printing()) {
          for (const std::string& line : shownLines(s)) printerChannel(ctx).line(line);
          printJobEnd(ctx);
        }
        continue;
      case kFile:
        saveTextExport(ctx, allTimeFileName(s.data.lastFile), "Die Gesamtstatistik", shownLines(s));
        continue;
      default:
        continue;
    }
    draw(s);
  }
}

// " BL1  1. Fußball - Bundesliga " and so on, in the order given, the hotkey the
// extension's last character; "" after Esc. Nine leagues stand in one pop-up (as many
// as the saved-window stack keeps the screen under for); more go by pages of seven,
// the first item of a later page going back (" ◄ vorige Ligen "), the last one of a
// page that is not the last going on (" ► weitere Ligen (n) ", n the leagues after
// this page).
std::string chooseLeague(Context& ctx, const std::vector<std::string>& extensions, const std::string& current) {
  constexpr std::size_t kItems = 9;
  const std::size_t total = extensions.size();
  const bool paged = total > kItems;
  const std::size_t perPage = paged ? kItems - 2 : total;
  std::size_t page = 0;
  for (std::size_t i = 0; i < total; ++i)
    if (extensions[i] == current) page = i / perPage;
  for (;;) {
    const std::size_t from = page * perPage, to = std::min(total, from + perPage);
    const bool back = page > 0, on = to < total;
    std::vector<std::string> texts;  // code page 437, then UTF-8 for the menu table
    std::vector<char> hotkeys;
    if (back) texts.push_back(" \x11 vorige Ligen "), hotkeys.push_back('\x11');
    for (std::size_t i = from; i < to; ++i) {
      const std::string name = leagueName("LIGA0000." + extensions[i]);
      texts.push_back(" " + extensions[i] + (name.empty() ? "" : "  " + name) + " ");
      hotkeys.push_back(extensions[i].back());
    }
    if (on) texts.push_back(" \x10 weitere Ligen (" + std::to_string(total - to) + ") "), hotkeys.push_back('\x10');
    std::size_t width = 0;
    for (const std::string& t : texts) width = std::max(width, t.size());
    std::vector<MenuItem> items;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      texts[i] = cp437::toUtf8(texts[i] + std::string(width - texts[i].size(), ' '));
      items.push_back({texts[i].c_str(), hotkeys[i], ""});
    }
    const int firstLeague = back ? 2 : 1;  // the item of extensions[from]
    int start = firstLeague;
    for (std::size_t i = from; i < to; ++i)
      if (extensions[i] == current) start = static_cast<int>(i - from) + firstLeague;
    const int chosen = popupChoice(ctx, items, 8, 24, start);
    if (chosen == 0) return "";
    if (back && chosen == 1) {
      --page;
      continue;
    }
    if (on && chosen == static_cast<int>(items.size())) {
      ++page;
      continue;
    }
    return extensions[from + static_cast<std::size_t>(chosen - firstLeague)];
  }
}


}  // namespace

void showAllTime(AllTimeModule& m) {
  Context& ctx = m.ctx;
  ctx.block.helpTopic = "gesamtstat";
  backgroundRedraw(ctx);
  const std::vector<std::string> extensions = leagueExtensions(ctx.workDir);
  if (extensions.empty()) {
    showMessage(ctx, {"Im Verzeichnis DATEN gibt es", "keine Saisondatei.", "Taste ..."}, false);
    return;
  }
  m.extension = extensions.front();
  for (bool ask = extensions.size() > 1;;) {
    if (ask) {
      backgroundRedraw(ctx);
      m.extension = chooseLeague(ctx, extensions, m.extension);
      if (m.extension.empty()) return;
    }
    ask = extensions.size() > 1;
    LeagueSeasons data = readLeagueSeasons(ctx.workDir, m.extension);
    if (!data.unreadable.empty()) {
      const std::size_t more = data.unreadable.size() - 1;
      const bool large = !data.tooLarge.empty() && data.tooLarge.front() == data.unreadable.front();
      showMessage(ctx,
                  {cp437::fromUtf8("Nicht lesbar und nicht gezählt: "),
                   data.unreadable.front() + (large ? cp437::fromUtf8(" (größer als ") + kMaxSeasonFileText + ")" : "") +
                       (more ? " und " + std::to_string(more) + " weitere" : ""),
                   "Taste ..."},
                  false);
    }
    if (data.table.seasonCount() == 0) {
      if (!ask) return;
      continue;
    }
    AllTimeScreen s(m, data, leagueName("LIGA0000." + m.extension));
    s.oneLeague = extensions.size() == 1;
    if (runTableScreen(s) == TableExit::Leave) return;
  }
}

}  // namespace tabulon
