#include "results/season_selection.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "framework/background.h"
#include "framework/files.h"
#include "framework/input.h"
#include "framework/list_chooser.h"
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

ListChooserRequest fileChooser(const ResultsModule& m, int count) {
  ListChooserRequest req;
  const std::string keyLine = std::string(" POs1 ") + '\x1b' + ' ' + '\x18' + ' ' + '\x19' + ' ' + '\x1a' + " Ende  ";
  req.texts = {{7, " Bitte wählen Sie die"_cp}, {8, " Datei, deren  Ergeb-"}, {9, " nisse ausgegeben "},
               {10, " werden sollen."},         {17, keyLine},                  {18, " ENTER = Bestätigen  "_cp},
               {19, " ESC = Abbruch       "},   {20, " oder Maus."}};
  for (int i = 1; i <= count; ++i) req.entries.push_back(m.lineList[i]);
  return req;
}

// Loads and checks entry e; false (after the message) when the list stays.
bool confirm(ResultsModule& m, int e) {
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

}  // namespace

bool selectSeasonFile(ResultsModule& m) {
  Context& ctx = m.ctx;
  Console& con = ctx.console();
  ctx.block.helpTopic = "ergausg";
  backgroundRedraw(ctx);
  listChooserFrame(ctx);
  con.setCursor(24, 1);
  con.showCursor(false);

  const int count = scanSeasonFiles(m);
  ListChooserRequest list = fileChooser(m, count);
  list.selected = preselectedEntry(m, count, ctx.p.clock.today());
  con.print(5, 8, " ERGEBNISSE AUSGEBEN ", normalAttr(ctx));
  drawListChooser(ctx, list);

  if (ctx.block.configNumbers[8] == 1 && m.startFlag && confirm(m, list.selected)) return true;
  for (;;) {
    const int e = chooseFromList(ctx, list);
    if (e == 0) return false;
    if (confirm(m, e)) return true;
  }
}

}  // namespace tabulon
