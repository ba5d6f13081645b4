#include "results/results_matrix.h"

#include <vector>

#include "framework/menus.h"
#include "framework/print_job.h"
#include "framework/screen.h"
#include "framework/text_export.h"
#include "results/matrix_lines.h"
#include "results/matrix_view.h"
#include "framework/output_screen.h"

namespace tabulon {

namespace {

enum class BarExit { NewMode, Menu };

namespace item {
constexpr int kLeft = 1, kUp = 2, kDown = 3, kRight = 4, kRows = 5, kColumns = 6, kPrint = 7, kNew = 8, kMenu = 9;
}

constexpr MenuItem kModes[] = {{" Nur Ergebnisse           ", 'N', ""},
                               {" Nur Spieltage            ", 'S', ""},
                               {" Ergebnisse Und Spieltage ", 'U', ""}};
constexpr MenuItem kTargets[] = {{" Ausgabe auf DRucker ", 'R', ""}, {" Ausgabe in Datei    ", 'D', ""}};

std::vector<std::string> storedLines(const ResultsModule& m) {
  std::vector<std::string> lines;
  for (int i = 1; i <= m.season.teamCount + 5; ++i) lines.push_back(m.lineList[i]);
  return lines;
}

void draw(ResultsModule& m, const MatrixView& view) { drawMatrix(m.ctx, m.season, storedLines(m), view); }

// Shown while the match days of every pairing are looked up; the screen is cleared
// after the build.
void showPleaseWait(Context& ctx) {
  ctx.console().print(13, 30, " Moment bitte ... ", makeAttr(ctx.scheme.hotkeyFg | 16, ctx.scheme.highlightBg));
  shadow(ctx, 13, 30, 16, -1);
  ctx.console().flush();
}

void build(ResultsModule& m, int mode) {
  m.lineList.clear();
  if (mode != matrix::kResults) showPleaseWait(m.ctx);
  const std::vector<std::string> lines = matrixLines(m.season, mode);
  for (std::size_t i = 0; i < lines.size(); ++i) m.lineList[static_cast<int>(i) + 1] = lines[i];
}

void prepareBar(MenuRequest& bar, const MatrixView& view, bool scrolls) {
  const MenuItem items[] = {
      {scrolls ? " < " : " X ", scrolls ? '<' : 'X', ""},
      {scrolls ? " \x18 " : " X ", scrolls ? '\x18' : 'X', ""},
      {scrolls ? " \x19 " : " X ", scrolls ? '\x19' : 'X', ""},
      {scrolls ? " > " : " X ", scrolls ? '>' : 'X', ""},
      {view.rowStripes ? " 1-farbig Quer " : " 2-farbig Quer ", 'Q', ""},
      {view.columnStripes ? " 1-farbig Hoch " : " 2-farbig Hoch ", 'H', ""},
      {" DRuck ", 'R', ""},
      {" Neu ", 'N', ""},
      {" Menü ", 'M', ""},
  };
  setMenuItems(bar, items);
  static constexpr int kColumns[] = {3, 7, 11, 15, 19, 35, 51, 59, 65};
  for (int i = 1; i <= 9; ++i) {
    bar.itemColumns[static_cast<std::size_t>(i)] = kColumns[i - 1];
    bar.disabled[static_cast<std::size_t>(i)] = !scrolls && i <= item::kRight;
  }
  bar.barRow = 25;
}

void printMatrix(ResultsModule& m) {
  Context& ctx = m.ctx;
  const bool wide = m.season.teamCount > MatrixView::kRows;
  OutputChannel& out = printerChannel(ctx);
  // Wider than a page at normal pitch. A Linux printer has no line width to raise:
  // nothing there breaks the long lines.
  if (wide) out.control(printerSequence(ctx, seq::kWideOn)), out.line();
  for (const std::string& line : printedMatrix(storedLines(m))) out.line(line);
  if (wide) out.control(printerSequence(ctx, seq::kWideOff)), out.line();
}

void saveMatrixFile(ResultsModule& m) {
  saveTextExport(m.ctx, matrixFileName(m.season), "Die Matrix", matrixFileLines(storedLines(m), m.season.teamCount));
}

// " DRuck ": printer or file. False after Esc (back to the output menu).
bool output(ResultsModule& m, const MatrixView& view) {
  Context& ctx = m.ctx;
  const int target = popupChoice(ctx, kTargets, 18, 50, 1);
  if (target == 0) return false;
  if (target == 2) {
    saveMatrixFile(m);
    return true;
  }
  const PrintJob job = printJobStart(ctx, "TABULON Matrix " + m.season.seasonLabel);
  if (!job.printing()) {
    draw(m, view);
    return true;
  }
  printMatrix(m);
  printJobEnd(ctx);
  return true;
}

BarExit commands(ResultsModule& m, MatrixView& view) {
  Context& ctx = m.ctx;
  const int teams = m.season.teamCount;
  const bool scrolls = teams > MatrixView::kRows;
  for (;;) {
    MenuRequest bar;
    prepareBar(bar, view, scrolls);
    // Opens on the item chosen last (the bar keeps it in the program's menu memory);
    // the first time on cursor down, or on the stripes where the arrows are disabled.
    bar.selection = ctx.menuMemory.lastSelection;
    if (bar.selection == 0) bar.selection = scrolls ? item::kDown : item::kRows;
    commandBar(ctx, bar);
    if (bar.selection == 0) return BarExit::Menu;  // Esc
    bool moved = true;
    switch (bar.selection) {
      case item::kLeft: moved = view.left(); break;
      case item::kUp: moved = view.up(); break;
      case item::kDown: moved = view.down(teams); break;
      case item::kRight: moved = view.right(teams); break;
      case item::kRows: view.rowStripes = !view.rowStripes; break;
      case item::kColumns: view.columnStripes = !view.columnStripes; break;
      case item::kPrint:
        if (!output(m, view)) return BarExit::Menu;
        continue;
      case item::kNew: return BarExit::NewMode;
      case item::kMenu:
      default: return BarExit::Menu;
    }
    // At an end: the beep, and the bar again over the unchanged matrix.
    if (moved) draw(m, view);
    else warningBeep(ctx);
  }
}

}  // namespace

OutputExit resultsMatrix(ResultsModule& m) {
  Context& ctx = m.ctx;
  MatrixView view = MatrixView::initial(matrix::kResults);
  for (;;) {
    ctx.block.windowDepth = 0;
    // The pop-up goes again at once: with the same mode the matrix shows as it was.
    const int mode = popupChoice(ctx, kModes, 14, 46, 1);
    if (mode == 0) return OutputExit::Menu;
    if (mode != m.matrixMode) {
      m.matrixMode = mode;
      build(m, mode);
      view = MatrixView::initial(mode);
      for (int row = 2; row <= 25; ++row) ctx.console().fill(row, 1, kCols, ' ', makeAttr(0, 7));
      draw(m, view);
    }
    if (commands(m, view) == BarExit::Menu) return OutputExit::Menu;
  }
}

}  // namespace tabulon
