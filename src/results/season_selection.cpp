#include "results/season_selection.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "framework/background.h"
#include "framework/files.h"
#include "framework/input.h"
#include "framework/lists.h"
#include "framework/screen.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "results/output_menu.h"
#include "results/season_file.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr std::size_t kMaxListedFiles = 40;
constexpr int kNameWidth = 12;
constexpr int kEntriesPerColumn = 15;
constexpr int kColumnPitch = kNameWidth + 1;
constexpr int kFirstListColumn = 32;

struct FileList {
  int count = 0;
  int selected = 1;
};

std::string padded(std::string name) {
  if (name.size() < kNameWidth) name.append(kNameWidth - name.size(), ' ');
  return name;
}

void overflowMessage(Context& ctx) {
  Console& con = ctx.console();
  saveArea(ctx, 9, 30, 21, 8);
  for (int row = 9; row <= 15; ++row) con.fill(row, 30, 20, ' ', makeAttr(15, 4));
  shadow(ctx, 9, 30, 18, 5);
  const std::uint8_t text = makeAttr(14, 0);
  con.print(10, 31, " Verzeichnis ent-", text);
  con.print(11, 31, " hält mehr als   "_cp, text);
  con.print(12, 31, " 40 Dateien !!   ", text);
  con.print(14, 31, " Taste ...       ", text);
  warningBeep(ctx);
  waitForKey(ctx);
  restoreArea(ctx);
}

// Fills lineList 1..count with the padded names, sorted. More than 40 files bring the
// overflow message; the list then keeps the 40 that sort last, the most recent
// seasons, so the running one can still be preselected (the directory's own order
// says nothing about which 40 that would otherwise be).
int scanSeasonFiles(ResultsModule& m) {
  const std::filesystem::path dir = m.ctx.workDir / kSeasonDirectory;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) throw Error(errc::kPathNotFound, dir.string());
  std::vector<std::string> names;
  for (const std::string& name : findFiles(dir, kSeasonFilePattern)) names.push_back(padded(name));
  std::sort(names.begin(), names.end());  // byte order: char_traits<char> compares unsigned
  std::size_t from = 0;
  if (names.size() > kMaxListedFiles) {
    overflowMessage(m.ctx);
    from = names.size() - kMaxListedFiles;
  }
  int count = 0;
  for (std::size_t i = from; i < names.size(); ++i) m.lineList[++count] = names[i];
  return count;
}

// A season runs from August to June: before August the running one began last year.
int preselectedEntry(const ResultsModule& m, int count, Date today) {
  const std::string year = std::to_string(today.month < 8 ? today.year - 1 : today.year);
  int selected = 1;
  for (int i = 1; i <= count; ++i)
    if (m.lineList[i].find(year) != std::string::npos) selected = i;
  return selected;
}

void drawWindow(Context& ctx) {
  Console& con = ctx.console();
  con.print(5, 8, " ERGEBNISSE AUSGEBEN ", normalAttr(ctx));
  const std::uint8_t text = makeAttr(0, 7);
  con.print(7, 8, " Bitte wählen Sie die"_cp, text);
  con.print(8, 8, " Datei, deren  Ergeb-", text);
  con.print(9, 8, " nisse ausgegeben ", text);
  con.print(10, 8, " werden sollen.", text);
  con.print(17, 8, std::string(" POs1 ") + '\x1b' + ' ' + '\x18' + ' ' + '\x19' + ' ' + '\x1a' + " Ende  ", text);
  con.print(18, 8, " ENTER = Bestätigen  "_cp, text);
  con.print(19, 8, " ESC = Abbruch       ", text);
  con.print(20, 8, " oder Maus.", text);
  plainBox(ctx, 4, 30, 20, 73);
}

void drawList(ResultsModule& m, const FileList& list) {
  SelectionListRequest req;
  for (int i = 1; i <= list.count; ++i) req.entries.push_back(m.lineList[i]);
  req.selected = list.selected;
  drawSelectionList(m.ctx, req);
}

// Loads and checks entry e; false (after the message) when the list stays.
bool confirm(ResultsModule& m, FileList& list, int e) {
  list.selected = e;
  drawList(m, list);
  const std::string name = m.lineList[e];
  if (!loadSeason(m.season, name, m.ctx.workDir)) {
    warningBeep(m.ctx);
    MessageBoxRequest req;
    req.lines = seasonLoadFailureLines(name);
    req.alert = true;
    messageBox(m.ctx, req);
    return false;
  }
  return checkSeasonComplete(m);
}

// The entry under a left click, or 0. A click on the gap column counts for the
// column to its right.
int entryAt(int row, int col, int count) {
  if (row < 5 || row > 19 || col < kFirstListColumn || col > 71) return 0;
  const int e = (col - (kFirstListColumn - 1)) / kColumnPitch * kEntriesPerColumn + (row - 4);
  return e >= 1 && e <= count ? e : 0;
}

}  // namespace

bool selectSeasonFile(ResultsModule& m) {
  Context& ctx = m.ctx;
  Console& con = ctx.console();
  ctx.block.helpTopic = "ergausg";
  backgroundRedraw(ctx);
  raisedBox(ctx, 3, 6, 21, 75);
  shadow(ctx, 3, 6, 68, 17);
  con.setCursor(24, 1);
  con.showCursor(false);

  FileList list;
  list.count = scanSeasonFiles(m);
  list.selected = preselectedEntry(m, list.count, ctx.p.clock.today());
  drawWindow(ctx);
  drawList(m, list);

  if (ctx.block.configNumbers[8] == 1 && m.startFlag && confirm(m, list, list.selected)) return true;

  bool pointerWanted = true;
  for (;;) {
    if (pointerWanted) pointerOn(ctx);
    pointerWanted = false;
    Key key = ctx.p.keyboard.poll();
    ctx.currentKey = key;
    mousePoll(ctx);
    if (ctx.mouse.rightEsc) key = keys::kEsc;
    if (ctx.mouse.clicked) {
      if (int e = entryAt(ctx.mouse.row, ctx.mouse.col, list.count)) {
        pointerHide(ctx);
        if (confirm(m, list, e)) return true;
        pointerWanted = true;
        continue;
      }
    }
    if (isNoKey(key)) {
      waitForAnyInput(ctx);
      continue;
    }
    if (afterHelpDiscards(ctx, key)) continue;  // the Esc that closed help, and those right after
    if (key == keys::kEsc) return false;
    if (key == keys::kEnter) {
      pointerHide(ctx);
      if (confirm(m, list, list.selected)) return true;
      pointerWanted = true;
      continue;
    }
    int target = list.selected;
    if (key == keys::kDown) target = list.selected + 1;
    else if (key == keys::kUp) target = list.selected - 1;
    else if (key == keys::kRight) target = list.selected + kEntriesPerColumn;
    else if (key == keys::kLeft) target = list.selected - kEntriesPerColumn;
    else if (key == keys::kHome) target = 1;
    // An empty list keeps entry 1: entry 0 does not exist.
    else if (key == keys::kEnd) target = std::max(1, list.count);
    else continue;
    const bool jump = key == keys::kHome || key == keys::kEnd;
    if (!jump && (target < 1 || target > list.count)) {
      warningBeep(ctx);
      continue;
    }
    list.selected = target;
    drawList(m, list);
    pointerWanted = true;
  }
}

}  // namespace tabulon
